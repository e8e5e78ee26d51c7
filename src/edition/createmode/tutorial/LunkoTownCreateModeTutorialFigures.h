/*
 * Casts the fireman and the painter in the create tutorial, the same two figures that
 * LunkoTownCreateTutorialAssets names in its narration.
 */
#pragma once

#include "edition/LunkoTownBoardSet.h"
#include "library/modules/createmode/tutorial/ICreateModeTutorialFigures.h"

namespace lunko {

class LunkoTownCreateModeTutorialFigures final : public ICreateModeTutorialFigures {
public:
    std::string tutorialMainFigure() const override { return LunkoTownBoardSet::FIREMAN; }
    std::string secondTutorialFigure() const override { return LunkoTownBoardSet::PAINTER; }
};

} // namespace lunko
