#pragma once

#include "library/LunkoRootBase.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/display/Image.h"

#include <functional>

namespace lunko {

/// The base of an edition's entry class. It starts the renderer, and sees the application into the background and out
/// again: meanwhile it holds no GPU context, is silent, and shows a picture of its last frame.
class LunkoBase : public virtual Object {
public:
    /// The display as it is now.
    static Bitmap catchScreenBitmap(double scale = 1);

    /// None until the renderer has its first context.
    const Ref<LunkoRootBase>& root() const { return _lunkoTownRoot; }

protected:
    using RootMaker = std::function<Ref<LunkoRootBase>()>;

    explicit LunkoBase(LoggerProxy log) : _log(log) {}

    /// The root is made as soon as there is a GPU context.
    void init(RootMaker makeRoot);
    /// Shows a picture, drawn in design points, until there is a root. Does nothing while a picture shows.
    void showSplashScreen(const Drawing& picture);
    /// An error before there is a root ends the program.
    void onUncaughtError(const UncaughtError& error);

private:
    void createRoot();
    void onContextCreated();
    void onDeactivate();
    void onActivate();
    void showBackground(Ref<Image> picture);

    LoggerProxy _log;
    RootMaker _makeRoot;
    Ref<LunkoRootBase> _lunkoTownRoot;
    Ref<Image> _background;
};

} // namespace lunko
