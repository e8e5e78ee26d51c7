#pragma once

#include "runtime/core/Error.h"

namespace lunko {

/// The toy SDK's own error. Its message begins with the name of the component that raises it.
class OrvixToyError : public Error {
public:
    using Error::Error;
};

/// An operation was asked of something that does not offer it, or not in its present state.
class ToyIllegalOperationError : public Error {
public:
    using Error::Error;
};

/// A controller or an update was taken for another kind than it is.
class ToyTypeConversionError : public Error {
public:
    using Error::Error;
};

} // namespace lunko
