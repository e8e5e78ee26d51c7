/*
 * Turns toy placements and button touches into calls on a story player, and reports when a story
 * is over. The player needs the view's assets, so it is created once they are ready, and board
 * events or a stop that come earlier are dropped. From then on startStory opens playback and
 * onStoryFinished closes it; the state between them decides whether the stories button does
 * anything.
 */
#include "library/modules/storiesmode/story/StoryViewController.h"

#include "library/util/LowerCase.h"

namespace lunko {

StoryViewController::StoryViewController(Ref<IStoryPlayerProvider> playerProvider, const Ref<IStoryView>& view)
    : ViewController(view), _playerProvider(std::move(playerProvider)), _view(view)
{
    _view->assetsReadyEvent().set({this, &StoryViewController::onAssetsReady});
    _view->skipButtonEvent().set({this, [this] { _player->skipVideo(); }});
    _view->storiesButtonUpEvent().set({this, &StoryViewController::onStoriesButtonUp});
}

void StoryViewController::onAssetsReady()
{
    _player = _playerProvider->create(_view);
    _player->storyFinishedEvent().set({this, &StoryViewController::onStoryFinished});
    _assetsReadyEvent.invoke();
}

void StoryViewController::startStory(const FigureLocationPair& pair)
{
    // Goes first because it may throw: the button then stays away and the state is unchanged.
    // Aliases Bear and Farm give the name bear_farm.
    _player->playStory(toLowerCase(pair.figure()->alias() + '_' + pair.location()->alias()));
    _view->enterStoriesButton();
    _state = State::STATE_PLAYBACK;
}

void StoryViewController::onStoryFinished()
{
    _view->exitStoriesButton();
    // Reset before the event goes out, since a handler may start the next story and its
    // STATE_PLAYBACK must not be overwritten.
    _state = State::STATE_START;
    _storyCompleteEvent.invoke();
}

void StoryViewController::onStoriesButtonUp()
{
    if (_state == State::STATE_PLAYBACK)
        _player->finishStoryImmediately();
}

void StoryViewController::setNarrationSoundPlayer(Ref<ISoundPlayer> soundPlayer)
{
    _view->setNarrationSoundPlayer(std::move(soundPlayer));
}

void StoryViewController::setFxSoundPlayer(Ref<ISoundPlayer> soundPlayer)
{
    _view->setFxSoundPlayer(std::move(soundPlayer));
}

void StoryViewController::stop()
{
    if (_player)
        _player->stop();
}

void StoryViewController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    offerEvent(*figure, *location, StoryEvent::EVENT_TYPE_ATTACH);
}

void StoryViewController::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    offerEvent(*figure, *location, StoryEvent::EVENT_TYPE_DETACH);
}

void StoryViewController::offerEvent(const ToyFigure& figure, const ToyLocation& location, const char* eventType)
{
    if (_player)
        _player->handleStoryEvent({toLowerCase(figure.alias()), toLowerCase(location.alias()), eventType});
}

} // namespace lunko
