/*
 * Supplies the brush animation's name, either a fixed default or a random draw from a list; a path
 * passes the question to its own brush configuration.
 */
#include "edition/gamesmode/painterpaths/levels/Configurations.h"

#include "library/util/ArrayShuffler.h"
#include "library/util/Ensure.h"

namespace lunko::painterpaths {

BrushConfiguration::BrushConfiguration(std::optional<std::vector<std::string>> brushAnimationNamesList,
                                       std::optional<std::string> defaultBrushAnimationName)
    : _defaultName(defaultBrushAnimationName.value_or(""))
{
    // An empty default counts as none. With a real one, the list is neither checked nor kept.
    if (!_defaultName.empty())
        return;
    Ensure::isNotNull(brushAnimationNamesList);
    Ensure::arrayIsNotEmpty(*brushAnimationNamesList);
    _names = std::move(*brushAnimationNamesList);
}

std::string BrushConfiguration::getBrushAnimationName() const
{
    // Without a default the constructor has insisted on a filled list, so front() has an element.
    return _defaultName.empty() ? ArrayShuffler::shuffleArray(_names).front() : _defaultName;
}

std::string PathConfiguration::getBrushAnimationName() const
{
    Ensure::isNotNull(brushConfiguration, "No brush configuration exists for the current path.");
    return brushConfiguration->getBrushAnimationName();
}

} // namespace lunko::painterpaths
