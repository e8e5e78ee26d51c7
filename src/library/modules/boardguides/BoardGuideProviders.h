/*
 * Hands out guide controllers through small interfaces, so that a caller who needs a guide
 * repeatedly does not have to deal with the injector. Both providers take a typed provider from
 * the injector when they are constructed and invoke it on each request.
 */
#pragma once

#include "library/modules/boardguides/ClickOnBoardGuide.h"
#include "library/modules/boardguides/PlaceFigureBoardGuide.h"
#include "runtime/inject/Injector.h"

namespace lunko {

class IBoardGuidesProvider : public virtual Object {
public:
    /// A new one on every call.
    virtual Ref<IClickOnBoardGuideViewController> clickOnBoardGuideController() = 0;
};

class BoardGuidesProvider final : public IBoardGuidesProvider {
public:
    // The injector is asked for the provider just once, here.
    explicit BoardGuidesProvider(Injector& injector) : _guides(injector.provider<IClickOnBoardGuideViewController>()) {}

    // A guide plays once, so a caller has to come back here for every further showing.
    Ref<IClickOnBoardGuideViewController> clickOnBoardGuideController() override { return _guides(); }

private:
    Provider<IClickOnBoardGuideViewController> _guides;
};

class IPlaceFigureBoardGuideViewControllerProvider : public virtual Object {
public:
    /// A new one on every call.
    virtual Ref<IPlaceFigureBoardGuideViewController> get() = 0;
};

class PlaceFigureBoardGuideViewControllerProvider final : public IPlaceFigureBoardGuideViewControllerProvider {
public:
    explicit PlaceFigureBoardGuideViewControllerProvider(Injector& injector)
        : _guides(injector.provider<IPlaceFigureBoardGuideViewController>())
    {}

    Ref<IPlaceFigureBoardGuideViewController> get() override { return _guides(); }

private:
    Provider<IPlaceFigureBoardGuideViewController> _guides;
};

} // namespace lunko
