#pragma once

#include "runtime/text/TextEngine.h"

namespace lunko::host {

/// Shapes text with Pango and paints it with Cairo, unhinted, so that lines break alike at every scale. The fonts are
/// first looked at when a text is, and so never delay the first picture.
class PangoTextEngine final : public ITextEngine {
public:
    Rect measure(const TextBlock& block) override;
    Rect caretAt(const TextBlock& block, std::size_t byteIndex) override;
    std::size_t byteIndexAt(const TextBlock& block, Point point) override;
    Bitmap paint(const TextBlock& block, const Rect& area, Size size) override;
};

} // namespace lunko::host
