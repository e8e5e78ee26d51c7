/*
 * Fills the panel, which the member initialiser has already made: the figures first, then the one
 * button, then a box per location in the given order.
 */
#include "library/toy/simulated/OnScreenSimulatedToy.h"

namespace lunko {

OnScreenSimulatedToy::OnScreenSimulatedToy(const std::vector<std::string>& locations,
                                           const std::vector<std::string>& figures)
{
    _simulator->setElements(figures);
    _simulator->addButtonSimulatorComponent(DEFAULT_ALIAS_BUTTON);
    for (const std::string& location : locations)
        _simulator->addHotspotSimulatorComponent(location);
}

} // namespace lunko
