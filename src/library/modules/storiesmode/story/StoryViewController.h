#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/figurelocationselection/FigureLocationPair.h"
#include "library/modules/storiesmode/story/StoryPlayer.h"
#include "library/toy/IToyResponder.h"

namespace lunko {

/// Plays stories, one after another, and hands them the board's events and its own buttons.
class IStoryViewController : public virtual IViewController, public virtual IToyResponder {
public:
    virtual SingleEvent<>& assetsReadyEvent() = 0;
    /// By its last clip or by the stories button.
    virtual SingleEvent<>& storyCompleteEvent() = 0;
    virtual const Ref<IStoryView>& storyView() const = 0;

    /// Once the assets are ready. Throws for a story that cannot be played, and then changes nothing.
    virtual void startStory(const FigureLocationPair& pair) = 0;
    virtual void setNarrationSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
    virtual void setFxSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
    /// Stops a clip that is playing.
    virtual void stop() = 0;
};

class StoryViewController final : public ViewController, public IStoryViewController {
public:
    StoryViewController(Ref<IStoryPlayerProvider> playerProvider, const Ref<IStoryView>& view);

    SingleEvent<>& assetsReadyEvent() override { return _assetsReadyEvent; }
    SingleEvent<>& storyCompleteEvent() override { return _storyCompleteEvent; }
    const Ref<IStoryView>& storyView() const override { return _view; }

    void startStory(const FigureLocationPair& pair) override;
    void setNarrationSoundPlayer(Ref<ISoundPlayer> soundPlayer) override;
    void setFxSoundPlayer(Ref<ISoundPlayer> soundPlayer) override;
    void stop() override;

    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetachedAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}

private:
    enum class State { STATE_START, STATE_PLAYBACK };

    void onAssetsReady();
    void onStoryFinished();
    void onStoriesButtonUp();
    void offerEvent(const ToyFigure& figure, const ToyLocation& location, const char* eventType);

    Ref<IStoryPlayerProvider> _playerProvider;
    Ref<IStoryView> _view;
    Ref<IStoryPlayer> _player; ///< None until the assets are ready.
    State _state = State::STATE_START;
    SingleEvent<> _assetsReadyEvent;
    SingleEvent<> _storyCompleteEvent;
};

} // namespace lunko
