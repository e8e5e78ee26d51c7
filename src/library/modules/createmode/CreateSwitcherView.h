#pragma once

#include "library/modules/createmode/themes/ICreateThemes.h"
#include "library/sharedUI/LoadingScreen.h"

namespace lunko {

/// Holds the theme stage, which it begins to load as soon as it is made.
class ICreateSwitcherView : public virtual IView {
public:
    virtual SingleEvent<>& viewReadyEvent() = 0;
    virtual const Ref<ICreateThemes>& createThemes() const = 0;
};

class CreateSwitcherView final : public View, public ICreateSwitcherView {
public:
    CreateSwitcherView(Ref<ICreateThemes> createThemes, Ref<ILoadingScreen> loadingScreen);

    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    const Ref<ICreateThemes>& createThemes() const override { return _createThemes; }

private:
    void loadThemes();

    Ref<ILoadingScreen> _loadingScreen;
    Ref<ICreateThemes> _createThemes;
    SingleEvent<> _viewReadyEvent;
};

} // namespace lunko
