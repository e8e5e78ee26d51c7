/*
 * Builds the typed responses from a JSON document. The Response constructor reads the common
 * fields first, and the derived kinds go on to their own only if the status is OK. Fields are read
 * leniently through textOf() and numberOf(), while a wrong structure throws, which the portal's
 * parse() turns into an error response.
 */
#include "portal/Responses.h"

#include "runtime/core/Error.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace lunko::portal {
namespace {

using nlohmann::json;

/// None for a key that is absent or null.
const json* valueOf(const json& object, const char* key)
{
    if (!object.is_object())
        throw Error("an object was expected");
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::string> textOf(const json& object, const char* key)
{
    const json* value = valueOf(object, key);
    if (!value)
        return std::nullopt;
    // Objects and arrays are refused; a number or a boolean is taken as its JSON text, so 5 gives
    // "5".
    if (value->is_structured())
        throw Error(std::string(key) + " is not a single value");
    return value->is_string() ? value->get<std::string>() : value->dump();
}

// Goes through the text, so 12 and "12" both give 12. The whole text must be a number: "12abc", an
// empty text and a value out of range all give UNSET.
double numberOf(const json& object, const char* key)
{
    const std::string text = textOf(object, key).value_or("");
    double number = UNSET;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : UNSET;
}

void readContent(const json& item, ContentMetadata& record)
{
    const double status = numberOf(item, "status");
    record = {.categoryId = numberOf(item, "category_id"),
              .title = textOf(item, "title"),
              .gender = numberOf(item, "gennder"),
              .langCode = textOf(item, "lang_code"),
              .ageMin = numberOf(item, "age_min"),
              .ageMax = numberOf(item, "age_max"),
              .lengthSeconds = numberOf(item, "length_seconds"),
              .url = textOf(item, "url"),
              .status = status == 0 || std::isnan(status) ? 1 : status};
}

void read(const json& item, VideoMetadata& record)
{
    // Assigns the whole common part of the record; the fields of its own kind follow.
    readContent(item, record);
    record.videoId = numberOf(item, "id");
    record.age = numberOf(item, "age");
}

void read(const json& item, AudioMetadata& record)
{
    readContent(item, record);
    record.audioId = numberOf(item, "id");
}

void read(const json& item, ContentCategory& record)
{
    record = {.name = textOf(item, "name"), .categoryId = numberOf(item, "id")};
}

Bytes fromHexadecimal(std::string_view digits)
{
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const std::string_view pair = digits.substr(i, 2);
        unsigned char byte = 0;
        // Both characters must be consumed. "0aff" gives the bytes 0a and ff, while "0af" throws
        // at its last, single digit.
        if (std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16).ptr - pair.data() != 2)
            throw Error("binary is not hexadecimal");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace

Response::Response(const json& document)
    : status(textOf(document, "status")), command(textOf(document, "command")), message(textOf(document, "message")),
      errorCode(numberOf(document, "errorCode"))
{}

template <class Item>
ListResponse<Item>::ListResponse(const json& document) : Response(document)
{
    if (!isOk())
        return;
    pageNumber = numberOf(document, "page_number");
    const json* results = valueOf(document, "results");
    if (!results)
        return;
    if (!results->is_array())
        throw Error("results is not a list");
    // From here on the list exists, so an empty array gives an empty list, and absent results give
    // none.
    list.emplace();
    for (const json& item : *results)
        read(item, list->emplace_back());
}

// The constructor template is defined in this file, so each kind of list used elsewhere has to be
// instantiated here.
template struct ListResponse<VideoMetadata>;
template struct ListResponse<AudioMetadata>;
template struct ListResponse<ContentCategory>;

IdResponse::IdResponse(const json& document) : Response(document), id(isOk() ? numberOf(document, "id") : UNSET) {}

BinaryResponse::BinaryResponse(const json& document) : Response(document)
{
    if (isOk())
        data = fromHexadecimal(textOf(document, "binary").value_or(""));
}

} // namespace lunko::portal
