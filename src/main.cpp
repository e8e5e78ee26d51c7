/*
 * Hands the window host a factory for the application object.
 */
#include "LunkoTown.h"
#include "host/window/RunWindowHost.h"

// The host's result becomes the exit code.
int main(int argc, char** argv)
{
    return lunko::host::runWindowHost(argc, argv, [] { return lunko::make<lunko::LunkoTown>(); });
}
