#pragma once

#include "runtime/display/Geometry.h"
#include "tools/desktop/ChildProcess.h"

namespace lunko::testing {

/// Fingers on a program's window, which a virtual display cannot give: they reach Qt as TUIO datagrams.
class TouchScreen {
public:
    explicit TouchScreen(Size size);

    /// What makes a program listen to it.
    tools::Environment environment() const;
    /// From now on these fingers are down, and no others.
    void hold(const std::map<int, Point>& fingers);

private:
    Size _size;
    host::Descriptor _socket;
    int _frame = 0;
    int _port = 0;
};

} // namespace lunko::testing
