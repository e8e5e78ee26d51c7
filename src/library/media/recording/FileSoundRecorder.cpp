/*
 * Moves a recording from Idle to Recording, to and fro with Paused, then to Stopped, and back to
 * Idle when it is discarded. Blocks from the microphone arrive in onSamples, which tells the
 * subscribers and then appends the encoded samples to the file. Making, writing and closing the
 * file go through onDisk, so that an IoError there marks the voice as cut short without disturbing
 * the state. Listening is separate from recording: it can begin before a recording and outlast it.
 */
#include "library/media/recording/FileSoundRecorder.h"

#include "library/media/recording/MicFile.h"
#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<FileSoundRecorder>();

} // namespace

// The microphone may be null, so each method that can run without one checks for it. onSamples
// does not, because it runs as the microphone's own listener.
FileSoundRecorder::FileSoundRecorder(Ref<IFileManager> fileManager, Ref<IMicrophoneProvider> micProvider)
    : _fileManager(std::move(fileManager)), _microphone(micProvider->defaultMicrophone())
{}

void FileSoundRecorder::startRecording(const std::string& fileName)
{
    if (_state != State::Idle)
        throw SoundRecorderError(SoundRecorderError::UNHANDLED_PREVIOUS_RECORDING);
    // A name that would leave the storage is refused; only what the disk refuses is passed over.
    _fileManager->resolvePath(fileName).nativePath();
    // Reset before the file is made, because a failure there sets it again. While recording, a
    // null _file goes with this flag set, which keeps onSamples from writing through it.
    _isCutShort = false;
    onDisk("The recording goes on without a voice.", [&] { _file = _fileManager->createFile(fileName); });
    _fileName = fileName;
    _state = State::Recording;
    startListening();
}

void FileSoundRecorder::stopRecording()
{
    // Comes before the state check, so that listening begun without a recording ends here too.
    stopListeningUnlessWatched();
    if (!isUnderWay())
        return;
    // Set before closing, so that a failed close still leaves a stopped recording that can be
    // fetched or discarded.
    _state = State::Stopped;
    if (_file)
        onDisk("The end of the voice may be lost.", [&] { _file->close(); });
}

void FileSoundRecorder::pauseRecording()
{
    // The file stays open for resumeRecording to append to. Blocks that still arrive reach the
    // subscribers but not the file.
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
    // A watched recorder has kept listening through a pause, so it may already be registered when
    // it resumes.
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
    // Taken out of the member first, so that a failed deletion still leaves the recorder idle,
    // holding no file and ready for the next start.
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
    // Without a file of its own, the recording is silent: what may lie under its name is an earlier one.
    if (_file)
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
    // Subscribers are told first, and the state is read afterwards: a handler that pauses or stops
    // the recording keeps this very block out of the file.
    microphoneData({.activityLevel = _microphone->activityLevel()});
    if (_state == State::Recording && !_isCutShort)
        onDisk("The recording is cut short.", [&] { _file->writeBytes(micfile::encode(block)); });
}

void FileSoundRecorder::onDisk(std::string_view warning, const std::function<void()>& step)
{
    // Only IoError is caught; any other exception from the step reaches the caller.
    try {
        step();
    } catch (const IoError& error) {
        // A disk that is full or read-only ends the voice where it stands, and the recording goes on without it.
        _isCutShort = true;
        LOGGER.warning("{0} {1}", warning, error.what());
    }
}

} // namespace lunko
