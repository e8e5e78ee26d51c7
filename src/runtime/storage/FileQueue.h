#pragma once

#include "runtime/core/Handler.h"

#include <functional>
#include <optional>
#include <string>

namespace lunko {

/// Where work on files is done away from the application's thread, so that a slow disk holds no frame up. Jobs run one
/// after another in the order given, and their outcomes come back in that order, never within `run`; an error that
/// leaves one outcome's handler does not keep the others from theirs.
class IFileQueue {
public:
    /// A job touches nothing but its own files and bytes. What it throws is its failure.
    using Job = std::function<void()>;
    /// The failure's text, or none.
    using Outcome = std::optional<std::string>;

    virtual ~IFileQueue() = default;

    /// The job is done even when the handler's owner has gone meanwhile.
    virtual void run(Job job, Handler<const Outcome&> onDone) = 0;
};

} // namespace lunko
