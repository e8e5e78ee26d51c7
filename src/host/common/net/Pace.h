#pragma once

namespace lunko::host {

/// How a host's clock relates to the network's.
enum class Pace {
    /// Answers are delivered as they arrive.
    RealTime,
    /// Answers are delivered only when the host lets the network settle, in order and in pieces of one size, so that
    /// the same answers give the same run.
    VirtualTime,
};

} // namespace lunko::host
