/*
 * Tells the injector which class stands behind each microphone, recording and video interface, so
 * an implementation is swapped here and not at its users. The microphone provider and the Android
 * video player go through `bindShared`, the others through plain `bind`.
 */
#include "library/media/MediaModule.h"

#include "library/dependencies/video/AndroidVideoPlayer.h"
#include "library/dependencies/video/StreamVideo.h"
#include "library/dependencies/video/StreamVideoPlayerProvider.h"
#include "library/media/recording/FileSoundRecorder.h"
#include "library/media/recording/MicrophoneChecker.h"

namespace lunko {

void MediaModule::configure(Injector& injector) const
{
    injector.bindShared<IMicrophoneProvider, MicrophoneProvider>();
    injector.bind<IMicrophoneChecker, MicrophoneChecker>();
    injector.bind<IFileSoundRecorder, FileSoundRecorder>();

    injector.bindShared<IAndroidVideoPlayer, AndroidVideoPlayer>();
    injector.bind<IStreamVideo, StreamVideo>();
    injector.bind<IStreamVideoPlayerProvider, StreamVideoPlayerProvider>();
}

} // namespace lunko
