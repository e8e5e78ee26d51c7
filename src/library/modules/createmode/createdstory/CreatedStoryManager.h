#pragma once

#include "library/modules/createmode/command/CommandsQueue.h"
#include "library/util/ClassToHandlerMapper.h"
#include "library/util/Clock.h"

namespace lunko {

/// What the recorders and the player share: they take commands, keep a queue of them, and hand some on.
class CreatedStoryManager : public virtual ICommandsExecuter {
public:
    static constexpr const char* RECORD_FILE_NAME = "stories/record.mic";

    void executeCommand(const Ref<ICommand>& command) override { _handlers.invokeHandlerForInstance(command); }

protected:
    /// The executer is as a rule its owner, and so is not held.
    CreatedStoryManager(ICommandsExecuter& executer, Ref<IClock> clock, CommandsQueue queue = {})
        : _commandsQueue(std::move(queue)), _commandsExecuter(&executer, &ICommandsExecuter::executeCommand),
          _clock(std::move(clock))
    {}

    /// Replaces the handler that the class had. It takes a `Ref<Command>`.
    template <class Command>
    void handle(auto handler)
    {
        _handlers.mapClassToHandler<Command>(std::move(handler));
    }

    void handOn(const Ref<ICommand>& command) const { _commandsExecuter(command); }
    int now() const { return _clock->getCurrentTime(); }
    CommandsQueue& commandsQueue() { return _commandsQueue; }

private:
    CommandsQueue _commandsQueue;
    Handler<const Ref<ICommand>&> _commandsExecuter;
    Ref<IClock> _clock;
    ClassToHandlerMapper<ICommand> _handlers;
};

} // namespace lunko
