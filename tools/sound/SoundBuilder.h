#pragma once

#include "tools/common/BuildCache.h"
#include "tools/sound/Score.h"

namespace lunko::tools {

/// The score as an MP3 file.
std::string encodeScore(const Score& score, const BuildCache& cache);

/// Writes "<folder>/<name>.mp3" into the package for every recipe of the art, and removes those of no recipe.
void buildSounds(const std::filesystem::path& art, const std::filesystem::path& package, const BuildCache& cache);

} // namespace lunko::tools
