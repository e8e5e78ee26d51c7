/*
 * Treats two circles as one find with two states. Taps count in Search alone; the first that ends
 * on either circle turns both to Find and calls the handler, after which a reset is needed.
 */
#include "library/modules/download/game/DownloadGamePairPictures.h"

#include "library/dependencies/layout/TouchHelper.h"

#include <algorithm>

namespace lunko::downloadgame {

DownloadGamePairPictures::DownloadGamePairPictures(const IArmature& armature, const std::string& boneName,
                                                   Handler<> foundEvent)
    : _circles{armature.child(boneName), armature.child(boneName + "2")}, _foundEvent(std::move(foundEvent))
{
    for (const Ref<Armature>& circle : _circles)
        circle->touched.add({this, &DownloadGamePairPictures::onTouch});
}

void DownloadGamePairPictures::enter(State state)
{
    _state = state;
    for (const Ref<Armature>& circle : _circles)
        circle->play(state == State::Search ? "search" : "find");
}

void DownloadGamePairPictures::onTouch(const TouchEvent& touch)
{
    const auto endedOn = [&](const Ref<Armature>& circle) { return TouchHelper::isTouchEnded(touch, *circle); };
    if (_state != State::Search || !std::ranges::any_of(_circles, endedOn))
        return;
    // The state changes before the handler runs, so a tap on the twin, or one that arrives during
    // the handler, is not counted as a second find.
    enter(State::Find);
    _foundEvent();
}

} // namespace lunko::downloadgame
