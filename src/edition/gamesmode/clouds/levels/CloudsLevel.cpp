/*
 * Tracks which tools a level still asks for and announces when its sky stands. `prepareLevel`
 * requests the background, the factory's event leads to `onBackgroundReady`, and the base version
 * of that passes the news on. The pairs shrink with `removeCloud` until none is left, which
 * completes the level.
 */
#include "edition/gamesmode/clouds/levels/CloudsLevel.h"

#include "library/util/Ensure.h"

#include <algorithm>

namespace lunko::clouds {

CloudsLevel::CloudsLevel(FiguresForClouds figuresForClouds, std::size_t numberOfPairs, Ref<GameObjectFactory> factory,
                         std::string backgroundLocation)
    : _figuresForClouds(std::move(figuresForClouds)), _factory(std::move(factory)),
      _backgroundLocation(std::move(backgroundLocation))
{
    // Looks at the member, since the parameter has been moved from by now.
    Ensure::arraySizeEquals(_figuresForClouds, numberOfPairs);
}

void CloudsLevel::prepareLevel()
{
    // Set before the background is requested, because the event can come inside that call. The
    // call is virtual, so a level's own override runs.
    _factory->backgroundReadyEvent().set({this, &CloudsLevel::onBackgroundReady});
    _factory->addBackGround(_backgroundLocation);
}

void CloudsLevel::onBackgroundReady()
{
    _levelReadyEvent.invoke();
}

Ref<ITutorial> CloudsLevel::createTutorial(ICloudsAssets&, Ref<ISoundPlayer>) const
{
    return make<NoopTutorial>();
}

bool CloudsLevel::isCorrectFigurePlaced(std::string_view figureAlias) const
{
    // A figure with two pairs stays correct until both clouds are gone.
    return std::ranges::count(_figuresForClouds, figureAlias, &FigureForCloud::figure) > 0;
}

std::optional<std::string> CloudsLevel::getFigureForCloud(std::string_view cloudAlias) const
{
    const auto pair = std::ranges::find(_figuresForClouds, cloudAlias, &FigureForCloud::cloud);
    return pair == _figuresForClouds.end() ? std::nullopt : std::optional(pair->figure);
}

void CloudsLevel::removeCloud(std::string_view cloudAlias)
{
    std::erase_if(_figuresForClouds, [&](const FigureForCloud& pair) { return pair.cloud == cloudAlias; });
}

} // namespace lunko::clouds
