/*
 * Declares the spoken side of the location scene on top of the common scene view. Its controller
 * picks the variant for the first, the last or another location, then waits for the completion
 * event before it goes on. The location assets must have loaded and `startTutorial` must have run
 * before anything is narrated.
 */
#pragma once

#include "library/media/TimedSoundPlayer.h"
#include "library/modules/tutorialmode/NarrationsSequenceController.h"
#include "library/modules/tutorialmode/scenesbase/SceneView.h"

namespace lunko {

class ILocationSceneView : public virtual ISceneView {
public:
    /// What one of the next three operations began has been said to its end.
    virtual SingleEvent<>& presentLocationCompleteEvent() = 0;
    virtual void playNarrationsAtLastLocation(std::string_view locationAlias) = 0;
    virtual void playNarrationsAtFirstLocation(std::string_view locationAlias) = 0;
    virtual void playNarrationsForLocation(std::string_view locationAlias) = 0;
    // Completion comes through the handler given here, and `presentLocationCompleteEvent` stays
    // silent.
    virtual void playNarrationLocationNotVisited(std::string_view locationAlias, Handler<> onComplete) = 0;
    /// Asks for the host again at growing intervals, until `stopAllActions`.
    virtual void startTimedPlaceMeSound() = 0;
};

class LocationSceneView final : public SceneView, public ILocationSceneView {
public:
    static constexpr Milliseconds REPEAT_PLACEFIGURE_SOUND_INTERVAL_MILISEC = 8000;

    explicit LocationSceneView(Ref<IBoardSet> boardSet) : SceneView(std::move(boardSet)) {}

    SingleEvent<>& presentLocationCompleteEvent() override { return _presentLocationCompleteEvent; }
    void playNarrationsAtLastLocation(std::string_view locationAlias) override;
    void playNarrationsAtFirstLocation(std::string_view locationAlias) override;
    void playNarrationsForLocation(std::string_view locationAlias) override;
    void playNarrationLocationNotVisited(std::string_view locationAlias, Handler<> onComplete) override;
    void startTimedPlaceMeSound() override;

    // Unlike the base, which reports ready at once, this scene counts as loaded only when the
    // asset set says that the location assets are there.
    void loadCustomAssets() override { loadSubset(&IMainTutorialAssets::loadLocationAssets); }
    void stopAllActions() override;

private:
    void playNarrations(std::vector<Ref<Sound>> narrations);

    Ref<TimedSoundPlayer> _soundReplayPlayer;
    Ref<NarrationsSequenceController> _locationNarrationSeqCtrl;
    SingleEvent<> _presentLocationCompleteEvent;
};

} // namespace lunko
