/*
 * Runs file jobs away from the event loop and brings their outcomes back to it. A job goes from
 * run to the worker through _jobs, and its outcome returns through _done, with an eventfd to wake
 * the poller. The handlers stay behind in _waiting, matched by number. The mutex guards _jobs,
 * _done and _isEnding, but not _waiting, so run belongs on the poller's thread.
 */
#include "host/common/FileQueue.h"

#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/core/EventLoop.h"

#include <sys/eventfd.h>

namespace lunko::host {

FileQueue::FileQueue(IoPoller& poller, Pace pace) : _poller(poller), _pace(pace)
{
    if (_pace == Pace::VirtualTime)
        return;
    _wakeUp = Descriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!_wakeUp)
        throw IoError(describeLastError("Cannot wait for the disk"));
    _poller.watch(_wakeUp.get(), {.read = true}, Handler<IoPoller::Readiness>(this, [this] { onDone(); }));
    // Started last, since the worker writes to _wakeUp.
    _worker = std::thread([this] { work(); });
}

FileQueue::~FileQueue()
{
    // In virtual time there is no thread and no watch to undo.
    if (!_worker.joinable())
        return;
    {
        // Set under the lock, or the worker could miss it between testing its condition and going
        // to sleep.
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _hasWork.notify_one();
    _worker.join();
    _poller.forget(_wakeUp.get());
}

void FileQueue::run(Job job, Handler<const Outcome&> onDone)
{
    if (_pace == Pace::VirtualTime) {
        runtime().loop().post({this, [outcome = outcomeOf(job), onDone] { onDone(outcome); }});
        return;
    }
    const std::uint64_t number = ++_lastNumber;
    _waiting.emplace(number, std::move(onDone));
    {
        const std::scoped_lock lock(_mutex);
        _jobs.emplace_back(number, std::move(job));
    }
    _hasWork.notify_one();
}

IFileQueue::Outcome FileQueue::outcomeOf(const Job& job)
{
    try {
        job();
        // No value means success; otherwise the outcome is the error's text.
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

void FileQueue::work()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _hasWork.wait(lock, [this] { return _isEnding || !_jobs.empty(); });
        // Ending counts only once the queue is empty, so waiting jobs are still done.
        if (_jobs.empty())
            return;
        auto [number, job] = std::move(_jobs.front());
        _jobs.pop_front();
        // Unlocked while the job runs, so that run never waits for the disk.
        lock.unlock();
        Outcome outcome = outcomeOf(job);
        job = nullptr; // What it holds goes on this thread, as the file that it may close.
        lock.lock();
        _done.push_back({number, std::move(outcome)});
        eventfd_write(_wakeUp.get(), 1);
    }
}

void FileQueue::onDone()
{
    eventfd_t count = 0;
    // Resets the counter before the outcomes are taken. An outcome added after the swap then
    // raises it again, and the poller calls once more.
    eventfd_read(_wakeUp.get(), &count);
    std::deque<Done> done;
    {
        const std::scoped_lock lock(_mutex);
        done.swap(_done);
    }
    // Already within the poller's event: each outcome is shielded from the others' errors.
    EventLoop& loop = runtime().loop();
    for (const Done& each : done) {
        // Taken out of the map before the call, so the handler may itself call run.
        const auto waiting = _waiting.extract(each.number);
        loop.dispatch([&] { waiting.mapped()(each.outcome); });
    }
}

} // namespace lunko::host
