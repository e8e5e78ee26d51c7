#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace lunko {

/// How every reader of a story's metadata.json looks at its nodes. A node that is not an object has no keys.
class StoryDocument {
public:
    // A clip.
    static constexpr const char* VIDEO = "video";
    static constexpr const char* AUDIO_DISABLED = "audioDisabled";
    // A choice.
    static constexpr const char* AUDIO = "audio";
    static constexpr const char* OPTIONS = "options";
    // An option.
    static constexpr const char* FIGURE = "figure";
    static constexpr const char* LOCATION = "location";
    static constexpr const char* EVENT = "event";
    // A clip's choice, or an option's clip.
    static constexpr const char* NEXT = "next";

    /// Null for a key that is absent.
    static const nlohmann::json& valueOf(const nlohmann::json& node, const char* key);
    /// A text as it is, any other value as JSON, and "undefined" for a key that is absent.
    static std::string textOf(const nlohmann::json& node, const char* key);
    /// Whether it is anything but null, false, 0 or an empty text.
    static bool isSet(const nlohmann::json& value);

    static bool hasNext(const nlohmann::json& node) { return isSet(valueOf(node, NEXT)); }
    static bool isAudioDisabled(const nlohmann::json& clip) { return isSet(valueOf(clip, AUDIO_DISABLED)); }
    /// Always a list: an empty one when the choice has none.
    static const nlohmann::json& optionsOf(const nlohmann::json& choice);

    /// For the log: the node without the nodes below it.
    static std::string describe(const nlohmann::json& node);
};

} // namespace lunko
