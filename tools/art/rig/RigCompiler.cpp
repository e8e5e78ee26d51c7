/*
 * Builds a pack of armatures from the statements that the Expander leaves. compile first declares
 * every armature by name, then asks for those of the file itself; compiled reads and finishes each
 * at its first request, and comes back to itself when one extends or nests another. The skeleton
 * reaches nested armatures and drawings through the DisplaySource functions, which also fill the
 * pack's sheets. Mistakes gather in _diagnostics and are thrown together before the pack is handed
 * out, after which sheets that no armature draws from are dropped.
 */
#include "tools/art/rig/RigCompiler.h"

#include "tools/art/rig/AnimationDraft.h"
#include "tools/art/rig/Expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace lunko::tools {

namespace {

/// All that an armature hands on to one that extends it.
struct ArmatureDraft {
    Skeleton skeleton;
    std::vector<AnimationDraft> animations;
    std::string startAnimation;
};

/// Compiles an armature when it is first needed, so the order of definitions is free and what an included file
/// offers costs nothing unless it is used.
class RigCompiler : private DisplaySource {
public:
    RigCompiler(SourceFinder& sources, const SheetSource& sheets)
        : _sheetSource(sheets), _index(sources), _expander(sources, _index)
    {}

    ArmaturePack compile(const SourceFile& file)
    {
        // The definitions keep pointers into this vector, so it must stay unchanged until the last
        // armature is compiled.
        const std::vector<Statement> statements = _expander.expand(file);
        std::vector<const Statement*> own;
        for (const Statement& statement : statements) {
            const bool isDeclared = _diagnostics.attempt(statement.origin, [&] { declare(statement); });
            // Armatures of included files are declared too, so they can be extended or nested, but
            // they do not enter the pack's own list.
            if (isDeclared && statement.origin.owner()->path == file.path)
                own.push_back(&statement);
        }
        for (const Statement* statement : own)
            _pack.armatures.push_back(armature(statement->name()));
        _diagnostics.throwIfAny();
        return std::move(_pack);
    }

private:
    // The draft is kept after `data` is made, because an armature that extends this one starts
    // from a copy of it. Those that nest it share `data`.
    struct Definition {
        const Statement* statement;
        bool isStarted = false;
        ArmatureDraft draft;
        std::shared_ptr<const ArmatureData> data;
    };

    void declare(const Statement& statement)
    {
        if (const std::string& keyword = statement.keyword(); keyword != "armature") {
            throw Mistake(keyword == "bone" || keyword == "animation" || keyword == "change"
                              ? fmt::format("'{}' belongs in an armature: indent it beneath one", keyword)
                              : fmt::format("unknown statement '{}'{}", keyword,
                                            suggestion(keyword, {"armature", "include", "sheet", "let", "template",
                                                                 "use", "for", "if"})));
        }
        // try_emplace leaves the first definition in place, so the message can tell where that one
        // stands. The file and all that it includes share this one table of names.
        const auto [entry, isNew] = _definitions.try_emplace(statement.name(), Definition{&statement});
        if (!isNew) {
            throw Mistake(fmt::format("there is an armature '{}' already, from {}", entry->first,
                                      entry->second.statement->origin.describe()));
        }
    }

    const Definition& compiled(std::string_view name)
    {
        const auto entry = _definitions.find(name);
        if (entry == _definitions.end()) {
            throw Mistake(fmt::format("no armature '{}' here or in an included file{}", name,
                                      suggestion(name, namesIn(_definitions))));
        }
        Definition& definition = entry->second;
        if (!definition.data) {
            // Started but without data means that the armature is still being read further up the
            // call stack. If A nests B and B extends A, the second request for A ends here instead
            // of recurring forever.
            if (std::exchange(definition.isStarted, true))
                throw Mistake(fmt::format("armature '{}' would hold or extend itself", name));
            read(*definition.statement, definition.draft);
            definition.data = finish(*definition.statement, definition.draft);
        }
        return definition;
    }

