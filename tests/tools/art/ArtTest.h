/*
 * Gives each art test a temporary folder with sources, a package and a build cache side by side.
 * Tests write sources, compile them through `library()` or a package build, and check the result
 * or the text that `failureOf` returns. `FULL_RIG` is a shared source whose names, line positions
 * and values several tests rely on.
 */
#pragma once

#include "tools/art/ArtLibrary.h"
#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace lunko::tools {

/// A folder of sources, which begins with the sheet `props`.
class ArtTest : public ::testing::Test {
protected:
    // Tests count on these shapes: `box` is 40 by 20, and `corner` runs 100 to the right and then
    // 100 down, so its bend lies at half of its length of 200.
    ArtTest()
    {
        writeSheet("props", R"(<rect id="box" width="40" height="20" fill="red"/>
                               <circle id="ball" r="30" fill="blue"/>
                               <path id="corner" data-curve="" d="M0 0h100v100"/>)");
    }

    void write(const std::string& file, std::string_view text) const { writeFile(root / file, text); }
    void writeSheet(const std::string& name, const std::string& elements) const
    {
        write(name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg">)" + elements + "</svg>");
    }

    // Each call makes a new library, while the cache is shared by all of them within a test.
    ArtLibrary library() const { return ArtLibrary({root}, cache); }

    /// What `work` throws, with paths from the root.
    std::string failureOf(const std::function<void()>& work) const
    {
        // Other kinds of exception, such as `std::logic_error`, pass through and fail the test.
        try {
            work();
            return "no failure";
        } catch (const std::runtime_error& error) {
            std::string message = error.what();
            // The extra character is the separator after the root, so "<root>/toy.rig:8" becomes
            // "toy.rig:8".
            for (std::size_t at; (at = message.find(root.string())) != std::string::npos;)
                message.erase(at, root.string().size() + 1);
            return message;
        }
    }

    // The three members below are initialised from this one, so it must stay first. It is also
    // destroyed last, after the cache.
    TemporaryFolder folder;
    std::filesystem::path root = folder / "art";
    std::filesystem::path package = folder / "package";
    BuildCache cache{folder / "cache"};
};

/// A rig that uses every kind of statement, option and track.
inline constexpr std::string_view FULL_RIG = R"(sheet props.svg  # beside the rig
let lift 20

template hop bone time=0.5
  $bone y 0:0 $(time / 2):-$lift:out $time:0:in

armature child start=idle
  bone ball draw=ball|box tint=#f80
  animation idle 1 loop
  animation cheer plays=2 blend=0.2
    use hop ball at=0.1 speed=2

armature toy extends=child
  change ball at=5,6 rotate=7 scale=2,3 alpha=0.5
    bone "the child" armature=child play=cheer untouchable
  for name x
    | left -10
    | right 10
    if $x < 0
      bone ${name}_wall rect=$x,0,4,8,#102030 before=ball
    else
      bone _ area=0,0,$(max(x, 3)),9 hidden in=ball
  animation go extends=cheer
    ball follow props#corner 0:0 1:1 orient at=1
    ball show 0.5:box \
      1:none repeat=2
    "the child" play 0.25:idle
)";

} // namespace lunko::tools
