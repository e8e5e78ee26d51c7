#pragma once

#include "edition/gamesmode/clouds/levels/CloudsLevel.h"
#include "library/BoardSet.h"

namespace lunko::clouds {

/// Makes the levels of one layout. It takes the figures in turn, and each figure's two tools in turn, in an order that
/// it draws once: a level that is played again asks for someone else.
class LevelFactory : public ILevelFactory {
public:
    LevelFactory(const IBoardSet& boardSet, const LevelLayout& layout);

    void setGameObjectFactory(Ref<GameObjectFactory> factory) { _gameObjectFactory = std::move(factory); }
    Ref<ILevel> generateLevel() override;

protected:
    virtual FigureForCloud nextPair();

private:
    const std::string& getNextFigureAlias();
    const std::string& getNextCloudForFigure(const std::string& figureAlias);

    LevelLayout _layout;
    Ref<GameObjectFactory> _gameObjectFactory;
    std::vector<std::string> _figures;
    std::size_t _figuresHandedOut = 0;
    /// For each figure; the one handed out last comes first.
    std::map<std::string, std::vector<std::string>> _clouds;
};

/// The first level always asks for the figure that its guide shows.
class LevelTutorialFactory final : public LevelFactory {
public:
    using LevelFactory::LevelFactory;

private:
    FigureForCloud nextPair() override;
};

} // namespace lunko::clouds
