/*
 * Binary access to one open file. Floats go out most significant byte first, so 1.0 is written as
 * 3F 80 00 00.
 */
#include "library/util/manager/File.h"

#include "runtime/core/Error.h"

#include <bit>

namespace lunko {

FileImpl::FileImpl(FileHandle file, FileStream::Mode mode)
    : _file(std::move(file)), _stream(_file.storage.open(_file.path, mode))
{}

void FileImpl::writeFloat(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Bytes bytes;
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(bits >> shift);
    _stream.write(bytes);
}

void FileImpl::readBytes(Bytes& buffer, std::size_t offset, std::size_t length)
{
    const std::uint64_t available = _stream.bytesAvailable();
    // Checked before reading, so a request that is too long leaves the buffer untouched.
    if (length > available)
        throw IoError("Cannot read past the end of " + _file.path);

    const Bytes bytes = _stream.read(length == 0 ? available : length);
    if (buffer.size() < offset)
        buffer.resize(offset);
    // Four bytes at offset 2 of a 3-byte buffer overwrite one and leave six.
    buffer.replace(offset, bytes.size(), bytes);
}

} // namespace lunko
