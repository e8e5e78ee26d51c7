#pragma once

#include "library/media/SoundMixer.h"
#include "library/modules/createmode/CreateModeController.h"
#include "library/modules/createmode/createdstory/CreatedStoryPlayer.h"
#include "library/modules/createmode/watch/CreateWatchView.h"

namespace lunko {

/// Replays the recorder's story on a television. One that cannot be read is logged, and the screen closes as usual.
class ICreateWatchViewController : public virtual ICreateModeController {};

class CreateWatchViewController final : public CreateModeController, public ICreateWatchViewController {
public:
    static constexpr const char* WATCH_DEACTIVATED_STATE = "WatchDeactivated";

    CreateWatchViewController(const Ref<ICreateWatchView>& view, const Ref<ISoundMixer>& soundMixer,
                              Ref<ICreatedStoryPlayerProvider> storyPlayerProvider);

    void startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes) override;

private:
    void onDestroy() override;
    void onViewReady();
    void playStory();

    /// None when the story cannot be played.
    Ref<ICreatedStoryPlayer> loadStory();
    void onSkip();

    Ref<ICreateWatchView> _view;
    Ref<ICreatedStoryPlayerProvider> _storyPlayerProvider;
    Ref<ISoundManager> _soundManager;
    Ref<ICreatedStoryPlayer> _storyPlayer;
};

} // namespace lunko
