/*
 * Turns story commands into JSON and back through two maps keyed by class. Writing looks up a
 * writer by the command's class and emits "type", "deltaTime" and that class's own fields. Reading
 * goes from "type" to a class through _classesByName, lets the class's reader build the command,
 * and then sets its time. Figures and locations are stored by alias and found again through the
 * toy manager, which must know them when a story is read.
 */
#include "library/modules/createmode/command/CommandJSONSerializer.h"

#include "library/util/Ensure.h"
#include "library/util/JsonFile.h"

namespace lunko {

namespace {

nlohmann::ordered_json timedObject(const TimedCommand& command)
{
    // A braced list of pairs that begin with strings becomes a JSON object. The name written must
    // match the unqualified one under which mapReader() files the class, or the command cannot be
    // read back.
    return {{"type", TypeHelper::getTypeName(command)}, {"deltaTime", command.deltaTime()}};
}

nlohmann::ordered_json figureObject(const FigureCommand& command)
{
    auto object = timedObject(command);
    object["figure"] = command.figure()->alias();
    return object;
}

/// 0 when it is missing.
int numberAt(const nlohmann::json& object, const char* key)
{
    return object.contains(key) ? wholeNumberOf(object.at(key)) : 0;
}

} // namespace

CommandJSONSerializer::CommandJSONSerializer(Ref<IToyManager> toyManager) : _toyManager(std::move(toyManager))
{
    mapWriters();
    mapReaders();
}

void CommandJSONSerializer::mapWriters()
{
    // FinishCommand, EnterFigureCommand and ExitFigureCommand have no entry here and rely on the
    // mapper finding that of a base class.
    _writers.mapClassToHandler<TimedCommand>([](const auto& command) { return timedObject(*command); });
    _writers.mapClassToHandler<FigureCommand>([](const auto& command) { return figureObject(*command); });
    _writers.mapClassToHandler<LocationFigureCommand>([](const auto& command) {
        Written object = figureObject(*command);
        object["location"] = command->location()->alias();
        return object;
    });
    _writers.mapClassToHandler<ThemeCommand>([](const auto& command) {
        Written object = timedObject(*command);
        object["themeName"] = command->themeName();
        return object;
    });
    _writers.mapClassToHandler<ThemeAnimationCommand>([](const auto& command) {
        Written object = timedObject(*command);
        object["effectButtonIndex"] = command->effectButtonIndex();
        object["isAnimationPlaying"] = command->isAnimationPlaying();
        return object;
    });
}

// Files a class under its name and registers its reader. "arguments" picks the constructor's
// arguments out of the JSON as a tuple, which is then unpacked into make(). So {"type":
// "ThemeCommand", "deltaTime": 40, "themeName": "x"} gives a tuple of "x" and a ThemeCommand made
// from it; the 40 is set later, by read().
template <class Command>
void CommandJSONSerializer::mapReader(auto arguments)
{
    _classesByName[unqualifiedName(typeid(Command))] = &typeid(Command);
    _readers.mapClassToHandler<Command>([arguments](const std::type_info&, const Read& object) -> Ref<TimedCommand> {
        return std::apply([](auto... values) { return make<Command>(std::move(values)...); }, arguments(object));
    });
}

void CommandJSONSerializer::mapReaders()
{
    const auto nothing = [](const Read&) { return std::tuple(); };
    const auto placement = [this](const Read& object) { return std::tuple{figureOf(object), locationOf(object)}; };

    mapReader<TimedCommand>(nothing);
    mapReader<FinishCommand>(nothing);
    mapReader<FigureCommand>([this](const Read& object) { return std::tuple{figureOf(object)}; });
    mapReader<LocationFigureCommand>(placement);
    mapReader<EnterFigureCommand>(placement);
    mapReader<ExitFigureCommand>(placement);
    // A missing theme name becomes "", whereas a missing figure or location makes at() throw.
    mapReader<ThemeCommand>([](const Read& object) { return std::tuple{object.value("themeName", "")}; });
    mapReader<ThemeAnimationCommand>([](const Read& object) {
        return std::tuple{numberAt(object, "effectButtonIndex"), object.value("isAnimationPlaying", false)};
    });

    // Known by name, but no story holds them.
    for (const std::type_info* type : {&typeid(StartCommand), &typeid(PauseCommand), &typeid(ResumeCommand)})
        _classesByName[unqualifiedName(*type)] = type;
}

std::string CommandJSONSerializer::serializeCommandsList(const CommandsList& commands) const
{
    Written document = Written::array();
    for (const Ref<ICommand>& command : commands)
        document.push_back(_writers.invokeHandlerForInstance(command));
    return document.dump();
}

CommandsList CommandJSONSerializer::deserializeCommandsList(const std::string& text) const
{
    // Malformed text throws in parse(). Valid JSON that is not an array, such as {}, gives an
    // empty list.
    CommandsList commands;
    if (const Read document = Read::parse(text); document.is_array())
        for (const Read& object : document)
            commands.push_back(read(object));
    return commands;
}

std::string CommandJSONSerializer::serialize(const Ref<ICommand>& command) const
{
    return _writers.invokeHandlerForInstance(command).dump();
}

Ref<ICommand> CommandJSONSerializer::deserialize(const std::string& text) const
{
    return read(Read::parse(text));
}

Ref<ICommand> CommandJSONSerializer::read(const Read& object) const
{
    // A missing "type" throws in at(); an unlisted one must fail the check below before its entry
    // is used.
    const std::string type = object.at("type");
    const auto found = _classesByName.find(type);
    Ensure::isTrue(found != _classesByName.end(), "Unknown command type " + type);

    const Ref<TimedCommand> command = _readers.invokeHandlerForType(*found->second, object);
    // The time is no constructor argument, so it is set afterwards; a command stored without one
    // gets 0.
    command->setDeltaTime(numberAt(object, "deltaTime"));
    return command;
}

Ref<ToyFigure> CommandJSONSerializer::figureOf(const Read& object) const
{
    const std::string alias = object.at("figure");
    Ref<ToyFigure> figure = _toyManager->figureWithAlias(alias);
    Ensure::isNotNull(figure, "Unknown figure " + alias);
    return figure;
}

Ref<ToyLocation> CommandJSONSerializer::locationOf(const Read& object) const
{
    const std::string alias = object.at("location");
    Ref<ToyLocation> location = _toyManager->locationWithAlias(alias);
    Ensure::isNotNull(location, "Unknown location " + alias);
    return location;
}

} // namespace lunko
