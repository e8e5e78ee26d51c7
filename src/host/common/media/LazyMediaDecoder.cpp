/*
 * Opens sounds and videos through a decoder that lives in a shared module. Both open calls and the
 * preloading thread reach it through one function, which loads the module on its first successful
 * call and returns the same decoder from then on.
 */
#include "host/common/media/LazyMediaDecoder.h"

#include "host/common/DeviceOptions.h"
#include "runtime/core/Error.h"

#include <dlfcn.h>
#include <unistd.h>

namespace lunko::host {

namespace {

/// Beside bin/ for the programs; the test programs lie one folder deeper.
std::string modulePath()
{
    const std::string module = "lib/lunkotown/lunko-ffmpeg.so";
    const std::string forPrograms = executableDirectory() + "/../" + module;
    const std::string forTests = executableDirectory() + "/../../" + module;
    // The tests' path is taken only if the programs' path is missing and the tests' one exists.
    return access(forPrograms.c_str(), F_OK) != 0 && access(forTests.c_str(), F_OK) == 0 ? forTests : forPrograms;
}

IMediaDecoder& loadDecoder()
{
    void* module = dlopen(modulePath().c_str(), RTLD_LAZY);
    void* entry = module ? dlsym(module, "lunkoMediaDecoder") : nullptr;
    if (!entry)
        throw IoError(std::string("Cannot load the media decoder: ") + dlerror());
    return *reinterpret_cast<IMediaDecoder* (*)()>(entry)();
}

IMediaDecoder& decoder()
{
    // A local static is initialised by one thread while others wait, so a use during the preload
    // does not load twice. If loading throws, the static stays unset and the next call starts
    // afresh.
    static IMediaDecoder& loaded = loadDecoder();
    return loaded;
}

} // namespace

void LazyMediaDecoder::preload()
{
    // A finished thread stays joinable until it is joined, so a second call does nothing, even
    // after a failed load.
    if (_preloader.joinable())
        return;
    _preloader = std::jthread([] {
        try {
            decoder();
        } catch (const IoError&) {
            // The first use tries again, and has someone to tell.
        }
    });
}

std::unique_ptr<SampleSource> LazyMediaDecoder::openSound(const std::string& path)
{
    return decoder().openSound(path);
}

std::unique_ptr<VideoSource> LazyMediaDecoder::openVideo(const std::string& path)
{
    return decoder().openVideo(path);
}

} // namespace lunko::host
