/*
 * Plays a file by keeping time rather than by pushing frames. `play` makes a Playback, which opens
 * the file, posts its news to the event loop and starts the clock; `picture` then works out the
 * frame for the present position. The position is `_played` plus the time since `_runningSince`,
 * and `run` and `hold` are the pair that start and stop it together with the sound and the end
 * timer.
 */
#include "runtime/video/VideoStream.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/System.h"
#include "runtime/core/Timer.h"
#include "runtime/sound/Mixer.h"
#include "runtime/storage/Storage.h"
#include "runtime/video/MediaDecoder.h"

#include <algorithm>
#include <cmath>

namespace lunko {

/// One file, from `play` to `close`. Its end takes the news that was still on its way along.
class VideoStream::Playback final : public virtual Object {
public:
    Playback(std::string path, Handler<Status, const std::string&> onStatus)
        : _path(std::move(path)), _name(_path.substr(_path.rfind('/') + 1)), _onStatus(std::move(onStatus))
    {}

    void pause()
    {
        _isPaused = true;
        hold();
    }

    std::shared_ptr<const Texture> picture()
    {
        if (!_texture)
            return nullptr;
        const double rate = _reel->source->framesPerSecond();
        // Rounds down to the start of a frame: at 25 frames a second, 1234 ms is frame 30.85, so
        // 30, which begins at 1.2 s. The small addition keeps a position that lies on a frame's
        // start from falling into the frame before through rounding.
        const Seconds frameTime = std::floor(position() / 1000 * rate + 1e-6) / rate;
        // Within one frame the texture stays valid, so it is not decoded again.
        if (std::exchange(_reel->time, frameTime) != frameTime)
            _texture->invalidate();
        return _texture;
    }

private:
    /// Shared with the texture, which a host may keep for longer than the video plays.
    struct Reel {
        std::unique_ptr<VideoSource> source;
        Seconds time = 0;
    };

    void onCreate() override
    {
        try {
            _reel->source = runtime().media().openVideo(_path);
        } catch (const IoError& error) {
            return announce(Status::Failed, error.what());
        }
        // The painter holds the reel and not `this`, since the texture can outlive the playback.
        _texture = std::make_shared<Texture>(_reel->source->size(),
                                             [reel = _reel] { return reel->source->pictureAt(reel->time); });
        runtime().system().observe(ISystem::Activity::Video, _name);
        announce(Status::Opened, _name);
        announce(Status::Started, _name);
        runtime().deactivated.add({this, &Playback::hold});
        runtime().activated.add({this, &Playback::run});
        // Does nothing if the application is in the background; `activated` then starts the clock.
        run();
    }

    void onDestroy() override { hold(); }

    void announce(Status status, const std::string& text)
    {
        runtime().loop().post({this, [this, status, text] { _onStatus(status, text); }});
    }

    Milliseconds duration() const { return _reel->source->duration() * 1000; }

    Milliseconds position() const
    {
        // Reads the source only while running, so pausing is possible even after the file failed
        // to open.
        return _runningSince ? std::min(_played + runtime().now() - *_runningSince, duration()) : _played;
    }

    void run()
    {
        if (_isPaused || _runningSince || !runtime().isActive())
            return;
        _runningSince = runtime().now();
        // Only the part not yet played is left to wait for.
        _end.setDelay(duration() - _played);
        _end.restart();
        if (_reel->source->hasSound())
            _sound = runtime().mixer().play(Sound::fromFile(_path), _played);
    }

    void hold()
    {
        // Must come before the reset, because `position` needs `_runningSince` to count the time
        // just run.
        _played = position();
        _runningSince.reset();
        _end.stop();
        destroyAndReset(_sound);
    }

    void onEnd()
    {
        // Sets `_isPaused` too, or the next activation would start the clock again at the end.
        pause();
        _onStatus(Status::Stopped, _name);
    }

    std::string _path;
    std::string _name;
    Handler<Status, const std::string&> _onStatus;
    std::shared_ptr<Reel> _reel = std::make_shared<Reel>();
    std::shared_ptr<Texture> _texture;
    Ref<SoundChannel> _sound;
    Timer _end{0, 1, {this, &Playback::onEnd}};
    Milliseconds _played = 0;
    std::optional<Milliseconds> _runningSince;
    bool _isPaused = false;
};

void VideoStream::play(std::string_view urlOrPath)
{
    close();
    const Handler<Status, const std::string&> relay(
        this, [this](Status status, const std::string& text) { statusChanged(status, text); });
    _playback = make<Playback>(Storage::nativePathOf(urlOrPath), relay);
}

void VideoStream::pause()
{
    if (_playback)
        _playback->pause();
}

void VideoStream::close()
{
    destroyAndReset(_playback);
}

std::shared_ptr<const Texture> VideoStream::picture() const
{
    return _playback ? _playback->picture() : nullptr;
}

void VideoStream::onDestroy()
{
    close();
}

std::string_view codeOf(VideoStream::Status status)
{
    // In the order of the enumerators, whose values are the indices.
    constexpr std::string_view CODES[] = {"Play.Opened", "Play.Started", "Play.Stopped", "Play.Failed"};
    return CODES[static_cast<int>(status)];
}

} // namespace lunko
