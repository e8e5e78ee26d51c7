#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/dependencies/controllers/ViewController.h"
#include "library/media/SoundMixer.h"
#include "library/modules/boardvalidation/BoardInfoView.h"
#include "library/modules/boardvalidation/BoardValidationView.h"
#include "library/modules/boardvalidation/DoYouHaveBoardView.h"
#include "library/settingsandservices/Settings.h"

namespace lunko {

/// Asks whether the user has a board. A no leads to the information page; only a yes, on either page, leads on.
class IBoardValidationViewController : public virtual IViewController {
public:
    virtual void start() = 0;
    /// Once, after the yes has been stored.
    virtual SingleEvent<>& boardValidatedEvent() = 0;
};

class BoardValidationViewController final : public ViewController, public IBoardValidationViewController {
public:
    BoardValidationViewController(const Ref<IBoardValidationView>& view, Ref<IAnalyticsService> analytics,
                                  Ref<ISettings> settings, Ref<IDoYouHaveBoardView> questionPage,
                                  Ref<IBoardInfoView> infoPage, const Ref<ISoundMixer>& soundMixer);

    void start() override;
    SingleEvent<>& boardValidatedEvent() override { return _boardValidatedEvent; }

private:
    void onDestroy() override;
    void onViewReady();
    void onHaveBoard();
    void onNoBoard();
    void onModeVideoSelected(const std::string& link);
    void onPlayerError();
    void setModeVideoHandler(const Handler<const std::string&>& handler);

    Ref<IBoardValidationView> _view;
    Ref<IAnalyticsService> _analytics;
    Ref<ISettings> _settings;
    Ref<IDoYouHaveBoardView> _questionPage;
    Ref<IBoardInfoView> _infoPage;
    Ref<IBackgroundMusicPlayer> _backgroundMusicPlayer;
    bool _isPlayerError = false;
    SingleEvent<> _boardValidatedEvent;
};

} // namespace lunko
