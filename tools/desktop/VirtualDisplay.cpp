/*
 * Starts an Xvfb server under a display number that the server picks, then acts on it from
 * outside. The constructor must learn that number first, since each xdotool call reaches the
 * server through DISPLAY. Screenshots do not pass through X: they are decoded from the file in
 * which the server keeps its screen.
 */
#include "tools/desktop/VirtualDisplay.h"

#include "tools/common/Files.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <cstring>

namespace lunko::tools {

namespace {

/// The server keeps its screen in a file: a header of big-endian words, a colour table, then rows of B, G, R and a gap.
enum HeaderWord { HEADER_BYTES = 0, WIDTH = 4, HEIGHT = 5, ROW_BYTES = 12, COLOR_COUNT = 19 };
constexpr std::size_t COLOR_BYTES = 12;

std::vector<std::string> serverCommand(const VirtualDisplay::Options& options, const TemporaryFolder& folder)
{
    const std::string screen = fmt::format("{}x{}x24", options.size.width, options.size.height);
    std::vector<std::string> command{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-dpi", "96"};
    command.insert(command.end(), {"-screen", "0", screen, "-fbdir", folder.path()});
    if (!options.showsCursor)
        command.emplace_back("-nocursor");
    return command;
}

} // namespace

// The folder is declared before the server, so it exists when the command names it and outlives
// the process that writes there.
VirtualDisplay::VirtualDisplay(const Options& options) : _server(serverCommand(options, _folder))
{
    const std::optional<std::string> number = _server.waitForLine("");
    if (!number)
        throw std::runtime_error("Xvfb did not start: " + _server.errors());
    _name = ':' + *number;
}

Bitmap VirtualDisplay::screenshot() const
{
    const std::string file = readFile(_folder / "Xvfb_screen0");
    // Word 4, the width, comes from bytes 16 to 19 and is turned from big-endian to the host's
    // order.
    const auto header = [&](HeaderWord index) {
        std::uint32_t word = 0;
        std::memcpy(&word, file.data() + index * sizeof word, sizeof word);
        return int(ntohl(word));
    };

    Bitmap bitmap({header(WIDTH), header(HEIGHT)});
    const char* row = file.data() + header(HEADER_BYTES) + header(COLOR_COUNT) * COLOR_BYTES;
    std::uint8_t* to = bitmap.pixels.data();
    // Rows start ROW_BYTES apart, which may be more than the 4 bytes a pixel that are read, so the
    // step must not come from the width.
    for (int y = 0; y < bitmap.size.height; ++y, row += header(ROW_BYTES))
        for (const char* from = row; from < row + 4 * bitmap.size.width; from += 4)
            for (const char channel : {from[2], from[1], from[0], '\xFF'})
                *to++ = std::uint8_t(channel);
    return bitmap;
}

void VirtualDisplay::moveMouse(Point position) const
{
    xdotool({"mousemove", std::to_string(int(position.x)), std::to_string(int(position.y))});
}

void VirtualDisplay::click(Point position) const
{
    moveMouse(position);
    xdotool({"click", "1"});
}

std::optional<std::string> VirtualDisplay::findWindow(const std::string& title) const
{
    // A search that finds nothing ends in failure, on which run() would throw; waiting for a line
    // gives none instead. The anchors keep a title from matching as part of a longer one.
    return ChildProcess({"xdotool", "search", "--onlyvisible", "--name", '^' + title + '$'}, {{"DISPLAY", _name}})
        .waitForLine("");
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    return ChildProcess::run(arguments, {{"DISPLAY", _name}, {"LC_ALL", "C.UTF-8"}});
}

} // namespace lunko::tools
