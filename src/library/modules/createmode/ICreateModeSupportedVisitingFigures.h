/*
 * Gives this mode a type of its own for the visiting figures it supports, with no members added.
 */
#pragma once

#include "library/ModeViewController.h"

namespace lunko {

class ICreateModeSupportedVisitingFigures : public virtual IModeSupportedVisitingFigures {};

} // namespace lunko
