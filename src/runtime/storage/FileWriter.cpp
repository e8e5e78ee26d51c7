/*
 * Turns each call into a job for the runtime's file queue. The jobs share one File through a
 * shared pointer, while their outcomes come back to the writer and call its handlers. A failure is
 * noted once for each side: `hasFailed` stops the later jobs, and `_hasFailed` silences the later
 * outcomes.
 */
#include "runtime/storage/FileWriter.h"

#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/storage/FileQueue.h"

namespace lunko {

FileWriter::FileWriter(std::string nativePath, FileStream::Mode mode, Handlers handlers)
    : _handlers(std::move(handlers))
{
    queue([path = std::move(nativePath), mode](File& file) { file.stream.emplace(path, mode); }, nullptr);
}

void FileWriter::write(Bytes bytes)
{
    _file->bytesPending += bytes.size();
    queue(
        [bytes = std::move(bytes)](File& file) {
            file.stream->write(bytes);
            file.bytesPending -= bytes.size();
        },
        _handlers.onWritten);
}

void FileWriter::close()
{
    queue([](File& file) { file.stream->close(); }, _handlers.onClosed);
}

template <class Work>
void FileWriter::queue(Work work, Handler<> onSuccess)
{
    // The job holds the shared File and not the writer, so it can still run after the writer is
    // destroyed.
    IFileQueue::Job job = [file = _file, work = std::move(work)] {
        if (file->hasFailed)
            return;
        try {
            work(*file);
        } catch (...) {
            file->hasFailed = true;
            throw;
        }
    };
    runtime().files().run(std::move(job), {this, [this, onSuccess](const IFileQueue::Outcome& failure) {
                                               // A job skipped after a failure returns without
                                               // throwing, so it looks like a success; this check
                                               // keeps it from reaching `onSuccess`.
                                               if (_hasFailed)
                                                   return;
                                               _hasFailed = failure.has_value();
                                               if (failure)
                                                   _handlers.onFailure(*failure);
                                               else
                                                   onSuccess();
                                           }});
}

} // namespace lunko
