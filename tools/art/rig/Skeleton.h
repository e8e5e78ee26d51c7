#pragma once

#include "runtime/armature/ArmatureData.h"
#include "tools/art/rig/Statement.h"

namespace lunko::tools {

/// Gives the things that bones show. Both throw a `Mistake` for an unknown name.
class DisplaySource {
public:
    virtual ~DisplaySource() = default;

    virtual Drawing drawing(const Word& reference, const Origin& origin) = 0;
    virtual std::shared_ptr<const ArmatureData> armature(std::string_view name) = 0;
};

/// The bones of an armature while its `bone` and `change` statements are read. A bone's index never changes here,
/// wherever it is moved, so tracks can refer to it before the final order is known.
class Skeleton {
public:
    struct Bone {
        BoneData data;
        Origin origin;
        std::vector<std::string> displayNames; ///< As written, one for each display.
        /// The names before each `change` of them: an inherited `show` then picks the display in the same place.
        std::vector<std::vector<std::string>> formerNames;
        Color tint = WHITE;
        std::optional<Rect> area;
        bool hasMistake = false; ///< Reported already: what follows from it need not be.
    };

    /// Reads the statement and those nested in it.
    void read(const Statement& statement, DisplaySource& source, Diagnostics& diagnostics, int parent = -1);

    /// Throws a `Mistake` when there is none.
    std::size_t indexOf(std::string_view name) const;
    bool has(std::string_view name) const { return _indices.contains(name); }
    const Bone& operator[](std::size_t index) const { return _bones[index]; }

    /// Gives the armature its bones, in drawing order, and returns the place of each of ours among them.
    std::vector<std::size_t> writeTo(ArmatureData& armature) const;

private:
    class OptionReader;

    std::size_t add(const Statement& statement, int parent);
    void move(std::size_t bone, int parent, std::optional<std::size_t> before);
    void write(int parent, ArmatureData& armature, std::vector<std::size_t>& places) const;

    std::vector<Bone> _bones;
    std::vector<std::size_t> _order; ///< Bones of one parent draw in this order.
    std::map<std::string, std::size_t, std::less<>> _indices;
};

/// From `least` to `most` numbers with commas between. Throws a `Mistake` that shows `form` for anything else.
std::vector<double> parseNumbers(std::string_view text, std::size_t least, std::size_t most, std::string_view form);

/// Throws a `Mistake` unless the armature has an animation of that name.
void requireAnimation(const ArmatureData& armature, std::string_view name);

} // namespace lunko::tools
