#include "edition/gamesmode/clouds/levels/CloudsLevel.h"

#include "library/util/Ensure.h"

#include <algorithm>

namespace lunko::clouds {

CloudsLevel::CloudsLevel(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory, const LevelLayout& layout)
    : _figuresForClouds(std::move(figuresForClouds)), _factory(std::move(factory)), _layout(layout)
{
    Ensure::arraySizeEquals(_figuresForClouds, _layout.pairs);
}

void CloudsLevel::prepareLevel()
{
    _factory->backgroundReadyEvent().set({this, &CloudsLevel::onBackgroundReady});
    _factory->addBackGround(_layout.background);
}

void CloudsLevel::onBackgroundReady()
{
    _layout.placeObjects(*_factory, _figuresForClouds);
    _levelReadyEvent.invoke();
}

Ref<ITutorial> CloudsLevel::createTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer) const
{
    if (_layout.tutorial == LevelLayout::Tutorial::FirstLevel)
        return make<FirstLevelTutorial>(assets, std::move(tutorialSoundPlayer));
    if (_layout.tutorial == LevelLayout::Tutorial::SecondLevel)
        return make<SecondLevelTutorial>(assets, std::move(tutorialSoundPlayer));
    return make<NoopTutorial>();
}

bool CloudsLevel::isCorrectFigurePlaced(std::string_view figureAlias) const
{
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
