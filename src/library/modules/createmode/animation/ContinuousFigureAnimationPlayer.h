/*
 * Pairs a random run of body animations with one mouth animation, for speaking and for listening.
 * Either call replaces the other while it runs, with no stop() between them.
 */
#pragma once

#include "library/modules/createmode/animation/AnimationsRandomizer.h"

#include <span>

namespace lunko {

/// Keeps a dressed figure speaking, or listening, until it is told otherwise.
class ContinuousFigureAnimationPlayer {
public:
    static constexpr const char* SPEAK_ANIMATIONS[] = {"speak1", "speak2", "speak3", "speak4"};
    static constexpr const char* IDLE_ANIMATIONS[] = {"listen2", "listen3"};

    explicit ContinuousFigureAnimationPlayer(const Ref<Armature>& figureArmature)
        : _animationRandomizer(make<AnimationsRandomizer>(figureArmature)), _figureArmature(figureArmature)
    {}

    void speak() { play(SPEAK_ANIMATIONS, "mouth_talk"); }
    void idle() { play(IDLE_ANIMATIONS, "mouth_shut"); }
    // Halts body and mouth but leaves the figure visible.
    void stop();

private:
    void play(std::span<const char* const> animations, std::string_view mouthAnimation);

    // Drives the same armature as the one kept below.
    Ref<AnimationsRandomizer> _animationRandomizer;
    Ref<Armature> _figureArmature;
};

} // namespace lunko
