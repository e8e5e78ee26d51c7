#pragma once

#include "tools/art/ArtLibrary.h"

namespace lunko::tools {

/// The armatures that the rigs of one folder define.
struct Scenery {
    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures;
    std::string fingerprint; ///< Changes with the rigs and with anything that they draw on.
};

/// Compiles the rigs of the content, which may draw on the art. Several threads may ask it.
class Studio {
public:
    Studio(const std::filesystem::path& art, const std::filesystem::path& content, const BuildCache& sheetCache)
        : _content(content), _library({content, art}, sheetCache)
    {}

    /// `folder` is given from the content's root. Throws when two of its rigs define one name.
    Scenery sceneryOf(const std::filesystem::path& folder);

private:
    std::string digestOfSheet(const std::string& name);

    std::filesystem::path _content;
    ArtLibrary _library;
    std::mutex _mutex;
    std::map<std::string, std::string> _sheetDigests;
};

} // namespace lunko::tools
