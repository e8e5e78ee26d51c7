/*
 * The command line of the art tools: it picks a command by its first operand and hands the work to
 * the package builder, the art library or the preview renderers. The commands that picture or list
 * art settle the source roots first, then turn the argument into a name, which may add a root, and
 * only then create the library. Mistakes in the sources are printed and give exit code 1, while
 * errors in usage are thrown on to the caller.
 */
#include "host/raster/Png.h"
#include "tools/art/PackageBuilder.h"
#include "tools/art/preview/ContactSheet.h"
#include "tools/art/preview/DrawingSheet.h"
#include "tools/art/rig/Skeleton.h"
#include "tools/art/svg/SvgDocument.h"
#include "tools/common/CommandLine.h"
#include "tools/common/Outline.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using namespace lunko;
using namespace lunko::tools;

constexpr const char* USAGE = R"(Usage: lunko-art build SOURCE... PACKAGE
       lunko-art sheet PACK [ARMATURE [ANIMATION...]] --out FILE.png
       lunko-art sheet FILE.svg --out FILE.png
       lunko-art list PACK

Turns sheets and rigs into the application's package (build), pictures an armature's animations or a sheet's
drawings (sheet), and tells what a pack holds (list). The last two read the sources, so they need no build.
PACK is a .rig or .rigs file, or its name such as cast/figures. See docs/art.md.)";

std::vector<fs::path> sourceRoots(const CommandLine& commandLine)
{
    // Any --source replaces both default folders. To keep one of them, it has to be given as well.
    const std::vector<std::string> given = commandLine.values("--source");
    if (!given.empty())
        return {given.begin(), given.end()};
    // Written relative to the current folder where that is possible.
    return {fs::proximate(LUNKO_SOURCE_DIR "/art"), fs::proximate(LUNKO_SOURCE_DIR "/content")};
}

/// The name of a source that is given by its name or by its file. A file outside the roots adds its folder to them.
std::string locate(const std::string& argument, std::vector<fs::path>& roots)
{
    // What is not an existing file is taken as a name already and is left for the library to find.
    if (!fs::is_regular_file(argument))
        return argument;
    for (const fs::path& root : roots) {
        // With the root "art", the file "art/town/town.rig" becomes "town/town.rig". A file
        // outside the root gives a path that starts with "..", and the next root is tried.
        if (const std::string name = fs::relative(argument, root).generic_string(); !name.starts_with(".."))
            return name;
    }
    // The new root goes in front, so that this very file wins over one of the same name in the
    // other roots. The caller must create its library after this, or the library will not know the
    // folder.
    roots.insert(roots.begin(), fs::absolute(argument).parent_path());
    return fs::path(argument).filename().string();
}

std::shared_ptr<const ArmatureData> pick(const ArmaturePack& pack, const std::optional<std::string>& name)
{
    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures;
    for (const auto& armature : pack.armatures)
        armatures.emplace(armature->name, armature);
    if (name)
        return lookUp(armatures, *name, "armature");
    // Without a name the choice must be plain, so a pack with no armature or with several is
    // refused, and the message lists the names there are.
    if (armatures.size() != 1)
        throw UsageError(fmt::format("name one of the pack's armatures: {}", fmt::join(namesIn(armatures), ", ")));
    return pack.armatures[0];
}

std::vector<double> numbersOption(const CommandLine& commandLine, std::string_view name, std::size_t least,
                                  std::size_t most, std::string_view form)
{
    // An absent option gives an empty list, which callers take as "not given". A mistake in the
    // numbers becomes a usage error that begins with the option's name, which the parser does not
    // know.
    try {
        return commandLine.has(name) ? parseNumbers(*commandLine.value(name), least, most, form)
                                     : std::vector<double>{};
    } catch (const Mistake& mistake) {
        throw UsageError(fmt::format("{}: {}", name, mistake.what()));
    }
}

Bitmap renderAnimations(const CommandLine& commandLine, std::vector<fs::path> roots, int width)
{
    ContactSheet sheet{.frames = commandLine.integer("--frames", 1, 240),
                       .times = numbersOption(commandLine, "--times", 1, 240, "up to 240 times"),
                       .isOnStage = commandLine.has("--stage"),
                       .width = width};
    // Sorting puts the smallest and largest times at the ends, so checking those two covers all of
    // them.
    std::ranges::sort(sheet.times);
    if (!sheet.times.empty() && (sheet.times.front() < 0 || sheet.times.back() > 3600))
        throw UsageError("--times are from 0 to 3600 seconds");
    if (const std::vector<double> at = numbersOption(commandLine, "--at", 2, 2, "X,Y"); !at.empty())
        sheet.position = {at[0], at[1]};

    const std::vector<std::string>& operands = commandLine.operands();
    const std::string packName = locate(operands[1], roots);
    // "town/town:lamp" is the armature "lamp" of the pack "town/town". Without --over the text is
    // empty, and the next line still needs one element, an empty one, which `locate` returns
    // unchanged.
    std::vector<std::string> over = splitAt(commandLine.value("--over").value_or(""), ':');
    over[0] = locate(over[0], roots);
    // Created after both calls to `locate`, since each may have added a root.
    ArtLibrary library(roots);
    sheet.armature = pick(library.pack(packName), operands.size() > 2 ? std::optional(operands[2]) : std::nullopt);
    // The operands are the command, the pack, the armature and then the animations. With only two
    // operands, starting at the third would run past the end, so the start is held at the end and
    // the list stays empty.
    sheet.animations.assign(operands.begin() + std::min<std::ptrdiff_t>(3, std::ssize(operands)), operands.end());
    if (!over[0].empty())
        sheet.backdrop = pick(library.pack(over[0]), over.size() > 1 ? std::optional(over[1]) : std::nullopt);
    return sheet.render();
}

