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

/// What a level is, whichever figures it asks for.
struct LevelLayout {
    enum class Tutorial { None, FirstLevel, SecondLevel };

    /// How many levels in a row look like this.
    int levels = 1;
    std::size_t pairs = 1;
    const char* background = nullptr;
    /// The springboards, then the objects.
    void (*placeObjects)(GameObjectFactory& factory, const FiguresForClouds& pairs) = nullptr;
    Tutorial tutorial = Tutorial::None;
};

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

class CloudsLevel final : public ICloudsLevel {
public:
    /// Throws unless there are as many pairs as the layout places.
    CloudsLevel(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory, const LevelLayout& layout);

    void prepareLevel() override;
    SingleEvent<>& levelReadyEvent() override { return _levelReadyEvent; }
    Ref<ITutorial> createTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer) const override;

    bool isCorrectFigurePlaced(std::string_view figureAlias) const override;
    std::optional<std::string> getFigureForCloud(std::string_view cloudAlias) const override;
    void removeCloud(std::string_view cloudAlias) override;
    bool isComplete() const override { return _figuresForClouds.empty(); }

private:
    void onBackgroundReady();

    FiguresForClouds _figuresForClouds;
    Ref<GameObjectFactory> _factory;
    LevelLayout _layout;
    SingleEvent<> _levelReadyEvent;
};

} // namespace lunko::clouds
