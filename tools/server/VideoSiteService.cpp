/*
 * Serves a small video site made of one HTML player and two scripts. `respondWithPlayer` joins one
 * script to the shared page: the embed page starts the video named in its own path, while the
 * apiplayer page waits for its functions to be called. In both, `loadVideoById` points the video
 * element at /video-site/videos/, so the browser comes back to the last route here, which streams
 * the file. A watch address redirects to the embed page.
 */
#include "tools/server/FileResponse.h"
#include "tools/server/Server.h"

namespace lunko::tools {
namespace {

/// The player of both pages. A touch pauses it and starts it again; while it rests it shows a big play button.
constexpr const char* PLAYER = R"html(<!DOCTYPE html>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Player</title>
<link rel="icon" href="data:,">
<style>
    html, body { margin: 0; height: 100%; overflow: hidden; background: #1B1730; user-select: none }
    video { display: block; width: 100%; height: 100% }
    svg { display: none; position: absolute; inset: 0; margin: auto; height: 34% }
    .resting svg { display: block }
</style>
<body>
<video playsinline></video>
<svg viewBox="-50 -50 100 100">
    <circle r="46" fill="#F25C54" stroke="#FFF" stroke-width="7"/>
    <path d="M-11 -19 L21 0 L-11 19 Z" fill="#FFF" stroke="#FFF" stroke-width="8" stroke-linejoin="round"/>
</svg>
<script>
    const video = document.querySelector('video')
    const showRest = () => document.body.classList.toggle('resting', video.paused && video.hasAttribute('src'))
    video.onplay = video.onpause = video.onemptied = showRest
    document.onclick = () => video.paused ? playVideo() : pauseVideo()
    // The browser may pause a video by itself, as while the page or only its window is hidden, and a connection can
    // stall without failing. A video that was asked to play is played again once the page shows, and looked after once
    // a second: played again when paused, and loaded afresh from where it stood when it has neither played nor loaded
    // for a while.
    const STALL_SECONDS = 5
    let isWanted = false
    let lastState = ''
    let stillFor = 0
    function resumeWantedVideo() {
        if (isWanted && video.paused && !video.ended && !document.hidden)
            playVideo()
    }
    document.onvisibilitychange = resumeWantedVideo
    setInterval(() => {
        resumeWantedVideo()
        const buffered = video.buffered.length ? video.buffered.end(video.buffered.length - 1) : 0
        const state = `${video.currentSrc} ${video.currentTime} ${video.readyState} ${buffered}`
        const isStill = isWanted && !video.paused && !video.ended && state === lastState
        lastState = state
        stillFor = isStill ? stillFor + 1 : 0
        if (stillFor < STALL_SECONDS)
            return
        stillFor = 0
        const position = video.currentTime
        video.load()
        video.currentTime = position
        playVideo()
    }, 1000)

    function loadVideoById(id) {
        video.src = `/video-site/videos/${encodeURIComponent(id)}.mp4`
        playVideo()
    }
    function playVideo() {
        isWanted = true
        if (video.hasAttribute('src'))
            video.play().catch(showRest)
    }
    function pauseVideo() {
        isWanted = false
        video.pause()
    }
    function stopVideo() {
        isWanted = false
        video.removeAttribute('src')
        video.load()
    }
</script>
)html";

// Takes the id from the last piece of the path: /video-site/embed/doctor_1 loads
// /video-site/videos/doctor_1.mp4. If the browser refuses to start a video without a touch,
// `play()` rejects and the page shows its play button instead.
constexpr const char* EMBED_SCRIPT = R"html(<script>
    loadVideoById(location.pathname.split('/').pop())
</script>)html";

// `setSize` takes device pixels, while CSS has its own: a width of 640 at a ratio of 2 becomes
// 320px. Events go to the console as "lunko:", the event's name, a colon and its detail. The ready
// line comes last, when the functions and the error handler are in place.
constexpr const char* PLAYER_API_SCRIPT = R"html(<script>
    function setSize(width, height) {
        video.style.width = `${width / devicePixelRatio}px`
        video.style.height = `${height / devicePixelRatio}px`
    }
    video.onerror = () => console.log(`lunko:onError:${video.error.code} ${video.error.message}`)
    console.log('lunko:onReady:')
</script>)html";

// The page leaves its body open, which HTML allows, so the script lands inside it. It must follow
// the page, since it uses the `video` constant and the functions defined there.
void respondWithPlayer(const char* script, httplib::Response& response)
{
    response.set_content(std::string(PLAYER) + script, "text/html; charset=utf-8");
}

} // namespace

/// The video site: a page for each video of the content's videos folder, and the player that an application drives.
void addVideoSiteService(Server& server)
{
    // The handlers outlive this call, so each that needs the folder holds its own copy.
    const std::filesystem::path videos = server.root() / "videos";
    // The pattern allows no dot or slash, so the id stays a plain name within the folder. The
    // check for the file makes an unknown video a 404 rather than a player with nothing to play.
    server.route("GET", "/video-site/embed/([\\w-]+)", [videos](auto& request, auto& response) {
        if (exists(videos / (request.matches.str(1) + ".mp4")))
            respondWithPlayer(EMBED_SCRIPT, response);
        else
            response.status = 404;
    });
    server.route("GET", "/video-site/watch", [](auto& request, auto& response) {
        const std::string id = request.get_param_value("v");
        // The id goes into a redirect, so the whole of it must be word characters or hyphens; a
        // missing one fails too. Whether the video exists is left to the embed page: v=doctor_1
        // leads to /video-site/embed/doctor_1.
        if (std::regex_match(id, std::regex("[\\w-]+")))
            response.set_redirect("/video-site/embed/" + id);
        else
            response.status = 404;
    });
    // Nothing is checked here, since the request names no video yet.
    server.route("GET", "/video-site/apiplayer",
                 [](auto&, auto& response) { respondWithPlayer(PLAYER_API_SCRIPT, response); });
    // The pattern takes any path, and `respondWithFile` refuses those that leave the folder. Its
    // support for ranges lets the browser seek without loading the whole video.
    server.route("GET", "/video-site/videos/(.*)", [videos](auto& request, auto& response) {
        respondWithFile(videos, request.matches[1], request, response);
    });
}

} // namespace lunko::tools
