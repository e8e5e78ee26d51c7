/*
 * Reads JSON and takes typed values out of it, turning malformed content into an Error through
 * Ensure rather than into the library's own exceptions.
 */
#include "library/util/JsonFile.h"

#include "library/util/Ensure.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lunko {
namespace {

using nlohmann::json;

// Each array or object uses up one level, even an empty one: [[1]] fits in a depth of 2 but not of
// 1. The recursion itself stops at the limit.
bool isNestedWithin(const json& value, int depth)
{
    if (!value.is_structured())
        return true;
    return depth > 0 && std::all_of(value.begin(), value.end(),
                                    [depth](const json& part) { return isNestedWithin(part, depth - 1); });
}

} // namespace

json readJsonFile(const FileHandle& file)
{
    // Without exceptions, a syntax error yields a discarded value, which the next check turns into
    // an Error naming the file.
    json document = json::parse(file.storage.read(file.path), nullptr, /*allow_exceptions=*/false);
    Ensure::isFalse(document.is_discarded(), file.path + " is not valid JSON");
    Ensure::isTrue(isNestedWithin(document, MAX_JSON_DEPTH), file.path + " is nested too deeply");
    return document;
}

std::string requiredText(const json& object, const char* key)
{
    // The key is tested first, because reading a missing one from a const object is undefined.
    Ensure::isTrue(object.contains(key) && object[key].is_string(), substitute("A text was expected as '{0}'", key));
    return object[key];
}

int wholeNumberOf(const json& value)
{
    Ensure::isTrue(value.is_number(), substitute("A number was expected, not a value of type {0}", value.type_name()));
    const double whole = std::trunc(value.get<double>());
    // Checked after cutting, so 2147483647.9 still passes, and before the cast, which is undefined
    // for a value out of range.
    Ensure::isTrue(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max(),
                   substitute("The number {0} is out of range", whole));
    return static_cast<int>(whole);
}

} // namespace lunko
