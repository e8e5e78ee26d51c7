#pragma once

#include "runtime/armature/Armature.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a player can see now, in design units: the 2048 by 1154 canvas that fills the screen's height. A thing is
/// visible when neither it nor anything around it is hidden and its bounds reach the screen, covered or not. Lists are
/// in drawing order. A query draws nothing, and is cheap enough to make every frame.
namespace lunko::tools::scene {

struct SeenArmature {
    std::string name;
    std::string animation;
    bool isPlaying = false;
    Rect bounds;
    Ref<Armature> object;
};

struct SeenBone {
    Rect bounds;
    Ref<Bone> object;
};

/// An empty name or animation stands for any; one that ends in "*" for any that begins so.
std::vector<SeenArmature> armatures(std::string_view name = {}, std::string_view animation = {});
/// The topmost of those.
std::optional<SeenArmature> armature(std::string_view name, std::string_view animation = {});

/// The bones of a name, which may end in "*" and is compared without outer blanks. "outer/inner" is an "inner" that
/// lies, at any depth, within a bone or armature named "outer".
std::vector<SeenBone> bones(std::string_view path);
std::optional<SeenBone> bone(std::string_view path);

/// Of text fields and text inputs; an empty input shows its prompt.
std::vector<std::string> texts();

/// The object and all inside it that is not hidden.
std::vector<DisplayObject*> shownWithin(DisplayObject& object);

Rect boundsOf(const DisplayObject& object);
/// The part of the canvas, and of what lies beside it, that the screen shows.
Rect screenBounds();
Point toPixels(Point point);

} // namespace lunko::tools::scene
