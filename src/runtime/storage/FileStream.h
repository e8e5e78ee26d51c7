#pragma once

#include "runtime/core/Units.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lunko {

/// An open file. Nothing is buffered, and every failure throws IoError.
class FileStream {
public:
    /// Write empties the file first. Write and Append create it, and its folders, when missing.
    enum class Mode { Read, Write, Append };
    enum class Access { Everyone, OwnerOnly };

    FileStream(std::string nativePath, Mode mode, Access access = Access::Everyone);
    FileStream(FileStream&& other) noexcept;
    FileStream& operator=(FileStream&& other) noexcept;
    ~FileStream();

    const std::string& path() const { return _path; }
    bool isOpen() const { return _descriptor >= 0; }

    std::uint64_t bytesAvailable() const;
    /// Fewer than `count` only at the end of the file.
    Bytes read(std::size_t count);
    void write(std::string_view bytes);
    /// Returns once what was written would survive a loss of power.
    void sync();
    /// Returns once the names in the folder, as they are now, would survive a loss of power: a file made, renamed or
    /// deleted in it stays so.
    static void syncFolder(const std::string& nativePath);
    /// Does nothing when it is closed.
    void close();

private:
    FileStream() = default;

    [[noreturn]] void fail(std::string_view action) const;

    std::string _path;
    int _descriptor = -1;
    bool _isWriting = false;
};

} // namespace lunko
