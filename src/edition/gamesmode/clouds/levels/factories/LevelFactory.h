#pragma once

#include "edition/gamesmode/clouds/levels/Levels.h"
#include "library/BoardSet.h"

namespace lunko::clouds {

/// Makes the levels of one class. It takes the figures in turn, and each figure's two tools in turn, in an order that
/// it draws once: a level that is played again asks for someone else.
class LevelFactory : public ILevelFactory {
public:
    using LevelClass = Ref<CloudsLevel> (*)(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory);

    /// A level class, for the constructor.
    template <class Level>
    static Ref<CloudsLevel> levelClass(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
    {
        return make<Level>(std::move(figuresForClouds), std::move(factory));
    }

    LevelFactory(const IBoardSet& boardSet, LevelClass levelClass, std::size_t numberOfPairs);

    void setGameObjectFactory(Ref<GameObjectFactory> factory) { _gameObjectFactory = std::move(factory); }
    Ref<ILevel> generateLevel() override;

protected:
    virtual FigureForCloud nextPair();

private:
    const std::string& getNextFigureAlias();
    const std::string& getNextCloudForFigure(const std::string& figureAlias);

    LevelClass _levelClass;
    std::size_t _numberOfPairs;
    Ref<GameObjectFactory> _gameObjectFactory;
    std::vector<std::string> _figures;
    std::size_t _figuresHandedOut = 0;
    /// For each figure; the one handed out last comes first.
    std::map<std::string, std::vector<std::string>> _clouds;
};

/// The first level always asks for the figure that its guide shows.
class LevelTutorialFactory final : public LevelFactory {
public:
    explicit LevelTutorialFactory(const IBoardSet& boardSet);

private:
    FigureForCloud nextPair() override;
};

} // namespace lunko::clouds
