/*
 * Writes finger positions as TUIO messages, in the binary form of OSC, and sends them over UDP to
 * a port on this machine. The constructor picks the port, environment() tells the program's Qt
 * plugin to listen there, and hold() sends the whole set of fingers as one bundle.
 */
#include "TouchScreen.h"

#include <arpa/inet.h>

#include <bit>
#include <stdexcept>

namespace lunko::testing {

namespace {

std::string word(std::uint32_t value)
{
    // OSC puts the highest byte first, so 1 becomes the bytes 0, 0, 0, 1.
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string real(double value)
{
    return word(std::bit_cast<std::uint32_t>(float(value)));
}

std::string text(const std::string& value)
{
    // At least one zero must end the string: "set" gains one, "fseq" gains four.
    return value + std::string(4 - value.size() % 4, '\0');
}

std::string message(const std::string& command, const std::string& types, const std::string& values)
{
    const std::string body = text("/tuio/2Dcur") + text(",s" + types) + text(command) + values;
    return word(body.size()) + body;
}

sockaddr_in loopback(int port)
{
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
}

host::Descriptor datagramSocket()
{
    return host::Descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
}

int findFreePort()
{
    const host::Descriptor probe = datagramSocket();
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    // Port 0 lets the system choose, and getsockname reads its choice.
    if (bind(probe.get(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(probe.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free port for the touch screen");
    return ntohs(address.sin_port);
}

} // namespace

TouchScreen::TouchScreen(Size size) : _size(size), _socket(datagramSocket()), _port(findFreePort()) {}

tools::Environment TouchScreen::environment() const
{
    return {{"QT_QPA_GENERIC_PLUGINS", "TuioTouch:udp=" + std::to_string(_port)},
            {"QT_TUIOTOUCH_DELIVER_WITHOUT_FOCUS", "1"}};
}

void TouchScreen::hold(const std::map<int, Point>& fingers)
{
    std::string ids;
    std::string places;
    for (const auto& [id, position] : fingers) {
        ids += word(id);
        // Positions are fractions of the window: x 320 of 1280 is sent as 0.25. Speeds and
        // acceleration stay zero.
        places += message("set", "ifffff",
                          word(id) + real(position.x / _size.width) + real(position.y / _size.height) + real(0) +
                              real(0) + real(0));
    }
    const std::string atOnce = word(0) + word(1);
    // A finger missing from "alive" counts as lifted, so an empty map lifts them all.
    const std::string bundle = text("#bundle") + atOnce + message("alive", std::string(fingers.size(), 'i'), ids) +
                               places + message("fseq", "i", word(++_frame));
    const sockaddr_in address = loopback(_port);
    sendto(_socket.get(), bundle.data(), bundle.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

} // namespace lunko::testing
