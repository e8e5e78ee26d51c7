/*
 * Speaks the lines of the location scene in two ways. Presentations of a location run as a
 * sequence of narrations and end in one shared event, while the reminder about an unvisited
 * location is a single narration with its own handler. The repeated request for the host has a
 * player of its own, so stopping the scene means stopping all three.
 */
#include "library/modules/tutorialmode/locationsscene/LocationSceneView.h"

namespace lunko {

void LocationSceneView::playNarrationsAtLastLocation(std::string_view locationAlias)
{
    playNarrations({assets().getLocationPresentSound(locationAlias), assets().narrationLetsMeetFriends()});
}

void LocationSceneView::playNarrationsAtFirstLocation(std::string_view locationAlias)
{
    playNarrations({assets().narrationTeachAboutLunko(), assets().getLocationPresentSound(locationAlias),
                    assets().narrationTakeMeToAnotherLocation()});
}

void LocationSceneView::playNarrationsForLocation(std::string_view locationAlias)
{
    playNarrations({assets().getLocationPresentSound(locationAlias), assets().narrationTakeMeToAnotherLocation()});
}

// The field keeps the sequence alive after this call and lets `stopAllActions` reach it. The
// handler is set before playing, so that even a sequence that ended at once would be reported.
void LocationSceneView::playNarrations(std::vector<Ref<Sound>> narrations)
{
    _locationNarrationSeqCtrl = make<NarrationsSequenceController>(std::move(narrations), narrationSoundPlayer());
    _locationNarrationSeqCtrl->narrationSequenceCompleteEvent().set(
        {this, [this] { _presentLocationCompleteEvent.invoke(); }});
    _locationNarrationSeqCtrl->playNarrationSequence();
}

void LocationSceneView::playNarrationLocationNotVisited(std::string_view locationAlias, Handler<> onComplete)
{
    narrate(assets().getLocationNotVisitedSound(locationAlias), std::move(onComplete));
}

void LocationSceneView::startTimedPlaceMeSound()
{
    _soundReplayPlayer = addResourceToDestroy(TimedSoundPlayerFactory::singleSound(
        narrationSoundPlayer(), assets().narrationLocationPlaceMe(), REPEAT_PLACEFIGURE_SOUND_INTERVAL_MILISEC));
    _soundReplayPlayer->delayFirstSound();
    _soundReplayPlayer->start();
}

// Either field is null until its first use, as when the scene is stopped before any location was
// presented.
void LocationSceneView::stopAllActions()
{
    if (_soundReplayPlayer)
        _soundReplayPlayer->stop();
    if (_locationNarrationSeqCtrl)
        _locationNarrationSeqCtrl->stop();
    SceneView::stopAllActions();
}

} // namespace lunko
