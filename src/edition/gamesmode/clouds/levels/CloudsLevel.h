#pragma once

#include "edition/gamesmode/clouds/Tutorials.h"
#include "edition/gamesmode/clouds/gameobjects/GameObjectFactory.h"
#include "library/modules/gamesmode/level/LevelsGenerator.h"

namespace lunko::clouds {

/// A tool cloud, and the figure whose tool it carries.
struct FigureForCloud {
    std::string cloud;
    std::string figure;
};

using FiguresForClouds = std::vector<FigureForCloud>;

class ICloudsLevel : public ILevel {
public:
    /// Has its background shown and its objects placed. `levelReadyEvent` follows, perhaps inside the call.
    virtual void prepareLevel() = 0;
    virtual SingleEvent<>& levelReadyEvent() = 0;
    virtual Ref<ITutorial> createTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer) const = 0;

    /// Whether the figure still has a tool to collect.
    virtual bool isCorrectFigurePlaced(std::string_view figureAlias) const = 0;
    /// None once the cloud is collected.
    virtual std::optional<std::string> getFigureForCloud(std::string_view cloudAlias) const = 0;
    virtual void removeCloud(std::string_view cloudAlias) = 0;
    virtual bool isComplete() const = 0;
};

/// A level: the figures whose tools it asks for, and the sky that it builds once its background is shown.
class CloudsLevel : public ICloudsLevel {
public:
    void prepareLevel() override;
    SingleEvent<>& levelReadyEvent() override { return _levelReadyEvent; }
    /// One that does nothing, unless the level teaches.
    Ref<ITutorial> createTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer) const override;

    bool isCorrectFigurePlaced(std::string_view figureAlias) const override;
    std::optional<std::string> getFigureForCloud(std::string_view cloudAlias) const override;
    void removeCloud(std::string_view cloudAlias) override;
    bool isComplete() const override { return _figuresForClouds.empty(); }

protected:
    /// Throws unless there are as many pairs as the level places.
    CloudsLevel(FiguresForClouds figuresForClouds, std::size_t numberOfPairs, Ref<GameObjectFactory> factory,
                std::string backgroundLocation);

    /// A level places its springboards, then its objects, and then calls this, which tells that it is ready.
    virtual void onBackgroundReady();
    GameObjectFactory& factory() const { return *_factory; }
    /// As the level was made: the first pair, or the second.
    const FigureForCloud& getFigureCloudPair(std::size_t index) const { return _figuresForClouds.at(index); }

private:
    FiguresForClouds _figuresForClouds;
    Ref<GameObjectFactory> _factory;
    std::string _backgroundLocation;
    SingleEvent<> _levelReadyEvent;
};

} // namespace lunko::clouds
