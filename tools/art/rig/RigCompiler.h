#pragma once

#include "runtime/armature/PackFile.h"
#include "tools/art/SourceTree.h"

namespace lunko::tools {

/// The armatures that the file defines, with whatever they nest. `sheets` is asked only for those that are drawn from.
/// Throws a `SourceError` that tells of all the mistakes it found.
ArmaturePack compileRig(const SourceFile& file, SourceFinder& sources, const SheetSource& sheets);

} // namespace lunko::tools
