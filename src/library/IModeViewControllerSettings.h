#pragma once

#include "library/dependencies/controllers/IModeViewController.h"
#include "library/modules/modeindicator/ModeIndicatorBuilder.h"
#include "runtime/inject/InjectableClass.h"

#include <vector>

namespace lunko {

/// An edition's modes. A mode's index is its place in both lists.
class IModeViewControllerSettings : public virtual Object {
public:
    virtual const std::vector<InjectableClass<IModeViewController>>& modeViewControllerTypes() const = 0;
    virtual const std::vector<InjectableClass<IModeIndicatorBuilder>>& modeIndicatorsBuilders() const = 0;

    virtual int gamesModeIndex() const = 0;
    virtual int storiesModeIndex() const = 0;
    virtual int createModeIndex() const = 0;
    virtual int youtubeModeIndex() const = 0;
};

} // namespace lunko
