#pragma once

#include <stdexcept>
#include <string>

namespace lunko {

/// The general error. Its id tells repeats of one failure from different failures; most errors have the id 0.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int id = 0) : std::runtime_error(message), _id(id) {}

    int id() const { return _id; }

private:
    int _id;
};

/// A file or a connection failed.
class IoError : public Error {
public:
    static constexpr int ID = 5;

    explicit IoError(const std::string& message) : Error(message, ID) {}
};

/// A change to a file was made, but its folder could not be synced, so a loss of power may still undo it.
class UnsyncedError : public IoError {
public:
    using IoError::IoError;
};

/// What was thrown and left an event uncaught.
struct UncaughtError {
    bool isErrorObject = true; ///< False for a thrown value that is no exception, such as a text.
    std::string name;          ///< The exception's class.
    std::string message;       ///< Its message, or the text form of the value.
    int id = 0;
};

} // namespace lunko
