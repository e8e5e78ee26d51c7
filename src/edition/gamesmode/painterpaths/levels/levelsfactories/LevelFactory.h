#pragma once

#include "edition/gamesmode/painterpaths/levels/PainterPathsTutorialLevels.h"
#include "library/BoardSet.h"

namespace lunko::painterpaths {

/// Makes a level. Each level has a factory of its own, which knows its paths; the names of its armatures follow from
/// its number.
class LevelFactory : public ILevelFactory {
public:
    struct PathEnds {
        const char* locationA;
        const char* locationB;
    };

    /// Throws: only a level's own factory can make it.
    Ref<ILevel> generateLevel() override;

protected:
    LevelFactory();

    /// A new one at each call, since a level gives its paths away.
    LevelConfiguration configurationOf(int levelNumber) const;
    /// With the brush of the figure that slides.
    static Ref<ILevel> handOut(const Ref<PainterPathsLevel>& level);

private:
    /// The same for every level that it makes.
    std::vector<FigureConfiguration> _figureConfigurations;
};

/// The factory of a level that teaches.
template <class TutorialLevel, int LEVEL>
class TutorialLevelFactory final : public LevelFactory {
public:
    explicit TutorialLevelFactory(Ref<IBoardSet> boardSet) : _boardSet(std::move(boardSet)) {}

    Ref<ILevel> generateLevel() override { return handOut(make<TutorialLevel>(configurationOf(LEVEL), _boardSet)); }

private:
    Ref<IBoardSet> _boardSet;
};

/// The factory of a level that shows its paths in random order.
template <int LEVEL>
class PictureLevelFactory final : public LevelFactory {
public:
    Ref<ILevel> generateLevel() override { return handOut(make<PainterPathsLevel>(configurationOf(LEVEL))); }
};

using Level1Factory = TutorialLevelFactory<PainterPathsTutorialLevel1, 1>;
using Level2Factory = TutorialLevelFactory<PainterPathsTutorialLevel2, 2>;
using Level3Factory = PictureLevelFactory<3>;
using Level4Factory = PictureLevelFactory<4>;
using Level5Factory = PictureLevelFactory<5>;
using Level6Factory = PictureLevelFactory<6>;
using Level7Factory = PictureLevelFactory<7>;
using Level8Factory = PictureLevelFactory<8>;
using Level9Factory = PictureLevelFactory<9>;
using Level10Factory = PictureLevelFactory<10>;
using Level11Factory = PictureLevelFactory<11>;
using Level12Factory = PictureLevelFactory<12>;
using Level13Factory = PictureLevelFactory<13>;
using Level14Factory = PictureLevelFactory<14>;
using Level15Factory = PictureLevelFactory<15>;
using Level16Factory = PictureLevelFactory<16>;
using Level17Factory = PictureLevelFactory<17>;
using Level18Factory = PictureLevelFactory<18>;
using Level19Factory = PictureLevelFactory<19>;
using Level20Factory = PictureLevelFactory<20>;
using Level21Factory = PictureLevelFactory<21>;
using Level22Factory = PictureLevelFactory<22>;
using Level23Factory = PictureLevelFactory<23>;
using Level24Factory = PictureLevelFactory<24>;
using Level25Factory = PictureLevelFactory<25>;

} // namespace lunko::painterpaths
