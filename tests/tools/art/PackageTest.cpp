/*
 * Follows rigs and sheets from source to package and back. `build()` writes the outputs,
 * `PackReader` loads them, and `playback` turns a pack into plain numbers that can be compared
 * with a pack straight from the library. Further tests change, remove or damage files between
 * these steps and check what is remade, shared or refused. Since the fixture writes a sheet and a
 * rig, a first build always has at least two outputs.
 */
#include "ArtTest.h"
#include "runtime/armature/Armature.h"
#include "runtime/display/DrawList.h"
#include "tools/art/PackageBuilder.h"

namespace lunko::tools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PackageTest : public ArtTest {
protected:
    PackageTest() { write("toy.rig", FULL_RIG); }

    // The result names the outputs made by this run, relative to the package. An empty set means
    // that everything was up to date.
    std::set<std::filesystem::path> build() { return buildPackage({root}, package, cache); }

    /// Every quad and the time of each frame, as the pack's last armature plays its last animation.
    static std::vector<float> playback(const ArmaturePack& pack)
    {
        std::vector<float> seen;
        const Ref<Armature> armature = make<Armature>(pack.armatures.back());
        armature->play(pack.armatures.back()->animations.back().name);
        // The frames lie at 0 to 2.4, which takes in the whole of "go" in `FULL_RIG`: its `follow`
        // line starts at 1 and ends at 2, and its `show` line plays twice within 2.
        for (int frame = 0; frame < 25; ++frame) {
            DrawList list;
            armature->flatten(list);
            // Position, one matrix entry, a texture coordinate and a colour channel together
            // reveal a change of motion, of shape, of drawing or of tint.
            for (const DrawQuad& quad : list.quads)
                seen.insert(seen.end(), {quad.originX, quad.originY, quad.acrossY, quad.u0, float(quad.green)});
            armature->advanceTime(0.1);
        }
        return seen;
    }
};

TEST_F(PackageTest, APackReadFromThePackagePlaysAsItsSourceDoes)
{
    build();
    const ArmaturePack read = PackReader(package).read("toy");
    // Encoding again what was read must give the same bytes, so a field that decoding dropped
    // would show.
    EXPECT_EQ(encodePack(read), readFile(package / "toy.pack"));
    EXPECT_THAT(playback(read), AllOf(Not(IsEmpty()), ::testing::Eq(playback(library().pack("toy")))));
    // Compares pointers: the bone must hold the very armature that the pack lists, not an equal
    // copy.
    EXPECT_EQ(read.armatures[1]->bones[2].displays[0].armature, read.armatures[0]);
}

