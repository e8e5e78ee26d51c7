#pragma once

#include "library/media/recording/FileSoundRecorder.h"
#include "library/modules/createmode/command/FileCommandsQueuePersister.h"
#include "library/modules/createmode/createdstory/CreatedStoryManager.h"
#include "library/modules/createmode/createdstory/ICreatedStoryRecorder.h"

#include <array>

namespace lunko {

/// What every recorder of one provider works with.
struct RecorderServices {
    Ref<IClock> clock;
    Ref<IFileSoundRecorder> soundRecorder;
    Ref<ICommandsQueuePersister> persister;
    Ref<IFileManager> fileManager;
};

/// Records from a StartCommand to a FinishCommand, which writes the story. It follows the theme and the effects before
/// that too, so that the story begins with what the stage already shows. A pause leaves no gap in the story.
class CreatedStoryRecorder : public CreatedStoryManager, public virtual ICreatedStoryRecorder {
public:
    CreatedStoryRecorder(ICommandsExecuter& executer, RecorderServices services);

    CommandsQueue getCommandsQueue() override { return _services.persister->getWorkingCommandsQueue(); }
    Ref<FileSound> getRecordedSound() override { return _services.soundRecorder->getSound(); }
    void discardStory() override;
    Bytes getRecordSoundFile() override;
    Bytes getCommandsFile() override { return _services.persister->getCommandsFile(); }
    bool isRecording() const override { return _isRecording; }

protected:
    /// Stamps the command with the recorded time since the previous one.
    void store(const Ref<TimedCommand>& command);
    void storePlayingEffects();

    /// Each does nothing out of turn.
    void pause();
    void resume();

    void onDestroy() override;

private:
    void start(const Ref<StartCommand>& command);
    void finish(const Ref<FinishCommand>& command);
    void changeTheme(const Ref<ThemeCommand>& command);
    void switchEffect(const Ref<ThemeAnimationCommand>& command);
    void resetAnimations() { _currentAnimations = {}; }

    RecorderServices _services;
    int _lastKnownTime = 0;
    std::optional<int> _pausedTime; ///< When the pause under way began.
    int _pausedTimeToSubtract = 0;
    bool _isRecording = false;
    std::optional<std::string> _lastTheme;
    std::array<bool, ThemeAnimationCommand::EFFECT_COUNT> _currentAnimations{};
};

} // namespace lunko
