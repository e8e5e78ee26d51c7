#pragma once

#include "runtime/core/Object.h"

#include <functional>

namespace lunko::host {

/// The whole of a `main`: reads the options of `lunkotown`, opens the window, makes the application in the runtime's
/// first event and runs until the user or the application ends the program. Gives the exit status.
int runWindowHost(int argc, char** argv, const std::function<Ref<Object>()>& makeApplication);

} // namespace lunko::host
