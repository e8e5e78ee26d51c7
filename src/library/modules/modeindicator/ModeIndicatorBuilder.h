#pragma once

#include "library/modules/modeindicator/ModeIndicatorViewController.h"

namespace lunko {

class IModeIndicatorBuilder : public virtual Object {
public:
    /// Ask each builder for one: the indicator takes over the builder's asset set.
    virtual Ref<IModeIndicatorViewController> buildModeIndicatorController() = 0;
};

/// The base of each mode's builder, which gives it the mode's asset set and the name of its icon.
class ModeIndicatorBuilder : public virtual IModeIndicatorBuilder {
public:
    Ref<IModeIndicatorViewController> buildModeIndicatorController() override
    {
        return make<ModeIndicatorViewController>(make<ModeIndicatorView>(_assets, _armatureName));
    }

protected:
    ModeIndicatorBuilder(Ref<IModeIndicatorAssets> assets, std::string armatureName)
        : _assets(std::move(assets)), _armatureName(std::move(armatureName))
    {}

private:
    Ref<IModeIndicatorAssets> _assets;
    std::string _armatureName;
};

} // namespace lunko
