#pragma once

#include "runtime/display/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lunko {

/// The shape of the way to a key.
enum class Ease : std::uint8_t { Smooth, Linear, In, Out, Back, Windup, Bounce, Elastic, Hold };

/// How far along the way a value is, at `progress` (0 to 1) of the time.
float eased(Ease ease, float progress);

struct Pose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
};

struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Smooth;
};

/// One property of one bone through an animation.
struct Track {
    /// X, Y and Rotation add to the rest pose, the scales multiply it and Alpha replaces it.
    /// Show steps through indices of the bone's displays, -1 being none.
    enum class Property : std::uint8_t { X, Y, Rotation, ScaleX, ScaleY, Alpha, Show };

    std::size_t bone = 0;
    Property property = Property::X;
    std::vector<Key> keys; ///< At least one, in order of time.

    /// The first key's value before it, the last key's after it.
    float valueAt(float time) const;
};

/// Starts an animation on the child armature that a bone shows.
struct Cue {
    float time = 0;
    std::size_t bone = 0;
    std::string animation;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    int playCount = 1; ///< 0 is endless.
    float blend = 0;   ///< Seconds over which the previous pose gives way.
    std::vector<Track> tracks;
    std::vector<Cue> cues; ///< In order of time.
};

struct ArmatureData;

/// Something that a bone can show: a child armature, or else a drawing.
struct DisplayData {
    std::shared_ptr<const ArmatureData> armature;
    Drawing drawing;
    Color tint = WHITE;
    bool isPainted = true; ///< False for an area, which has bounds and takes touches but is not drawn.
};

struct BoneData {
    std::string name;
    int parent = -1; ///< The index of an earlier bone, or -1.
    Pose rest;
    bool isTouchable = true;
    std::vector<DisplayData> displays; ///< The first shows at rest.
    std::string childAnimation;        ///< Played on its child armatures when they are built, unless empty.
};

/// What a rig says of one armature. It never changes once read, and every instance shares it.
struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones; ///< Bones of one parent draw in this order.
    std::vector<AnimationData> animations;
    std::string startAnimation; ///< Played when an instance is built, unless empty.

    const AnimationData* findAnimation(std::string_view animationName) const;
};

} // namespace lunko
