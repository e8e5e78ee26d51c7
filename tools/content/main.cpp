/*
 * Reads three folders from the command line and builds the content tree from two of them into the
 * third. `main()` describes the options and passes `build()` to `runProgram`, which is given the
 * arguments too.
 */
#include "tools/art/ArtLibrary.h"
#include "tools/common/CommandLine.h"
#include "tools/content/ContentBuilder.h"

using namespace lunko::tools;

namespace {

int build(const CommandLine& line)
{
    line.limitOperands(0);
    // The values are dereferenced below without a further test, so all three options must be
    // present.
    if (!line.has("--content") || !line.has("--art") || !line.has("--out"))
        throw UsageError("--content, --art and --out are all needed");
    const BuildCache cache = BuildCache::ofUser("content");
    buildContent({*line.value("--content"), *line.value("--art"), *line.value("--out")}, cache, userSheetCache());
    // Comes after the build, and is skipped when the build throws.
    cache.prune();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Program program{
        "lunko-content",
        "lunko-content --content DIR --art DIR --out DIR\n\nBuilds the tree that the application downloads.",
        {{"--content", "DIR", "the sources: language modules, stories, game openings and videos"},
         {"--art", "DIR", "the art that their rigs and cues draw on"},
         {"--out", "DIR", "the tree; other files in its 4/, 1/ and videos/ folders are removed"}}};
    return runProgram(program, argc, argv, build);
}
