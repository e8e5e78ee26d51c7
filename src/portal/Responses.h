#pragma once

#include "portal/Records.h"
#include "runtime/core/Units.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace lunko::portal {

/// An answer of the web API. Each kind is built from the JSON document, and throws when that has another shape. What
/// the kinds add to this one is read only when the status is OK.
struct Response {
    static constexpr const char* OK_STATUS = "OK";
    static constexpr const char* ERROR_STATUS = "ERROR";

    Response() = default;
    explicit Response(const nlohmann::json& document);
    virtual ~Response() = default;

    bool isOk() const { return status == OK_STATUS; }

    std::optional<std::string> status;
    std::optional<std::string> command;
    std::optional<std::string> message;
    double errorCode = UNSET;
};

template <class Item>
struct ListResponse final : Response {
    explicit ListResponse(const nlohmann::json& document);

    double pageNumber = UNSET;
    std::optional<std::vector<Item>> list; ///< None when the answer has no results.
};

using VideoListResponse = ListResponse<VideoMetadata>;
using AudioListResponse = ListResponse<AudioMetadata>;
using VideoCategoriesListResponse = ListResponse<ContentCategory>;
using AudioCategoriesListResponse = ListResponse<ContentCategory>;

struct IdResponse final : Response {
    explicit IdResponse(const nlohmann::json& document);

    double id = UNSET;
};

/// Content travels as two hexadecimal digits a byte, both ways.
struct BinaryResponse final : Response {
    explicit BinaryResponse(const nlohmann::json& document);

    Bytes data;
};

} // namespace lunko::portal
