#pragma once

#include "edition/gamesmode/catchme/CatchMeAssets.h"
#include "edition/gamesmode/catchme/PeekInterval.h"
#include "edition/gamesmode/catchme/TutorialController.h"
#include "library/media/SoundPlayer.h"
#include "library/modules/gamesmode/level/LevelsGenerator.h"

#include <map>

namespace lunko::catchme {

class CatchMeGameController;
class ICatchMeGameView;

/// What the controller reads to run one level.
class ICatchMeLevel : public virtual ILevel {
public:
    /// The healthy figures, in the order that the factory gave them.
    virtual const std::vector<std::string>& figures() const = 0;
    virtual bool hasDoctorBag() const = 0;
    virtual bool hasSickFigure() const = 0;
    /// The bag has been caught.
    virtual void doctorBagTutorialStop(Timer& levelTimer, ICatchMeGameView& view) = 0;
    /// A bag begins to peek at the location.
    virtual void doctorBagTutorialStart(Timer& levelTimer, ICatchMeGameView& view, const std::string& location,
                                        IPeekInterval& peekInterval) = 0;
    /// In seconds.
    virtual double levelTime() const = 0;
    virtual void setLevelTime(double seconds) = 0;
    /// Gives the controller its locations and its peeks.
    virtual void prepareLevel(CatchMeGameController& controller) = 0;
    virtual const std::vector<std::string>& possibleLocations() const = 0;
    virtual Ref<ITutorialController> createTutorial(ICatchMeAssets& assets, Ref<ISoundPlayer> soundPlayer) = 0;
    /// What the level screen says before the level; none for most.
    virtual Ref<Sound> getChallengeNarrationSound(ICatchMeAssets& assets) = 0;
    /// `number` entries of a sick id.
    virtual void addCountableFigures(const std::string& id, int number) = 0;
    virtual void addDoctorBag(int number) = 0;
    /// How many healthy entries the schedule gets: the slots of the level's time, less the countable ones, less one.
    virtual void makeCountableFigures() = 0;
    /// In milliseconds; 0 for a level whose peeks wait to be caught.
    virtual int intervalTime() const = 0;
    virtual void setIntervalTime(int milliseconds) = 0;
    virtual int figuresPeekedAtOnce() const = 0;
    virtual void setFiguresPeekedAtOnce(int count) = 0;
};

/// A level that is a row of the level table. Timed levels and those with a schedule differ only in their values.
class CatchMeLevel : public ICatchMeLevel {
public:
    using NarrationGetter = Ref<Sound> (ICatchMeAssets::*)();

    /// Throws for an empty list of either.
    CatchMeLevel(std::vector<std::string> figures, std::vector<std::string> possibleLocations);

    const std::vector<std::string>& figures() const override { return _figures; }
    bool hasDoctorBag() const override { return _hasDoctorBag; }
    bool hasSickFigure() const override { return _hasSickFigure; }
    void doctorBagTutorialStop(Timer&, ICatchMeGameView&) override {}
    void doctorBagTutorialStart(Timer&, ICatchMeGameView&, const std::string&, IPeekInterval&) override {}
    double levelTime() const override { return _levelTime; }
    void setLevelTime(double seconds) override { _levelTime = seconds; }
    void prepareLevel(CatchMeGameController& controller) override;
    const std::vector<std::string>& possibleLocations() const override { return _possibleLocations; }
    Ref<ITutorialController> createTutorial(ICatchMeAssets& assets, Ref<ISoundPlayer> soundPlayer) override;
    Ref<Sound> getChallengeNarrationSound(ICatchMeAssets& assets) override;
    void addCountableFigures(const std::string& id, int number) override;
    void addDoctorBag(int number) override;
    void makeCountableFigures() override;
    int intervalTime() const override { return _intervalTime; }
    void setIntervalTime(int milliseconds) override { _intervalTime = milliseconds; }
    int figuresPeekedAtOnce() const override { return _figuresPeekedAtOnce; }
    void setFiguresPeekedAtOnce(int count) override { _figuresPeekedAtOnce = count; }

    void setChallengeNarration(NarrationGetter narration) { _narration = narration; }
    /// A new description of the level's peeks; in a level with sick figures, with a schedule drawn anew.
    Ref<IntervalPeek> makePeek() const;
    /// How many healthy entries the schedule gets.
    int healthyFiguresNumber() const { return _healthyFiguresNumber; }
    int countableFiguresNumber() const { return _countableFiguresNumber; }
    const std::map<std::string, int>& countableFigures() const { return _countableFiguresMapper; }

private:
    std::vector<std::string> _figures;
    bool _hasDoctorBag = false;
    bool _hasSickFigure = false;
    int _countableFiguresNumber = 0;
    int _healthyFiguresNumber = 0;
    std::vector<std::string> _possibleLocations;
    double _levelTime = 0;
    int _intervalTime = 0;
    int _figuresPeekedAtOnce = 0;
    std::map<std::string, int> _countableFiguresMapper;
    NarrationGetter _narration = nullptr;
};

/// The first level: its guide shows how to catch the doctor.
class Level1Tutorial final : public CatchMeLevel {
public:
    using CatchMeLevel::CatchMeLevel;

    Ref<ITutorialController> createTutorial(ICatchMeAssets& assets, Ref<ISoundPlayer> soundPlayer) override;
};

/// The first level with a bag: while the bag shows, the clock and the peeks wait for the doctor.
class Level21 final : public CatchMeLevel {
public:
    using CatchMeLevel::CatchMeLevel;

    void doctorBagTutorialStart(Timer& levelTimer, ICatchMeGameView& view, const std::string& location,
                                IPeekInterval& peekInterval) override;
    void doctorBagTutorialStop(Timer& levelTimer, ICatchMeGameView& view) override;
};

/// A level that is what its row of the table makes it, and nothing more.
template <int NUMBER>
class NumberedLevel final : public CatchMeLevel {
public:
    using CatchMeLevel::CatchMeLevel;
};

using Level2 = NumberedLevel<2>;
using Level3 = NumberedLevel<3>;
using Level4 = NumberedLevel<4>;
using Level5 = NumberedLevel<5>;
using Level6 = NumberedLevel<6>;
using Level7 = NumberedLevel<7>;
using Level8 = NumberedLevel<8>;
using Level9 = NumberedLevel<9>;
using Level10 = NumberedLevel<10>;
using Level11 = NumberedLevel<11>;
using Level12 = NumberedLevel<12>;
using Level13 = NumberedLevel<13>;
using Level14 = NumberedLevel<14>;
using Level15 = NumberedLevel<15>;
using Level16 = NumberedLevel<16>;
using Level17 = NumberedLevel<17>;
using Level18 = NumberedLevel<18>;
using Level19 = NumberedLevel<19>;
using Level20 = NumberedLevel<20>;
using Level22 = NumberedLevel<22>;
using Level23 = NumberedLevel<23>;
using Level24 = NumberedLevel<24>;
using Level25 = NumberedLevel<25>;
using Level26 = NumberedLevel<26>;

} // namespace lunko::catchme
