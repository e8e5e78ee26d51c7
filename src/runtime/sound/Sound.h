#pragma once

#include "runtime/core/Object.h"
#include "runtime/sound/SampleSource.h"

#include <memory>
#include <string>
#include <string_view>

namespace lunko {

/// Something that the mixer can play, any number of times and at once. It is cheap: decoding happens while it plays.
class Sound : public virtual Object {
public:
    /// A file by its URL or native path. One that cannot be read is reported once as an uncaught error, and plays as a
    /// moment of silence that completes.
    static Ref<Sound> fromFile(std::string_view urlOrPath);
    /// A sound of the application's package, such as "ui/tap".
    static Ref<Sound> fromPackage(std::string_view name);
    /// A moment of silence that completes, in the place of a file that is not there.
    static Ref<Sound> silence(std::string name);

    /// Its file's name, for those who watch what plays.
    virtual std::string name() const = 0;
    /// Starts one playback; none for silence.
    virtual std::unique_ptr<SampleSource> open() = 0;
};

} // namespace lunko
