#pragma once

#include "tools/drive/Driver.h"

namespace lunko::tools {

/// The commands of lunko-drive, as docs/testing.md lists them.
class LineProtocol {
public:
    explicit LineProtocol(Driver& driver) : _driver(driver) {}

    /// Carries out one command, and gives one line of JSON with all the events since the previous answer.
    std::string answer(std::string_view line);

private:
    Driver& _driver;
    std::size_t _toldEventCount = 0;
};

} // namespace lunko::tools
