#include "library/media/recording/FileSoundRecorder.h"

#include "library/media/recording/MicFile.h"
#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<FileSoundRecorder>();

} // namespace

FileSoundRecorder::FileSoundRecorder(Ref<IFileManager> fileManager, Ref<IMicrophoneProvider> micProvider)
    : _fileManager(std::move(fileManager)), _microphone(micProvider->defaultMicrophone())
{}

void FileSoundRecorder::startRecording(const std::string& fileName)
{
    if (_state != State::Idle)
        throw SoundRecorderError(SoundRecorderError::UNHANDLED_PREVIOUS_RECORDING);
    _file = _fileManager->createFile(fileName);
    _isCutShort = false;
    _fileName = fileName;
    _state = State::Recording;
    startListening();
}

void FileSoundRecorder::stopRecording()
{
    stopListeningUnlessWatched();
    if (!isUnderWay())
        return;
    _state = State::Stopped;
    _file->close();
}

void FileSoundRecorder::pauseRecording()
{
    stopListeningUnlessWatched();
    if (_state == State::Recording)
        _state = State::Paused;
}

void FileSoundRecorder::resumeRecording()
{
    if (!isUnderWay())
        throw SoundRecorderError(SoundRecorderError::OPERATION_ATTEMPTED_WHEN_NO_RECORDING);
    _state = State::Recording;
    startListening();
}

void FileSoundRecorder::startListening()
{
    if (_microphone && !_microphone->hasListener(this))
        _microphone->addListener({this, &FileSoundRecorder::onSamples});
}

void FileSoundRecorder::stopListening()
{
    if (_microphone)
        _microphone->removeListener(this);
}

void FileSoundRecorder::discardRecording()
{
    if (isUnderWay())
        throw SoundRecorderError(SoundRecorderError::DISCARD_ATTEMPTED_WHILE_RECORDING);
    _state = State::Idle;
    const Ref<IFile> file = std::exchange(_file, nullptr);
    if (!file)
        return;
    try {
        file->deleteFile();
    } catch (const IoError& error) {
        // The next recording empties the file anyway.
        LOGGER.warning("The last recording stays on the disk. {0}", error.what());
    }
}

Ref<FileSound> FileSoundRecorder::getSound()
{
    if (isUnderWay())
        throw SoundRecorderError(SoundRecorderError::OPERATION_ATTEMPTED_WHILE_RECORDING);
    if (_state == State::Idle)
        throw SoundRecorderError(SoundRecorderError::OPERATION_ATTEMPTED_WHEN_NO_RECORDING);
    const Ref<FileSound> sound = make<FileSound>();
    sound->loadMicFile(_fileManager->openForRead(_fileName));
    return sound;
}

void FileSoundRecorder::setSilenceLevel(double silenceLevel)
{
    if (_microphone)
        _microphone->setSilenceLevel(silenceLevel);
}

void FileSoundRecorder::stopListeningUnlessWatched()
{
    if (!microphoneData.hasListeners())
        stopListening();
}

void FileSoundRecorder::onSamples(SampleBlock block)
{
    microphoneData({.activityLevel = _microphone->activityLevel()});
    if (_state != State::Recording || _isCutShort)
        return;
    try {
        _file->writeBytes(micfile::encode(block));
    } catch (const IoError& error) {
        // A full disk ends the voice where it stands, and the recording goes on without it.
        _isCutShort = true;
        LOGGER.warning("The recording is cut short. {0}", error.what());
    }
}

} // namespace lunko