TEST_F(PackageTest, OnlyWhatHasChangedIsMadeAgain)
{
    // A `.rigs` file is there to be included and has no output of its own, so the five names below
    // leave it out.
    write("shared.rigs", "let x 1");
    write("menu/Menu.rig", "include shared\narmature menu");
    write("menu/texts.json", "{}");
    writeSheet("menu/back", R"(<use id="back" href="../props.svg#box"/>)");
    EXPECT_THAT(build(),
                ElementsAre("menu/Menu.pack", "menu/back.sheet", "menu/texts.json", "props.sheet", "toy.pack"));
    EXPECT_THAT(build(), IsEmpty());

    // `Menu.rig` itself is untouched. It is made again because a file that it includes has
    // changed.
    write("shared.rigs", "let x 22");
    EXPECT_THAT(build(), ElementsAre("menu/Menu.pack"));
    // Here no file that was read before has changed. The new one lies beside the rig and is found
    // before the one in the root, so the build must also notice that an include now leads
    // elsewhere.
    write("menu/shared.rigs", "# Nearer, so it is the one included now.");
    EXPECT_THAT(build(), ElementsAre("menu/Menu.pack"));
    remove(package / "toy.pack");
    EXPECT_THAT(build(), ElementsAre("toy.pack"));

    // `toy.rig` still asks for `ball`, which is gone. The second attempt must fail like the first:
    // a failed source may not be recorded as up to date.
    writeSheet("props", R"(<rect id="box" width="5" height="5"/>)");
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(failureOf([&] { build(); }), HasSubstr("toy.rig:8: no drawing 'ball'"));
    // One failing rig does not hold up the others: this sheet borrows `box` and already has its
    // new width of 5.
    EXPECT_EQ(PackReader(package).sheet("menu/back")->drawings.at("back").frame.width, 5);
}

TEST_F(PackageTest, ARemovedSourceLeavesNoOutputAndOtherFilesStay)
{
    write("old/Old.rig", "armature old");
    write("old/old.json", "{}");
    build();
    // No build made this file, so the cleaning up after removed sources has to leave it alone.
    writeFile(package / "click.mp3", "sound");
    remove_all(root / "old");
    build();
    EXPECT_THAT(findFiles(package, ""), ElementsAre("click.mp3", "props.sheet", "toy.pack"));
    EXPECT_FALSE(exists(package / "old"));

    // A misspelt root must be an error. Taken for an empty folder, it would make every earlier
    // output look like one whose source was removed.
    EXPECT_THAT(failureOf([&] { buildPackage({folder / "atr"}, package, cache); }), HasSubstr("no folder"));
    EXPECT_TRUE(exists(package / "toy.pack"));
}

TEST_F(PackageTest, ARigInOneRootDrawsFromAnother)
{
    // The film takes over the four bones of `toy` from the other root and adds `b`, which makes
    // five.
    writeFile(folder / "content/story/Film.rig", "include toy\narmature film extends=toy\n  bone b draw=props#box");
    const ArmaturePack pack = ArtLibrary({folder / "content", root}, cache).pack("story/Film");
    EXPECT_EQ(pack.armatures.at(0)->bones.size(), 5U);
}

TEST_F(PackageTest, LivingSheetsAndTexturesAreSharedAndNothingElseIsKept)
{
    build();
    PackReader reader(package);
    const std::size_t bytesBefore = Texture::totalBytes();
    {
        ArmaturePack pack = reader.read("toy");
        EXPECT_EQ(reader.sheet("props"), pack.sheets.at("props"));
        const Drawing onScreen = pack.sheets.at("props")->drawings.at("box");
        // This lets go of the sheet, but the copied drawing still holds its texture. Reading the
        // sheet again must find that living texture instead of loading a second one.
        pack = {};
        EXPECT_EQ(reader.sheet("props")->drawings.at("box").texture, onScreen.texture);
    }
    // The reader is still alive here, so the equal total shows that it does not keep textures
    // alive by itself.
    EXPECT_EQ(Texture::totalBytes(), bytesBefore);
    EXPECT_THAT(failureOf([&] { reader.read("nothing"); }), HasSubstr("nothing.pack is not in the package"));
}

TEST_F(PackageTest, EveryTruncationOfAPackOrASheetIsAClearError)
{
    build();
    const auto props = PackReader(package).sheet("props");
    const std::string pack = readFile(package / "toy.pack");
    // Takes each proper beginning of the file, from nothing up to all but the last byte. The
    // callback answers any sheet name with `props`, so the pack's own bytes are all that can fail.
    for (std::size_t size = 0; size < pack.size(); ++size) {
        ASSERT_EQ(failureOf([&] { decodePack(pack.substr(0, size), "toy.pack", [&](auto) { return props; }); }),
                  "toy.pack is damaged: it is cut short");
    }
    const std::string sheet = readFile(package / "props.sheet");
    for (std::size_t size = 0; size < sheet.size(); ++size) {
        ASSERT_EQ(failureOf([&] { SheetFile::decode(sheet.substr(0, size), "props.sheet"); }),
                  "props.sheet is damaged: it is cut short");
    }
}

TEST_F(PackageTest, APackWithAnyByteDamagedIsRefusedOrPlaysSafely)
{
    build();
    const auto props = PackReader(package).sheet("props");
    const std::string sound = readFile(package / "toy.pack");
    // `sound` holds the intact bytes. Each round flips two bits of one byte, so a 1 becomes a 7,
    // and then decodes and plays the result. A change that still decodes gives "no failure" and is
    // not counted.
    int refusals = 0;
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string damaged = sound;
        damaged[at] ^= 0x06;
        refusals += failureOf([&] {
                        playback(decodePack(damaged, "toy.pack", [&](auto) { return props; }));
                    }).starts_with("toy.pack is damaged");
    }
    // Keeps the test from passing when damage is hardly ever noticed.
    EXPECT_GT(refusals, 50);
}

TEST_F(PackageTest, DamagedPixelsAreNoticedWhenTheyAreUnpacked)
{
    build();
    SheetFile file = SheetFile::decode(readFile(package / "props.sheet"), "props.sheet");
    std::string& compressed = file.pages.at(0).compressed;
    // The file is encoded again around the changed byte, so its structure stays whole. The sheet
    // therefore loads, and the error comes when the pixels are asked for.
    compressed[compressed.size() / 2] ^= 1;
    writeFile(package / "props.sheet", file.encode());
    const auto sheet = PackReader(package).sheet("props");
    EXPECT_THAT(failureOf([&] { sheet->drawings.at("box").texture->pixels(); }), HasSubstr("damaged"));
}

} // namespace
} // namespace lunko::tools
