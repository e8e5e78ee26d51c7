#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace lunko::host {

/// Owns a file descriptor, or none.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int value) : _value(value) {}
    Descriptor(Descriptor&& other) noexcept : _value(std::exchange(other._value, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int get() const { return _value; }
    explicit operator bool() const { return _value >= 0; }

private:
    int _value = -1;
};

/// "<what>: <the system's text for errno>".
std::string describeLastError(std::string_view what);

} // namespace lunko::host
