#pragma once

#include "host/common/Descriptor.h"
#include "host/common/IoPoller.h"
#include "host/common/net/Pace.h"
#include "runtime/storage/FileQueue.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace lunko::host {

/// In real time the jobs run on a thread of their own, which wakes the poller for each outcome. In virtual time each
/// runs at once, and its outcome is posted, so that the same run gives the same events.
class FileQueue final : public IFileQueue, private Owner {
public:
    FileQueue(IoPoller& poller, Pace pace);
    /// Does the jobs that are still waiting before it returns, so that no file is left short.
    ~FileQueue() override;

    void run(Job job, Handler<const Outcome&> onDone) override;

private:
    struct Done {
        std::uint64_t number = 0;
        Outcome outcome;
    };

    static Outcome outcomeOf(const Job& job);
    void work();
    void onDone();

    IoPoller& _poller;
    Pace _pace;
    std::uint64_t _lastNumber = 0;
    std::map<std::uint64_t, Handler<const Outcome&>> _waiting;

    Descriptor _wakeUp;
    std::mutex _mutex;
    std::condition_variable _hasWork;
    std::deque<std::pair<std::uint64_t, Job>> _jobs;
    std::deque<Done> _done;
    bool _isEnding = false;
    std::thread _worker;
};

} // namespace lunko::host
