/*
 * Loads in two steps: once the loading screen is ready it goes up, and the theme stage begins to
 * load. When the themes are in, the loading screen comes down and the view reports itself ready.
 */
#include "library/modules/createmode/CreateSwitcherView.h"

namespace lunko {

CreateSwitcherView::CreateSwitcherView(Ref<ICreateThemes> createThemes, Ref<ILoadingScreen> loadingScreen)
    : _loadingScreen(addResourceToDestroy(std::move(loadingScreen))),
      _createThemes(addResourceToDestroy(std::move(createThemes)))
{
    _loadingScreen->loadingScreenReadyEvent().set({this, &CreateSwitcherView::loadThemes});
}

void CreateSwitcherView::loadThemes()
{
    _loadingScreen->addToView(*this);
    // Set before loadView(), in case the themes finish during that call.
    _createThemes->themesLoadedEvent().set({this, [this] {
                                                _loadingScreen->removeFromView(*this);
                                                _viewReadyEvent.invoke();
                                            }});
    _createThemes->loadView(*this);
}

} // namespace lunko
