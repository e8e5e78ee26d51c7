#pragma once

#include "runtime/armature/ArmatureData.h"
#include "tools/art/rig/SheetIndex.h"

namespace lunko::tools {

/// One `BONE PROPERTY KEY...` statement, with its delays and repeats worked into the times of its keys.
struct TrackLine {
    enum class Kind { Values, Show, Play };

    struct Channel {
        Track::Property property;
        std::vector<Key> keys;
    };

    struct NamedKey {
        float time;
        std::string name;
    };

    const Statement* statement = nullptr;
    Kind kind = Kind::Values;
    std::vector<Channel> channels; ///< For values: `move` has two, `follow` up to three.
    std::vector<NamedKey> names;   ///< For `show` and `play`.
    float start = 0;
    float end = 0;
    bool isTimeless = false; ///< A value that holds throughout.

    /// Throws a `Mistake`.
    static TrackLine parse(const Statement& statement, SheetIndex& sheets);
};

} // namespace lunko::tools
