/*
 * Runs the command line tool: it insists on both folders, accepts no loose operands and builds the
 * sounds through the user's cache.
 */
#include "tools/common/CommandLine.h"
#include "tools/sound/SoundBuilder.h"

using namespace lunko::tools;

int main(int argc, char** argv)
{
    const Program program{"lunko-sound",
                          "lunko-sound --art DIR --out DIR\n\nTurns the sound recipes of the art into MP3 files.",
                          {{"--art", "DIR", "the sources"}, {"--out", "DIR", "the application's package"}}};
    return runProgram(program, argc, argv, [](const CommandLine& line) {
        line.limitOperands(0);
        if (!line.has("--art") || !line.has("--out"))
            throw UsageError("--art and --out are both needed");
        const BuildCache cache = BuildCache::ofUser("sound");
        buildSounds(*line.value("--art"), *line.value("--out"), cache);
        // Reached only when the build has not thrown, so a failed build leaves the cache unpruned.
        cache.prune();
        return 0;
    });
}
