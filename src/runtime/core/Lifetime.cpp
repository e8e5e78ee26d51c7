/*
 * Makes an owner's shared flag on first request and clears it when the owner ends.
 */
#include "runtime/core/Lifetime.h"

namespace lunko {

Lifetime Owner::lifetime() const
{
    // A flag first asked for after the end starts out false.
    if (!_isAlive)
        _isAlive = std::make_shared<bool>(!_hasEnded);
    return Lifetime(_isAlive);
}

void Owner::endLifetime()
{
    _hasEnded = true;
    if (_isAlive)
        *_isAlive = false;
}

} // namespace lunko
