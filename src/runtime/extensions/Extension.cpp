/*
 * Moves both strings into a handler owned by the context, so that they outlive the caller's frame
 * until the loop runs it.
 */
#include "runtime/extensions/Extension.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

namespace lunko {

void ExtensionContext::postStatus(std::string code, std::string level)
{
    runtime().loop().post({this, [this, code = std::move(code), level = std::move(level)] { status(code, level); }});
}

} // namespace lunko
