#pragma once

#include "library/modules/createmode/command/CommandsQueue.h"
#include "library/toy/IToyManager.h"
#include "library/util/ClassToHandlerMapper.h"

#include <nlohmann/json.hpp>

namespace lunko {

/// Turns a story's commands into compact JSON and back:
///
///     [{"type":"EnterFigureCommand","deltaTime":0,"figure":"chef","location":"park"},{"type":"FinishCommand",...}]
///
/// Writing an untimed command throws, and so does reading anything that is not a timed command.
class CommandJSONSerializer final : public virtual Object {
public:
    explicit CommandJSONSerializer(Ref<IToyManager> toyManager);

    std::string serializeCommandsList(const CommandsList& commands) const;

    /// A document that is no array holds no commands.
    CommandsList deserializeCommandsList(const std::string& text) const;

    std::string serialize(const Ref<ICommand>& command) const;
    Ref<ICommand> deserialize(const std::string& text) const;

private:
    using Written = nlohmann::ordered_json;
    using Read = nlohmann::json;

    void mapWriters();
    void mapReaders();

    /// `arguments` gives those of the class's constructor, as a tuple.
    template <class Command>
    void mapReader(auto arguments);

    Ref<ICommand> read(const Read& object) const;
    Ref<ToyFigure> figureOf(const Read& object) const;
    Ref<ToyLocation> locationOf(const Read& object) const;

    Ref<IToyManager> _toyManager;
    ClassToHandlerMapper<ICommand, Written> _writers;
    ClassToHandlerMapper<ICommand, Ref<TimedCommand>, Read> _readers;
    std::map<std::string, const std::type_info*> _classesByName;
};

} // namespace lunko
