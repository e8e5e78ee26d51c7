#pragma once

#include "runtime/display/Geometry.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lunko {

/// Writes the values that packs and sheets are made of: whole numbers in as few bytes as they need, reals in four.
class BinaryWriter {
public:
    /// `signature` names the kind of file and the version of its layout.
    explicit BinaryWriter(std::string_view signature) : _bytes(signature) {}

    void whole(std::size_t value);
    void real(double value);
    void text(std::string_view value);
    void rect(const Rect& value);

    const std::string& bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// Reads what a `BinaryWriter` wrote. It never reads past the end, and every failure is a `std::runtime_error` that
/// names the file.
class BinaryReader {
public:
    BinaryReader(std::string_view bytes, std::string_view signature, std::string_view fileName);

    /// A whole number, which must be less than `limit`.
    std::size_t below(std::size_t limit);
    /// The length of a list, which cannot be more than the bytes that are left.
    std::size_t count();
    bool flag() { return below(2) != 0; }
    /// Always finite.
    float real();
    std::string_view text() { return take(count()); }
    Rect rect() { return {real(), real(), real(), real()}; }

    void expectEnd() const { require(_rest.empty(), "it goes on after its end"); }
    void require(bool isSound, std::string_view problem) const;

private:
    std::size_t whole();
    std::string_view take(std::size_t size);

    std::string_view _rest;
    std::string_view _fileName;
};

} // namespace lunko
