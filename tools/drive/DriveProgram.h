#pragma once

#include "tools/drive/Driver.h"

namespace lunko::tools {

/// The whole of lunko-drive's `main`: answers the commands on standard input until its end.
int runDriveProgram(int argc, char** argv, const ApplicationFactory& makeApplication);

} // namespace lunko::tools
