#pragma once

#include "runtime/armature/Armature.h"

namespace lunko {

/// Plays an armature's animations one after another without end, in cycles of random order in which none repeats.
class AnimationsRandomizer final : public virtual Object {
public:
    explicit AnimationsRandomizer(Ref<Armature> armature) : _armature(std::move(armature)) {}

    /// Drops the cycle under way. Each of the animations must end.
    void setAnimations(std::vector<std::string> animations);

    /// Does nothing while a cycle is under way.
    void play();
    void stop();

private:
    void playNext();

    Ref<Armature> _armature;
    std::vector<std::string> _animations;
    std::optional<std::vector<std::string>> _randomAnimations; ///< What is left of the cycle under way.
};

} // namespace lunko
