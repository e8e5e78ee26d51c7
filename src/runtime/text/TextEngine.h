#pragma once

#include "runtime/display/Texture.h"

#include <string>

namespace lunko {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string font = "Verdana"; ///< "Verdana", "Arial" or "Rokkitt-Bold"; the host picks the face.
    double size = 12;             ///< In points.
    Color color = 0x000000;
    TextAlign align = TextAlign::Left;
    bool isBold = false;
    bool isRightToLeft = false;
    double paragraphSpacing = 0; ///< Between paragraphs.

    bool operator==(const TextFormat&) const = default;
};

/// Plain UTF-8 text in a column. Lines break at "\n" and, when it wraps, at the column's width.
struct TextBlock {
    std::string text;
    TextFormat format;
    double width = 0;
    bool wraps = true;

    bool operator==(const TextBlock&) const = default;
};

/// The port to text shaping. All measures are in points from the column's top left.
class ITextEngine {
public:
    virtual ~ITextEngine() = default;

    /// Around the lines as they are aligned in the column.
    virtual Rect measure(const TextBlock& block) = 0;
    /// The caret before the character that begins at that byte.
    virtual Rect caretAt(const TextBlock& block, std::size_t byteIndex) = 0;
    virtual std::size_t byteIndexAt(const TextBlock& block, Point point) = 0;
    /// Paints that area of the column so that it fills a bitmap of that size.
    virtual Bitmap paint(const TextBlock& block, const Rect& area, Size size) = 0;
};

} // namespace lunko
