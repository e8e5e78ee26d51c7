#pragma once

#include "library/dependencies/armatures/IArmature.h"

#include <array>

namespace lunko::downloadgame {

/// One place to find, marked by a circle in each copy of the picture. A tap on either reveals both.
class DownloadGamePairPictures final : public virtual Object {
public:
    /// The twin of the bone "circle_a" is "circle_a2". It ignores taps until `reset`.
    DownloadGamePairPictures(const IArmature& armature, const std::string& boneName, Handler<> foundEvent);

    /// It is to be found again.
    void reset() { enter(State::Search); }

private:
    enum class State { Find, Search };

    void enter(State state);
    void onTouch(const TouchEvent& touch);

    std::array<Ref<Armature>, 2> _circles;
    Handler<> _foundEvent;
    State _state = State::Find;
};

} // namespace lunko::downloadgame
