/*
 * Reads the nodes of a story without failing on a missing key or a value of an unexpected type.
 */
#include "library/modules/storiesmode/parse/StoryDocument.h"

#include <nlohmann/json.hpp>

namespace lunko {

using nlohmann::json;

const json& StoryDocument::valueOf(const json& node, const char* key)
{
    // Static, because the function returns a reference that has to outlive the call.
    static const json ABSENT;
    return node.contains(key) ? node[key] : ABSENT;
}

std::string StoryDocument::textOf(const json& node, const char* key)
{
    if (!node.contains(key))
        return "undefined";
    // A key that is present but null gives "null", and the number 12 gives "12".
    return node[key].is_string() ? node[key].get<std::string>() : node[key].dump();
}

bool StoryDocument::isSet(const json& value)
{
    // NOLINTNEXTLINE(readability-container-size-empty): an empty text, where empty() would be true of null too.
    return !value.is_null() && value != false && value != 0 && value != "";
}

const json& StoryDocument::optionsOf(const json& choice)
{
    static const json NONE = json::array();
    const json& options = valueOf(choice, OPTIONS);
    return options.is_array() ? options : NONE;
}

std::string StoryDocument::describe(const json& node)
{
    if (!node.is_object())
        return node.type_name();
    json outline = json::object();
    for (const auto& [key, value] : node.items())
        if (value.is_primitive())
            outline[key] = value;
    return outline.dump();
}

} // namespace lunko
