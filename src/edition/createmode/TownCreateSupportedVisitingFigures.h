/*
 * Tells create mode that the town supports no visiting figures, by an empty list.
 */
#pragma once

#include "library/modules/createmode/ICreateModeSupportedVisitingFigures.h"

namespace lunko {

class TownCreateSupportedVisitingFigures final : public ICreateModeSupportedVisitingFigures {
public:
    std::vector<std::string> visitingFiguresAliases() const override { return {}; }
};

} // namespace lunko
