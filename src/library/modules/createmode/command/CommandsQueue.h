#pragma once

#include "library/modules/createmode/command/Commands.h"
#include "library/util/Queue.h"

namespace lunko {

using CommandsList = std::vector<Ref<ICommand>>;

/// The commands of a story, oldest first. A copy shares the commands, but not the order.
class CommandsQueue {
public:
    static CommandsQueue fromRawArray(const CommandsList& commands)
    {
        CommandsQueue queue;
        for (const Ref<ICommand>& command : commands)
            queue.enqueue(command);
        return queue;
    }

    void enqueue(Ref<ICommand> command) { _commands.enqueue(std::move(command)); }

    /// Both give none when the queue is empty.
    Ref<ICommand> dequeue() { return _commands.dequeue(); }
    Ref<ICommand> peek() const { return _commands.peek(); }

    CommandsQueue clone() const { return *this; }
    CommandsList rawArray() const { return _commands.rawArrayClone(); }
    std::string toString() const { return "CommandsQueue{_commands=" + _commands.toString() + "}"; }

private:
    Queue<Ref<ICommand>> _commands;
};

} // namespace lunko
