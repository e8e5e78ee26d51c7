/*
 * Registers one factory for each level with the base class, in ascending order from 1 to 25. The
 * first two are given the board set, while the others are built without arguments.
 */
#include "edition/gamesmode/painterpaths/levels/PainterPathLevelGenerator.h"

#include "edition/gamesmode/painterpaths/levels/levelsfactories/LevelFactory.h"

namespace lunko::painterpaths {

PainterPathLevelGenerator::PainterPathLevelGenerator(const Ref<IBoardSet>& boardSet)
{
    addLevelFactory(make<Level1Factory>(boardSet));
    addLevelFactory(make<Level2Factory>(boardSet));
    addLevelFactory(make<Level3Factory>());
    addLevelFactory(make<Level4Factory>());
    addLevelFactory(make<Level5Factory>());
    addLevelFactory(make<Level6Factory>());
    addLevelFactory(make<Level7Factory>());
    addLevelFactory(make<Level8Factory>());
    addLevelFactory(make<Level9Factory>());
    addLevelFactory(make<Level10Factory>());
    addLevelFactory(make<Level11Factory>());
    addLevelFactory(make<Level12Factory>());
    addLevelFactory(make<Level13Factory>());
    addLevelFactory(make<Level14Factory>());
    addLevelFactory(make<Level15Factory>());
    addLevelFactory(make<Level16Factory>());
    addLevelFactory(make<Level17Factory>());
    addLevelFactory(make<Level18Factory>());
    addLevelFactory(make<Level19Factory>());
    addLevelFactory(make<Level20Factory>());
    addLevelFactory(make<Level21Factory>());
    addLevelFactory(make<Level22Factory>());
    addLevelFactory(make<Level23Factory>());
    addLevelFactory(make<Level24Factory>());
    // A further level needs more than a line here: LevelTransition.cpp throws for numbers above
    // its LAST_LEVEL_NUMBER, so that limit must rise too, and the child armature that shows the
    // number needs an animation named by the new number's word.
    addLevelFactory(make<Level25Factory>());
}

} // namespace lunko::painterpaths