    void read(const Statement& statement, ArmatureDraft& draft)
    {
        // Held back until all options are read, because `extends` overwrites the whole draft, its
        // start animation included. So `start=` wins on either side of `extends=`, and without it
        // the base's start remains.
        std::optional<std::string> start;
        for (const Word& option : statement.options()) {
            const bool isSound = _diagnostics.attempt(statement.origin, [&] {
                if (option.key() == "start" && option.value())
                    start = *option.value();
                else if (option.key() == "extends" && option.value())
                    draft = compiled(*option.value()).draft;
                else
                    throw Mistake(fmt::format("'{}' is neither start=ANIMATION nor extends=ARMATURE", option.text));
            });
            // Without its base, every other line would be a mistake too.
            if (!isSound && option.key() == "extends")
                return;
        }
        draft.startAnimation = start.value_or(draft.startAnimation);

        for (const Statement& child : statement.children) {
            // Each child is attempted by itself, so one mistake does not hide those in the next.
            // The order counts: an animation is read against the animations gathered so far, those
            // of the base among them.
            _diagnostics.attempt(child.origin, [&] {
                if (child.keyword() == "animation")
                    add(draft.animations, AnimationDraft::read(child, draft.animations, _index, _diagnostics));
                else
                    draft.skeleton.read(child, *this, _diagnostics);
            });
        }
    }

    static void add(std::vector<AnimationDraft>& animations, AnimationDraft animation)
    {
        // An animation with the name of an earlier one takes over its place in the list, so
        // changing one from the base does not alter the order; a new name goes to the end.
        const auto namesake = std::ranges::find(animations, animation.name, &AnimationDraft::name);
        (namesake == animations.end() ? animations.emplace_back() : *namesake) = std::move(animation);
    }

    std::shared_ptr<const ArmatureData> finish(const Statement& statement, const ArmatureDraft& draft)
    {
        auto data = std::make_shared<ArmatureData>();
        data->name = statement.name();
        // The skeleton is written first because compiling the animations needs the places that it
        // returns.
        const std::vector<std::size_t> places = draft.skeleton.writeTo(*data);
        for (const AnimationDraft& animation : draft.animations)
            data->animations.push_back(animation.compile(draft.skeleton, places, _diagnostics));
        data->startAnimation = draft.startAnimation;
        // Checked last, when the animations are in `data`. An empty name means that no start was
        // given, here or in a base.
        if (!data->startAnimation.empty())
            _diagnostics.attempt(statement.origin, [&] { requireAnimation(*data, data->startAnimation); });
        return data;
    }

    std::shared_ptr<const ArmatureData> armature(std::string_view name) override { return compiled(name).data; }

    Drawing drawing(const Word& reference, const Origin& origin) override
    {
        const auto [document, id] = _index.drawing(reference, origin);
        // [] makes an empty entry at the first request, which is then filled from the source;
        // later drawings of the same sheet reuse it.
        std::shared_ptr<const Sheet>& sheet = _pack.sheets[document->name()];
        if (!sheet)
            sheet = _sheetSource(document->name());
        return sheet->drawings.at(id);
    }

    const SheetSource& _sheetSource;
    // Must be declared before _expander, which is constructed with a reference to it.
    SheetIndex _index;
    Expander _expander;
    Diagnostics _diagnostics;
    std::map<std::string, Definition, std::less<>> _definitions;
    ArmaturePack _pack;
};

void collectTextures(const ArmatureData& armature, std::set<const ArmatureData*>& seen,
                     std::set<const Texture*>& textures)
{
    // An armature nested in several places is walked once.
    if (!seen.insert(&armature).second)
        return;
    for (const BoneData& bone : armature.bones) {
        for (const DisplayData& display : bone.displays) {
            if (display.armature)
                collectTextures(*display.armature, seen, textures);
            else
                textures.insert(display.drawing.texture.get());
        }
    }
}

/// A sheet whose drawings have all been changed for others need not be loaded with the pack.
void dropUnusedSheets(ArmaturePack& pack)
{
    std::set<const ArmatureData*> seen;
    std::set<const Texture*> textures;
    for (const auto& armature : pack.armatures)
        collectTextures(*armature, seen, textures);
    // Textures are compared by address, which works because drawing() hands out the sheet's own
    // drawings, with the same texture pointer. Nested armatures count as well, even those that are
    // not in the pack's own list.
    std::erase_if(pack.sheets, [&](const auto& sheet) {
        return std::ranges::none_of(sheet.second->drawings,
                                    [&](const auto& entry) { return textures.contains(entry.second.texture.get()); });
    });
}

} // namespace

ArmaturePack compileRig(const SourceFile& file, SourceFinder& sources, const SheetSource& sheets)
{
    ArmaturePack pack = RigCompiler(sources, sheets).compile(file);
    dropUnusedSheets(pack);
    return pack;
}

} // namespace lunko::tools
