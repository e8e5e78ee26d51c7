/*
 * Builds the log text of commands down the class hierarchy: each override appends its own field to
 * the text of its base. A LocationFigureCommand so gives its class name, time, figure and
 * location, in that order.
 */
#include "library/modules/createmode/command/Commands.h"

#include "library/util/Text.h"
#include "library/util/TypeHelper.h"

namespace lunko {

std::string ICommand::toString() const
{
    return TypeHelper::getTypeName(*this);
}

std::string TimedCommand::toString() const
{
    return substitute("{0} delatTime={1}", ICommand::toString(), _deltaTime);
}

std::string ThemeCommand::toString() const
{
    return TimedCommand::toString() + " themeName=" + _themeName;
}

std::string FigureCommand::toString() const
{
    return TimedCommand::toString() + " figure=" + _figure->alias();
}

std::string LocationFigureCommand::toString() const
{
    return FigureCommand::toString() + " location=" + _location->alias();
}

} // namespace lunko
