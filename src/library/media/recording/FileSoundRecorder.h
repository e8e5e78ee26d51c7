#pragma once

#include "library/media/recording/FileSound.h"
#include "library/media/recording/MicrophoneProvider.h"
#include "library/util/manager/FileManager.h"
#include "runtime/core/Error.h"

#include <functional>
#include <string_view>

namespace lunko {

/// The microphone has delivered a block of samples.
struct SoundRecorderEvent {
    static constexpr std::string_view MICROPHONE_DATA = "microphoneData";

    std::string_view type = MICROPHONE_DATA;
    int activityLevel = 0; ///< From 0 to 100.
};

/// The recorder has refused a call, and is as it was. The message is one of the codes.
class SoundRecorderError : public Error {
public:
    static constexpr const char* UNHANDLED_PREVIOUS_RECORDING = "UNHANDLED_PREVIOUS_RECORDING";
    static constexpr const char* DISCARD_ATTEMPTED_WHILE_RECORDING = "DISCARD_ATTEMPTED_WHILE_RECORDING";
    static constexpr const char* DISCARD_ATTEMPTED_WHEN_NO_RECORDING = "DISCARD_ATTEMPTED_WHEN_NO_RECORDING";
    static constexpr const char* OPERATION_ATTEMPTED_WHILE_RECORDING = "OPERATION_ATTEMPTED_WHILE_RECORDING";
    static constexpr const char* OPERATION_ATTEMPTED_WHEN_NO_RECORDING = "OPERATION_ATTEMPTED_WHEN_NO_RECORDING";

    explicit SoundRecorderError(const char* code) : Error(code) {}
};

/// Records the microphone into a file (see MicFile.h), one recording at a time: start, pause and resume, stop, fetch
/// the sound, discard. Without a microphone the file stays empty. A disk that refuses to make, write or close the file
/// ends the voice there, and the recording goes on without it, silent from there on; one that refuses to delete the
/// file leaves it. Each only goes to the log.
class IFileSoundRecorder : public virtual Object {
public:
    /// Refused until the previous recording has been discarded.
    virtual void startRecording(const std::string& fileName) = 0;
    virtual void stopRecording() = 0;
    virtual void pauseRecording() = 0;
    /// Refused unless a recording is under way or paused.
    virtual void resumeRecording() = 0;
    virtual void startListening() = 0;
    virtual void stopListening() = 0;
    /// Deletes the file, if there is one. Refused while recording or paused.
    virtual void discardRecording() = 0;
    /// A new sound each time. Refused unless a recording has been stopped.
    virtual Ref<FileSound> getSound() = 0;
};

class FileSoundRecorder final : public IFileSoundRecorder {
public:
    FileSoundRecorder(Ref<IFileManager> fileManager, Ref<IMicrophoneProvider> micProvider);

    void startRecording(const std::string& fileName) override;
    void stopRecording() override;
    void pauseRecording() override;
    void resumeRecording() override;
    void startListening() override;
    void stopListening() override;
    void discardRecording() override;
    Ref<FileSound> getSound() override;

    void setSilenceLevel(double silenceLevel);

    /// While anyone subscribes, the recorder goes on listening through a pause and after a stop.
    Signal<const SoundRecorderEvent&> microphoneData;

private:
    enum class State { Idle, Recording, Paused, Stopped };

    bool isUnderWay() const { return _state == State::Recording || _state == State::Paused; }
    void stopListeningUnlessWatched();
    void onSamples(SampleBlock block);
    /// Does a step on the file. When the disk refuses it, nothing more is written, and only the log hears of it.
    void onDisk(std::string_view warning, const std::function<void()>& step);

    Ref<IFileManager> _fileManager;
    Microphone* _microphone;
    State _state = State::Idle;
    std::string _fileName;
    /// None when the disk refused to make it.
    Ref<IFile> _file;
    /// The disk refused a step, so the file holds the voice up to there, and nothing more is written.
    bool _isCutShort = false;
};

} // namespace lunko
