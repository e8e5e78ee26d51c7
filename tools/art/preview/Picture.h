#pragma once

#include "runtime/display/DrawList.h"

#include <string>
#include <string_view>

namespace lunko::tools {

/// A page of cells, lines and labels, for a person to look at.
class Picture {
public:
    static constexpr Color PAPER = 0xFFFFFF;
    static constexpr Color INK = 0x2B2640;
    /// Behind art: white paint shows on it as well as dark.
    static constexpr Color BACKDROP = 0xBCC5CE;
    static constexpr Color MARK = 0xE0218A;

    explicit Picture(Size size);

    void paste(const Bitmap& bitmap, int x, int y);
    /// `at` is the left end of the baseline.
    void label(std::string_view text, Point at, int fontSize, bool isBold = false);
    void line(Point from, Point to);
    /// A small cross, for a pivot.
    void cross(Point at);

    /// With the labels and lines on top.
    Bitmap finish() const;

private:
    Bitmap _bitmap;
    std::string _markup;
};

} // namespace lunko::tools
