/*
 * Carries out one text command on the driver and wraps the outcome in one line of JSON. A Command
 * looks up the first word, reads its arguments, then acts, adding fields to the answer that it
 * shares with LineProtocol::answer(). Failures travel as exceptions and become the answer's error.
 * The time and the new events are added last, whether the command succeeded or not.
 */
#include "tools/drive/LineProtocol.h"

#include "tools/drive/Words.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace lunko::tools {
namespace {

using Json = nlohmann::ordered_json;

constexpr Milliseconds LONGEST_WAIT = 2147483647;

/// One line being carried out. Each command reads all of its words before it does anything.
class Command {
public:
    Command(Driver& driver, std::string_view line, Json& answer)
        : _driver(driver), _host(driver.host()), _words(line), _answer(answer)
    {}

    void run()
    {
        static const std::map<std::string, void (Command::*)()> COMMANDS = {
            {"wait", &Command::wait},
            {"until", &Command::until},
            {"tap", &Command::tap},
            {"touch", &Command::touch},
            {"type", &Command::type},
            {"place", &Command::moveFigure<&Driver::place>},
            {"lift", &Command::moveFigure<&Driver::lift>},
            {"press", &Command::press},
            {"line", &Command::line},
            {"board", &Command::board},
            {"background", &Command::setActive<false>},
            {"foreground", &Command::setActive<true>},
            {"scene", &Command::describeScene},
            {"shot", &Command::shot},
            {"stats", &Command::stats},
        };
        const std::string name = _words.next("the command");
        const auto command = COMMANDS.find(name);
        if (command == COMMANDS.end())
            throw DriverError(fmt::format("there is no command \"{}\"", name));
        (this->*command->second)();
    }

private:
    Milliseconds nextDuration()
    {
        // A fraction such as 12.5 is accepted; infinity and NaN are already refused by
        // nextNumber().
        const Milliseconds duration = _words.nextNumber("MS");
        if (duration < 0 || duration > LONGEST_WAIT)
            throw DriverError(fmt::format("MS must be from 0 to {:.0f}", LONGEST_WAIT));
        return duration;
    }

    void wait()
    {
        const Milliseconds duration = nextDuration();
        // Checked before waiting, so "wait 100 200" fails without moving the clock.
        _words.end();
        _host.wait(duration);
    }

    void until()
    {
        const Milliseconds limit = nextDuration();
        const std::string text = _words.rest("TEXT");
        if (!_host.until(limit, text))
            throw DriverError(fmt::format("no event held \"{}\" within {:.0f} ms", text, limit));
    }

    // The path is the whole rest of the line, so a bone's name may hold blanks here; type() has to
    // stop at the first one.
    void tap() { _driver.tap(_words.rest("BONE")); }

    void touch()
    {
        // Braces fix the order of the two calls, X before Y; as arguments in parentheses they
        // could run in either order.
        const Point point{_words.nextNumber("X"), _words.nextNumber("Y")};
        _words.end();
        _driver.touch(point);
    }

    void type()
    {
        const std::string bone = _words.next("BONE");
        // One blank after the bone is dropped and the rest kept, so a second blank is typed as
        // part of the text. No text at all empties the input.
        _driver.type(bone, _words.verbatimRest());
    }

    template <auto move>
    void moveFigure()
    {
        const std::string figure = _words.next("FIGURE");
        const std::string location = _words.next("LOCATION");
        _words.end();
        (_driver.*move)(figure, location);
    }

    void press()
    {
        _words.end();
        _driver.press();
    }

    void line() { _driver.sendLine(_words.verbatimRest()); }

    void board()
    {
        const std::string power = _words.rest("on or off");
        if (power != "on" && power != "off")
            throw DriverError(fmt::format("the board is on or off, not \"{}\"", power));
        _driver.setBoardOn(power == "on");
    }

    template <bool IS_ACTIVE>
    void setActive()
    {
        _words.end();
        _host.setActive(IS_ACTIVE);
    }

    void describeScene()
    {
        _words.end();
        const auto tenths = [](double value) { return std::round(value * 10) / 10; };
        Json armatures = Json::array();
        for (const scene::SeenArmature& each : scene::armatures()) {
            const auto [x, y, width, height] = each.bounds;
            // Pairs that begin with a string become the members of an object, while the four
            // numbers of the bounds stay an array.
            armatures.push_back({{"name", each.name},
                                 {"animation", each.animation},
                                 {"playing", each.isPlaying},
                                 {"bounds", {tenths(x), tenths(y), tenths(width), tenths(height)}}});
        }
        _answer["armatures"] = std::move(armatures);
        _answer["texts"] = scene::texts();
    }

    void shot() { _host.saveScreenshot(_words.rest("FILE")); }

    void stats()
    {
        _words.end();
        const Driver::Stats stats = _driver.stats();
        _answer["objects"] = stats.objects;
        _answer["textureBytes"] = stats.textureBytes;
    }

    Driver& _driver;
    host::HeadlessHost& _host;
    Words _words;
    Json& _answer;
};

Json toJson(std::span<const host::RecordedEvent> events)
{
    Json list = Json::array();
    for (const host::RecordedEvent& event : events)
        list.push_back({{"t", std::llround(event.time)}, {"kind", event.kindName()}, {"text", event.text}});
    return list;
}

} // namespace

std::string LineProtocol::answer(std::string_view line)
{
    // A line that ends in CR LF still has its CR after getline, and it would count as part of the
    // last word.
    if (line.ends_with('\r'))
        line.remove_suffix(1);

    Json answer = {{"ok", true}};
    try {
        Command(_driver, line, answer).run();
    } catch (const std::exception& error) {
        // Replaces the whole answer, so no field that the command had set is left beside the
        // error.
        answer = {{"ok", false}, {"error", error.what()}};
    }

    const std::span events = _driver.host().events().all();
    answer["now"] = std::llround(_driver.host().now());
    // With 5 events told and 8 recorded, exchange() gives 5 and stores 8, so the answer holds the
    // last three. The first answer also holds what was recorded before any command.
    answer["events"] = toJson(events.subspan(std::exchange(_toldEventCount, events.size())));
    // No indent keeps the answer on one line. Invalid UTF-8, which a quoted command can bring in,
    // is replaced, as the default handler would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace lunko::tools
