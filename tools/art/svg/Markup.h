#pragma once

#include "tools/art/SourceTree.h"
#include "tools/art/svg/SvgDocument.h"

namespace lunko::tools {

/// One drawing as SVG markup that stands alone: it holds copies of all that the drawing refers to, in its own sheet
/// or in others, and nothing else. The same markup therefore always gives the same pixels. Throws `SourceError`.
std::string markupOf(const SvgDocument& document, const SvgElement& drawing, SourceFinder& sources);

} // namespace lunko::tools