void sheet(const CommandLine& commandLine)
{
    const std::string& source = commandLine.operand(1, "PACK or FILE.svg");
    // Asked for before any work, so that a long rendering is not done only to have nowhere to go.
    if (!commandLine.has("--out"))
        throw UsageError("--out FILE.png is missing");
    const int width = int(commandLine.integer("--width", 400, 8000).value_or(2000));
    std::vector<fs::path> roots = sourceRoots(commandLine);
    // Only the extension tells a drawing from a pack, so a sheet has to be given with its ".svg".
    if (source.ends_with(SVG_EXTENSION)) {
        // A drawing has no armature or animations to name, so further operands are refused here,
        // while a pack takes any number.
        commandLine.limitOperands(2);
        const std::string name = locate(source, roots);
        // The temporary library and the sheet's pointer both last until the whole statement is
        // done, so the reference passed to the renderer stays valid.
        host::writePng(*commandLine.value("--out"), renderDrawingSheet(*ArtLibrary(roots).sheet(name), width));
    } else {
        host::writePng(*commandLine.value("--out"), renderAnimations(commandLine, roots, width));
    }
}

void list(const CommandLine& commandLine)
{
    commandLine.limitOperands(2);
    std::vector<fs::path> roots = sourceRoots(commandLine);
    const std::string name = locate(commandLine.operand(1, "PACK"), roots);
    const ArmaturePack pack = ArtLibrary(roots).pack(name);
    for (const auto& armature : pack.armatures) {
        std::vector<std::string> bones;
        for (const BoneData& bone : armature->bones) {
            // A bone counts as nesting if its first display is an armature, and is then listed as
            // "arm [hand]", with the inner armature's name in brackets. Bones without a name are
            // left out.
            const bool nests = !bone.displays.empty() && bone.displays[0].armature;
            if (!bone.name.empty())
                bones.push_back(nests ? fmt::format("{} [{}]", bone.name, bone.displays[0].armature->name) : bone.name);
        }
        std::vector<std::string> animations;
        for (const AnimationData& animation : armature->animations) {
            animations.push_back(fmt::format("{} ({}{})", animation.name, describeTiming(animation),
                                             animation.name == armature->startAnimation ? ", start" : ""));
        }
        fmt::print("armature {}\n  bones: {}\n  animations: {}\n", armature->name, fmt::join(bones, ", "),
                   fmt::join(animations, ", "));
    }
    for (const auto& [sheetName, sheet] : pack.sheets)
        fmt::print("sheet {}: {:.1f} MB\n", sheetName, megabytesOf(*sheet));
}

void build(const CommandLine& commandLine)
{
    // These two calls are here for their check alone. The range of sources below runs from the
    // second operand to the one before the last, and with the command alone its start would lie
    // after its end.
    commandLine.operand(1, "SOURCE");
    commandLine.operand(2, "PACKAGE");
    const std::vector<std::string>& operands = commandLine.operands();
    // The last operand is the package and all between it and the command are roots: "build a b
    // out" reads a and b and writes to out.
    buildPackage({operands.begin() + 1, operands.end() - 1}, operands.back());
}

int run(const CommandLine& commandLine)
{
    // A new command needs only a row here; the look-up and the suggestion for a misspelt name both
    // read this table.
    static constexpr std::pair<std::string_view, void (*)(const CommandLine&)> COMMANDS[] = {
        {"build", build}, {"sheet", sheet}, {"list", list}};
    const std::string& name = commandLine.operand(0, "the command");
    const auto command = std::ranges::find(COMMANDS, name, [](const auto& entry) { return entry.first; });
    // "biuld" is two edits from "build", which is just within the limit for five letters, so the
    // message proposes it.
    if (command == std::end(COMMANDS))
        throw UsageError(fmt::format("unknown command '{}'{}", name, suggestion(name, namesIn(COMMANDS))));
    try {
        // Only source errors are caught around this call. Usage errors and others go on to whoever
        // called `run`.
        command->second(commandLine);
        return 0;
    } catch (const SourceError& error) {
        // With nothing before the file's name, an editor can go there.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Program program{"lunko-art",
                          USAGE,
                          {
                              {"--out", "FILE", "the PNG to write"},
                              {"--frames", "N", "moments of each animation (8, or 3 on the stage)"},
                              {"--times", "T,T,...", "just these moments, in seconds"},
                              {"--stage", "", "show the whole screen, with the edges of a 4:3 one marked"},
                              {"--over", "PACK:ARMATURE", "play another armature behind it"},
                              {"--at", "X,Y", "where on the screen the armature stands (0,0)"},
                              {"--width", "PIXELS", "of the picture (2000)"},
                              {"--source", "DIR", "a root of the sources, in place of art/ and content/; repeatable"},
                          }};
    // `run` is passed as a function, to be given the command line made from these arguments. The
    // table above only describes the options; their ranges are checked where each one is read.
    return runProgram(program, argc, argv, run);
}
