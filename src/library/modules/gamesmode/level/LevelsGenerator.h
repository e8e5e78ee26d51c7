#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <vector>

namespace lunko {

/// A game casts what it gets from its sequence to its own kind of level.
class ILevel : public virtual Object {};

class ILevelFactory : public virtual Object {
public:
    /// A new one each time, so that a level that is played again starts afresh.
    virtual Ref<ILevel> generateLevel() = 0;
};

/// A game's levels in order, and which of them is current. A subclass adds them in its constructor.
class LevelsGenerator : public virtual Object {
public:
    Ref<ILevel> getNextLevel() { return getLevel(_currentLevelIndex + 1); }
    /// Counted from 0; it becomes the current one. Throws for an index out of range, and then changes nothing.
    virtual Ref<ILevel> getLevel(int levelIndex) { return selectLevel(levelIndex).generateLevel(); }
    bool hasNextLevel() const { return _currentLevelIndex + 1 < totalLevels(); }
    /// -1 before the first level is taken.
    int currentLevelIndex() const { return _currentLevelIndex; }
    int totalLevels() const { return static_cast<int>(_levelFactories.size()); }

protected:
    /// One factory may serve several levels.
    void addLevelFactory(Ref<ILevelFactory> factory) { _levelFactories.push_back(std::move(factory)); }
    /// For a level that is a row of a table, and needs no factory class.
    void addLevel(std::function<Ref<ILevel>()> generateLevel);

    /// Makes the level current, and gives its factory.
    ILevelFactory& selectLevel(int levelIndex);

private:
    std::vector<Ref<ILevelFactory>> _levelFactories;
    int _currentLevelIndex = -1;
};

} // namespace lunko
