#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/figurelocationselection/FigureLocationSelectionViewController.h"
#include "library/modules/storiesmode/IStoriesModeConfigurationsProvider.h"
#include "library/modules/storiesmode/storiesinfo/StoriesInfoView.h"
#include "library/modules/storiesmode/storiesmodeindicator/StoriesModeIndicator.h"

namespace lunko {

/// The Story Teller's first screen: a figure put where its story is starts the story, and anywhere else gets a hint.
class IStoriesInfoViewController : public virtual IFigureLocationSelectionViewController {
public:
    virtual const Ref<IStoriesInfoView>& storiesInfoView() const = 0;
    /// Its handler starts the story. When that throws, this screen carries on; an error other than a story that cannot
    /// be played is reported.
    virtual SingleEvent<const FigureLocationPair&>& pendingStoryEvent() = 0;
};

class StoriesInfoViewController final : public FigureLocationSelectionViewController,
                                        public IStoriesInfoViewController {
public:
    StoriesInfoViewController(const Ref<IStoriesInfoView>& infoView,
                              Ref<IStoriesModeConfigurationsProvider> storiesConfigurationProvider,
                              Ref<SessionService> sessionService,
                              Ref<IPlaceFigureBoardGuideViewController> placeFigureBoardGuideCtrl,
                              Ref<IBoardSet> boardSet,
                              const Ref<IStoriesModeIndicatorBuilder>& storiesModeIndicatorBuilder,
                              Ref<IAnalyticsService> analyticsService);

    const Ref<IStoriesInfoView>& storiesInfoView() const override { return _view; }
    SingleEvent<const FigureLocationPair&>& pendingStoryEvent() override { return _pendingStoryEvent; }

private:
    bool handleFigureLocation() override;
    void onExiting() override { _view->playExitAnimation(); }

    Ref<IStoriesInfoView> _view;
    Ref<IStoriesModeConfigurationsProvider> _stories;
    Ref<IAnalyticsService> _analyticsService;
    SingleEvent<const FigureLocationPair&> _pendingStoryEvent;
};

} // namespace lunko
