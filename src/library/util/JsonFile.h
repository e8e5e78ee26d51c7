#pragma once

#include "library/util/manager/File.h"

#include <nlohmann/json_fwd.hpp>

namespace lunko {

/// Documents nested more deeply are refused, so that whoever reads one may recurse. A story needs four levels a clip.
inline constexpr int MAX_JSON_DEPTH = 512;

/// Reads a document that came from outside. Throws an Error when the file cannot be read, is not JSON or is nested
/// too deeply.
nlohmann::json readJsonFile(const FileHandle& file);

/// The text under a key. Throws an Error when there is none, or another kind of value.
std::string requiredText(const nlohmann::json& object, const char* key);

/// A number cut toward zero. Throws an Error for any other value, and for one beyond 32 bits.
int wholeNumberOf(const nlohmann::json& value);

} // namespace lunko
