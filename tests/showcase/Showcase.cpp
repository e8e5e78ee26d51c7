/*
 * Carries out one-line commands that exercise the runtime and answers on the console. onCreate
 * hooks up the listeners and starts the renderer. From then on obey picks a method by the line's
 * first word and hands it the rest as a stream, while onFrame moves the world clock and watches
 * the text input. Much of the outcome comes later through callbacks, so the objects these need are
 * kept in fields.
 */
#include "showcase/Showcase.h"

#include "runtime/Runtime.h"
#include "runtime/armature/WorldClock.h"
#include "runtime/core/Error.h"
#include "runtime/core/System.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/Microphone.h"
#include "runtime/sound/Mixer.h"
#include "runtime/text/TextField.h"
#include "showcase/Tone.h"

#include <fmt/format.h>

#include <sstream>

namespace lunko::testing {

namespace {

constexpr double DESIGN_WIDTH = 2048;

template <class... Values>
void say(fmt::format_string<Values...> format, Values&&... values)
{
    runtime().writeConsole(fmt::format(format, std::forward<Values>(values)...));
}

template <class T>
T next(std::istream& arguments)
{
    // A missing word leaves this at its empty value, such as 0. The stream then stays failed, so
    // the reads after it give empty values too.
    T value{};
    arguments >> value;
    return value;
}

void reportTouches(DisplayObject& object, const std::string& name)
{
    object.touched.add({&object, [name](TouchEvent& touch) {
                            // Indexed by the phase's number, so the order must be that of
                            // TouchPhase.
                            constexpr const char* PHASES[] = {"began", "moved", "ended"};
                            say("{} {} {:.0f},{:.0f}", name, PHASES[int(touch.phase)], touch.position.x,
                                touch.position.y);
                        }});
}

/// Opaque, with every other column black when it is striped.
std::shared_ptr<const Bitmap> paintSquare(int side, Color color, bool isStriped)
{
    auto bitmap = std::make_shared<Bitmap>(Size{side, side});
    for (std::size_t i = 0; i < bitmap->pixels.size(); ++i) {
        // i / 4 numbers the pixels through all rows, so the stripes stand upright only when side
        // is even, as 512 is.
        const Color shown = isStriped && i / 4 % 2 ? 0 : color;
        // The bytes are red, green, blue and alpha: for 0xFF8040 the shifts 16, 8 and 0 give FF,
        // 80 and 40.
        bitmap->pixels[i] = i % 4 == 3 ? 255 : std::uint8_t(shown >> (16 - i % 4 * 8));
    }
    return bitmap;
}

} // namespace

void Showcase::onCreate()
{
    Renderer& renderer = runtime().renderer();
    // The listeners are added before the start below, so that they also hear the first context and
    // the first frame.
    renderer.enterFrame.add({this, &Showcase::onFrame});
    renderer.contextCreated.add({this, &Showcase::onContextCreated});
    runtime().stage().resized.add({this, [this] { obey("status"); }});
    runtime().deactivated.add({this, [] { say("in the background"); }});
    runtime().system().setKeepAwake(true);
    renderer.start();
}

void Showcase::obey(const std::string& line)
{
    static const std::map<std::string, void (Showcase::*)(std::istream&)> COMMANDS{
        {"town", &Showcase::showTown},       {"pose", &Showcase::showPose},        {"quad", &Showcase::addQuad},
        {"texture", &Showcase::showTexture}, {"forget", &Showcase::forgetTexture}, {"input", &Showcase::addInput},
        {"tone", &Showcase::playTone},       {"listen", &Showcase::listen},        {"video", &Showcase::playVideo},
        {"web", &Showcase::openPage},        {"call", &Showcase::callPage},        {"closeweb", &Showcase::closePage},
        {"hideweb", &Showcase::hidePage},    {"showweb", &Showcase::showPage},     {"browse", &Showcase::browse},
        {"status", &Showcase::reportStatus}, {"thrifty", &Showcase::beThrifty},    {"exit", &Showcase::exit},
        {"unlisten", &Showcase::unlisten}};
    std::istringstream words(line);
    (this->*COMMANDS.at(next<std::string>(words)))(words);
    // An unknown command makes at throw, so it is not echoed. A town, a pose or a tone may still
    // be under way here, as these finish in callbacks.
    say("done: {}", line);
}

void Showcase::showTown(std::istream&)
{
    _factory = make<ArmatureFactory>();
    // Being on the world clock is what makes the town move, as onFrame advances that clock.
    _factory->parse("cast/Showcase", {this, [this] { runtime().worldClock().add(addTown()); }});
}

void Showcase::showPose(std::istream& arguments)
{
    _factory = make<ArmatureFactory>();
    // The time is read now, because the stream belongs to obey and may be gone when parsing ends.
    // This town stays off the world clock, so it holds the pose it is advanced to.
    _factory->parse("cast/Showcase", {this, [this, time = next<Seconds>(arguments)] {
                                          addTown()->advanceTime(time);
                                          addTestCard();
                                      }});
}

Ref<Armature> Showcase::addTown()
{
    const Ref<Armature> town = runtime().stage().displayList().addChild(_factory->buildArmature("showcase"));
    // A stage 1024 wide gives a scale of 0.5. It is set before the button is measured, so that the
    // printed point is where the button really stands.
    town->setScale(runtime().stage().size().width / DESIGN_WIDTH);
    reportTouches(*town->bone("button"), "button");
    const Point middle = town->bone("button")->stageBounds().center();
    say("the button is at {:.0f} {:.0f}", middle.x, middle.y);
    return town;
}

void Showcase::addTestCard()
{
    Sprite& list = runtime().stage().displayList();
    const auto stripes = std::make_shared<Texture>(
        Size{512, 512}, [] { return paintSquare(512, WHITE, true); }, Texture::Filter::Mipmapped);
    // Without mipmaps the stripes beat against the pixels, where they should be an even tint.
    const Ref<Image> shrunk = list.addChild(make<Image>(Drawing::of(stripes)));
    // About 3.3 columns now fall on each unit of width, as 512 shrinks to 154.
    shrunk->setScale(0.3);
    shrunk->setColor(0xFF8040);

    const Ref<Quad> glass = list.addChild(make<Quad>(200, 120, 0x2040FF));
    glass->setPosition(220, 10);
    glass->setRotation(20);
    glass->setAlpha(0.5);

    runtime()
        .stage()
        .overlay()
        .addChild(make<TextField>(600, 60, "Hello, LunkoTown!", TextFormat{.size = 48}))
        ->setX(420);
}

void Showcase::addQuad(std::istream& arguments)
{
    const auto name = next<std::string>(arguments);
    Stage& stage = runtime().stage();
    Sprite& layer = next<std::string>(arguments) == "overlay" ? stage.overlay() : stage.displayList();
    Rect area;
    // The coordinates are read as decimal numbers before std::hex switches the stream over for the
    // colour.
    arguments >> area.x >> area.y >> area.width >> area.height >> std::hex;
    const Ref<Quad> quad = layer.addChild(make<Quad>(area.width, area.height, next<Color>(arguments)));
    quad->setPosition(area.x, area.y);
    quad->setUsesHandCursor(next<std::string>(arguments) == "hand");
    reportTouches(*quad, name);
}

void Showcase::showTexture(std::istream& arguments)
{
    const auto name = next<std::string>(arguments);
    const auto side = next<int>(arguments);
    const auto paint = [name, side] {
        say("painting {}", name);
        // A side below 2 is the way to ask for a painting that fails.
        return side > 1 ? paintSquare(side, 0x00FF00, false) : throw Error("damaged pixels");
    };
    // The others leave the screen but stay in the map, which keeps their textures. A name that is
    // already known is shown again as it was, and its new side is ignored.
    for (const auto& [otherName, picture] : _pictures)
        picture->removeFromParent();
    Ref<Image>& picture = _pictures[name];
    if (!picture)
        picture = make<Image>(Drawing::of(std::make_shared<Texture>(Size{side, side}, paint)));
    runtime().stage().displayList().addChild(picture);
}

void Showcase::forgetTexture(std::istream& arguments)
{
    if (const auto picture = _pictures.find(next<std::string>(arguments)); picture != _pictures.end()) {
        picture->second->removeFromParent();
        _pictures.erase(picture);
    }
}

void Showcase::addInput(std::istream&)
{
    // onFrame watches the latest input alone; an earlier one stays on the screen unwatched.
    _input = runtime().stage().displayList().addChild(make<TextInput>(600, 60, TextFormat{.size = 40, .color = WHITE}));
}

void Showcase::playTone(std::istream& arguments)
{
    // Read in a statement of its own, since two calls of next in one argument list could run in
    // either order.
    const auto hertz = next<double>(arguments);
    const Ref<SoundChannel> channel = runtime().mixer().play(make<Tone>(hertz, next<Seconds>(arguments)));
    channel->completed.add({this, [start = runtime().now()] { say("the tone took {:.0f}", runtime().now() - start); }});
}

void Showcase::listen(std::istream& arguments)
{
    Microphone* microphone = runtime().microphone();
    if (!microphone)
        return say("there is no microphone");
    // The Owner's address is the key for removal, and a list keeps it fixed as more are added.
    // With an Owner each, one listening can end without the others.
    const Owner* listening = &_listenings.emplace_back();
    microphone->addListener({listening, [listening, microphone, hertz = next<double>(arguments)](SampleBlock samples) {
                                 if (!Tone::isIn(samples, hertz))
                                     return;
                                 microphone->removeListener(listening);
                                 say("heard {}", hertz);
                             }});
}

void Showcase::unlisten(std::istream&)
{
    // Without a microphone the list is empty, as listen returns before it adds to it, so no null
    // pointer is used. Listeners must go before the Owners that identify them.
    for (const Owner& listening : _listenings)
        runtime().microphone()->removeListener(&listening);
    _listenings.clear();
}

void Showcase::playVideo(std::istream& arguments)
{
    _video = runtime().extensions().createContext("com.orvix.videoplayer");
    _video->status.add({this, [](const std::string& code, const std::string& level) { say("{} {}", code, level); }});
    _video->call("play", {next<std::string>(arguments)});
}

void Showcase::openPage(std::istream& arguments)
{
    // The view and its listeners are made once and serve later pages too, until closePage empties
    // _web.
    if (!_web) {
        _web = runtime().web().createWebView();
        _web->loaded.add({this, [] { say("page loaded"); }});
        _web->failed.add({this, [](int number, const std::string& text) { say("page failed {} {}", number, text); }});
        _web->pageEvent.add(
            {this, [](const std::string& name, const std::string& text) { say("page {}={}", name, text); }});
        _web->setViewport({100, 100, 600, 400});
        _web->setVisible(true);
    }
    _web->load(next<std::string>(arguments));
}

void Showcase::callPage(std::istream& arguments)
{
    const auto function = next<std::string>(arguments);
    std::string jsonArguments;
    // For "call add [1, 2]" the function is add and the rest, inner spaces included, is "[1, 2]".
    std::getline(arguments >> std::ws, jsonArguments);
    _web->call(function, jsonArguments);
}

void Showcase::browse(std::istream& arguments)
{
    runtime().system().openInBrowser(next<std::string>(arguments));
}

void Showcase::reportStatus(std::istream&)
{
    const Size size = runtime().stage().size();
    say("size {}x{}", size.width, size.height);
    say("frames {}", _frameCount);
}

void Showcase::exit(std::istream& arguments)
{
    runtime().system().exit(next<int>(arguments));
}

void Showcase::onFrame(Seconds elapsed)
{
    ++_frameCount;
    runtime().worldClock().advanceTime(elapsed);
    // exchange stores the new text and returns the old. Going from "a" to "ab" compares these two
    // and reports "ab" once; the next frame finds them equal.
    if (_input && std::exchange(_typed, _input->text()) != _input->text())
        say("typed [{}]", _typed);
}

void Showcase::beThrifty(std::istream&)
{
    runtime().deactivated.add({this, &Showcase::giveUpContext});
    runtime().activated.add({this, [] { runtime().renderer().start(); }});
}

void Showcase::giveUpContext()
{
    // The frame has to be captured before the context is disposed of, and printed before it is
    // moved into the texture. Its first four bytes are one pixel, so opaque green prints as
    // 00FF00FF.
    Bitmap frame = runtime().renderer().capture();
    say("captured {:02X} at the top left", fmt::join(std::span(frame.pixels).first(4), ""));
    _cover =
        runtime().stage().overlay().addChild(make<Image>(Drawing::of(std::make_shared<Texture>(std::move(frame)))));
    runtime().renderer().disposeContext();
}

void Showcase::onContextCreated()
{
    // The cover stays until there is a context again to draw what lies beneath it. When the first
    // context arrives there is no cover yet, and _cover is still empty.
    destroyAndReset(_cover);
    say("context created");
}

} // namespace lunko::testing
