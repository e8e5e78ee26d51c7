/*
 * Builds one MP3 for each recipe, in parallel: the book is only read, and each index writes the
 * file of its own unique name. encodeScore() keys the cache by fingerprint and hands over the
 * synthesis as a function, to be run when needed.
 */
#include "tools/sound/SoundBuilder.h"

#include "tools/common/Files.h"
#include "tools/common/Parallel.h"
#include "tools/sound/Mp3.h"
#include "tools/sound/RecipeBook.h"
#include "tools/sound/Synthesiser.h"

namespace lunko::tools {

std::string encodeScore(const Score& score, const BuildCache& cache)
{
    return cache.obtain({"score", score.fingerprint()}, [&] { return encodeMp3(synthesise(score), Channels::Stereo); });
}

void buildSounds(const std::filesystem::path& art, const std::filesystem::path& package, const BuildCache& cache)
{
    const RecipeBook book({art});
    const std::vector<std::string> names = book.names();
    parallelFor(names.size(), [&](std::size_t index) {
        writeFile(package / (names[index] + ".mp3"), encodeScore(book.score(names[index]), cache));
    });

    // These paths are relative to the package, like the names written above.
    std::set<std::filesystem::path> wanted;
    for (const std::string& name : names)
        wanted.insert(name + ".mp3");
    removeOtherFiles(package, ".mp3", wanted);
}

} // namespace lunko::tools
