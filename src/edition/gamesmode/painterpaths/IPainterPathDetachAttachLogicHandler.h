#pragma once

#include "runtime/core/Object.h"

#include <string>

namespace lunko::painterpaths {

/// Receives the board's events: the rules do, and so does a tutorial that stands before them.
class IPainterPathDetachAttachLogicHandler : public virtual Object {
public:
    virtual void handleElementAttached(const std::string& figureAlias, const std::string& locationAlias) = 0;
    virtual void handleElementDetached(const std::string& figureAlias, const std::string& locationAlias) = 0;
};

} // namespace lunko::painterpaths
