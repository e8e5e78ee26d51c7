/*
 * Passes the command line and a factory for `LunkoTown` to `runDriveProgram`, whose result becomes
 * the exit code.
 */
#include "LunkoTown.h"
#include "tools/drive/DriveProgram.h"

int main(int argc, char** argv)
{
    return lunko::tools::runDriveProgram(argc, argv, [] { return lunko::make<lunko::LunkoTown>(); });
}
