/*
 * Decides what happens when a figure is put at a location on the stories screen. The pair is
 * looked up in the stories configuration: without a story the view plays its enter animations for
 * the location that the provider gives for that figure, otherwise the pending-story event hands
 * the pair to its handler. Either way an analytics event records the outcome, unless the handler
 * throws. The base class gets an accessor that reads the finished-stories count from the session
 * service.
 */
#include "library/modules/storiesmode/storiesinfo/StoriesInfoViewController.h"

#include "library/modules/storiesmode/parse/StoryParser.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

namespace lunko {
namespace {

class StoriesSessionAccessor final : public ISessionServiceIntAccessor {
public:
    int getInt(const SessionService& sessionService) const override { return sessionService.storiesFinished(); }
};

} // namespace

StoriesInfoViewController::StoriesInfoViewController(
    const Ref<IStoriesInfoView>& infoView, Ref<IStoriesModeConfigurationsProvider> storiesConfigurationProvider,
    Ref<SessionService> sessionService, Ref<IPlaceFigureBoardGuideViewController> placeFigureBoardGuideCtrl,
    Ref<IBoardSet> boardSet, const Ref<IStoriesModeIndicatorBuilder>& storiesModeIndicatorBuilder,
    Ref<IAnalyticsService> analyticsService)
    : FigureLocationSelectionViewController(infoView, std::move(sessionService), make<StoriesSessionAccessor>(),
                                            std::move(placeFigureBoardGuideCtrl), std::move(boardSet),
                                            storiesModeIndicatorBuilder->buildModeIndicatorController()),
      _view(infoView), _stories(std::move(storiesConfigurationProvider)), _analyticsService(std::move(analyticsService))
{}

bool StoriesInfoViewController::handleFigureLocation()
{
    const FigureLocationPair pair = currentFigureLocationPair();
    const std::string& figure = pair.figure()->alias();
    const AnalyticsProperties properties{{"figure", figure}, {"location", pair.location()->alias()}};

    if (!_stories->storyConfigurationExists(pair)) {
        _view->playEnterAnimations(figure, _stories->getAvailableGameLocation(figure));
        _analyticsService->addEvent("Story.Missing", properties);
        return false;
    }

    _view->stopPlayer();
    // Story.Start is sent after the handler returns, so a story whose start throws is not counted.
    try {
        _pendingStoryEvent.invoke(pair);
        _analyticsService->addEvent("Story.Start", properties);
    } catch (const Error& error) {
        // A story that the device cannot play has been logged and is fetched again at the next start.
        if (!dynamic_cast<const UnplayableStoryError*>(&error))
            runtime().loop().reportLater(error);
        // The player was stopped before the handler ran, so a failed start has to bring the invite
        // sound back.
        _view->startInviteSoundPlayer();
    }
    // True covers a failed start too; false is kept for a pair without a story.
    return true;
}

} // namespace lunko
