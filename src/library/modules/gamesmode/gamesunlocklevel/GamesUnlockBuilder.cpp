/*
 * Wraps the builder's assets in a view, and the view in a controller that also gets the settings.
 */
#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockBuilder.h"

#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockView.h"

namespace lunko {

Ref<IGamesUnlockViewController> GamesUnlockBuilder::buildGamesUnlockController()
{
    return make<GamesUnlockViewController>(make<GamesUnlockView>(_assets), _settings);
}

} // namespace lunko
