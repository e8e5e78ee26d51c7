#pragma once

#include "runtime/core/Handler.h"
#include "runtime/core/Object.h"
#include "runtime/core/Units.h"
#include "runtime/storage/FileStream.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace lunko {

/// A file written through the runtime's file queue: each call is taken at once, and the disk does its part later, in
/// the order of the calls. It opens the file as it is made. After a failure nothing more is done. Destroying it drops
/// the outcomes still to come, but not the work: whatever was handed over still reaches the file.
class FileWriter final : public virtual Object {
public:
    struct Handlers {
        /// The bytes of one `write` are in the file.
        Handler<> onWritten;
        Handler<> onClosed;
        /// The first failure, of the opening, a write or the closing.
        Handler<const std::string&> onFailure;
    };

    FileWriter(std::string nativePath, FileStream::Mode mode, Handlers handlers);

    void write(Bytes bytes);
    void close();

    /// Handed over and not yet in the file.
    std::size_t bytesPending() const { return _file->bytesPending; }

private:
    /// The stream and the failure are touched only by the jobs, which run one at a time; the count by both sides.
    struct File {
        std::optional<FileStream> stream;
        bool hasFailed = false;
        std::atomic<std::size_t> bytesPending = 0;
    };

    template <class Work>
    void queue(Work work, Handler<> onSuccess);

    Handlers _handlers;
    std::shared_ptr<File> _file = std::make_shared<File>();
    bool _hasFailed = false;
};

} // namespace lunko
