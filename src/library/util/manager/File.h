#pragma once

#include "runtime/core/Object.h"
#include "runtime/storage/Storage.h"

namespace lunko {

/// A place in storage, whether or not anything is there.
struct FileHandle {
    Storage& storage;
    std::string path; ///< Relative to the storage's root.

    std::string nativePath() const { return storage.nativePath(path); }
    std::string url() const { return storage.url(path); }
    bool exists() const { return storage.exists(path); }
};

/// An open file. Every failure throws IoError.
class IFile : public virtual Object {
public:
    virtual void close() = 0;
    /// Close it first.
    virtual void deleteFile() = 0;
    virtual std::string url() const = 0;

    /// Four bytes, IEEE 754, big-endian.
    virtual void writeFloat(float value) = 0;
    virtual int bytesAvailable() const = 0;
    /// Reads `length` bytes, or for 0 all that are left, into the buffer from `offset` on; the buffer grows as needed.
    /// Reading past the end throws.
    virtual void readBytes(Bytes& buffer, std::size_t offset = 0, std::size_t length = 0) = 0;
    virtual void writeBytes(std::string_view byteArray) = 0;
};

class FileImpl final : public IFile {
public:
    FileImpl(FileHandle file, FileStream::Mode mode);

    void close() override { _stream.close(); }
    void deleteFile() override { _file.storage.removeFile(_file.path); }
    std::string url() const override { return _file.url(); }

    void writeFloat(float value) override;
    int bytesAvailable() const override { return static_cast<int>(_stream.bytesAvailable()); }
    void readBytes(Bytes& buffer, std::size_t offset, std::size_t length) override;
    void writeBytes(std::string_view byteArray) override { _stream.write(byteArray); }

private:
    FileHandle _file;
    FileStream _stream;
};

} // namespace lunko
