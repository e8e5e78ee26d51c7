#pragma once

#include "tools/art/rig/Skeleton.h"
#include "tools/art/rig/TrackLine.h"

namespace lunko::tools {

/// An animation as written. It still names its bones, so an armature that extends another can take it over and
/// compile it for its own.
struct AnimationDraft {
    struct Entry {
        std::shared_ptr<const TrackLine> line;
        int generation = 0; ///< How many `extends` it has come through.
    };

    std::string name;
    std::optional<float> duration;
    float leastDuration = 0; ///< That of the animation it extends.
    int playCount = 1;
    float blend = 0;
    std::vector<Entry> entries;

    /// `earlier` holds the animations that it may extend.
    static AnimationDraft read(const Statement& statement, const std::vector<AnimationDraft>& earlier,
                               SheetIndex& sheets, Diagnostics& diagnostics);

    /// `places` are those that `Skeleton::writeTo` gave.
    AnimationData compile(const Skeleton& skeleton, const std::vector<std::size_t>& places,
                          Diagnostics& diagnostics) const;
};

} // namespace lunko::tools
