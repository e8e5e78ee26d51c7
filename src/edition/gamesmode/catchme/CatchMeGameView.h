#pragma once

#include "edition/gamesmode/catchme/CatchMeAssets.h"
#include "edition/gamesmode/catchme/FigureForLocation.h"
#include "library/BoardSet.h"
#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/PooledArmature.h"
#include "library/modules/gamesmode/GameView.h"
#include "runtime/core/Timer.h"

#include <map>

namespace lunko::catchme {

class ILevelScreen;
class IScoreScreen;
class ScoreBoard;

/// The town's four locations, where figures peek out and hide, with the score board and the screens above them and
/// the guides above those. A figure id names its armature; each shows at one location at a time.
class ICatchMeGameView : public virtual IGameView {
public:
    virtual void peekFigure(const std::string& figureId, const std::string& location) = 0;
    /// Goes back in, and then leaves the view.
    virtual void hideFigure(const FigureForLocation& pair) = 0;
    /// On top of the game layer.
    virtual void showFigureScore(const ScoreBoard& scoreBoard) = 0;
    virtual void addScoreScreen(const Ref<IScoreScreen>& screen) = 0;
    virtual void removeScoreScreen(const Ref<IScoreScreen>& screen) = 0;
    virtual void addLevelScreen(const Ref<ILevelScreen>& screen) = 0;
    virtual void removeLevelScreen(const Ref<ILevelScreen>& screen) = 0;
    virtual void addTutorialView(const Ref<IView>& view) = 0;
    virtual const Ref<ICatchMeAssets>& assets() const = 0;
    /// The player of the bag's narration.
    virtual void setSoundPlayer(Ref<ISoundPlayer> player) = 0;
    /// Tells how to catch the bag at that location, and after a pause shows it.
    virtual void startDoctorBagTutorial(const std::string& location) = 0;
    virtual void stopDoctorBagTutorial() = 0;
};

class CatchMeGameView final : public GameView, public ICatchMeGameView {
public:
    /// Every id that can peek, in the order in which their armatures are taken.
    static std::vector<std::string> figureIds(const IBoardSet& boardSet);

    CatchMeGameView(const Ref<ICatchMeAssets>& assets, Ref<IGameOpeningVideoPlayer> gameOpeningVideoPlayer,
                    Ref<IBoardSet> boardSet);

    void peekFigure(const std::string& figureId, const std::string& location) override;
    void hideFigure(const FigureForLocation& pair) override;
    void showFigureScore(const ScoreBoard& scoreBoard) override;
    void addScoreScreen(const Ref<IScoreScreen>& screen) override;
    void removeScoreScreen(const Ref<IScoreScreen>& screen) override;
    void addLevelScreen(const Ref<ILevelScreen>& screen) override;
    void removeLevelScreen(const Ref<ILevelScreen>& screen) override;
    void addTutorialView(const Ref<IView>& view) override { _tutorialPlaceholder->addChild(view); }
    const Ref<ICatchMeAssets>& assets() const override { return _assets; }
    void setSoundPlayer(Ref<ISoundPlayer> player) override { _soundPlayer = std::move(player); }
    void startDoctorBagTutorial(const std::string& location) override;
    void stopDoctorBagTutorial() override;

private:
    void onAssetsReady() override;
    void onDestroy() override;
    void replaceSequence(const std::string& figureId, Ref<AnimationSequenceController> sequence);
    void showDoctorBagIcon();

    Ref<ICatchMeAssets> _assets;
    Ref<IBoardSet> _boardset;
    std::vector<std::string> _locationOrder;
    std::vector<Ref<Sprite>> _locationLayers;
    Ref<Sprite> _gamePlaceholder;
    Ref<Sprite> _tutorialPlaceholder;
    Ref<ISoundPlayer> _soundPlayer;
    std::map<std::string, Ref<PooledArmature>> _mapFiguresToArmatures;
    std::map<std::string, Ref<AnimationSequenceController>> _mapFiguresToAnimationSeqCtrlr;
    Ref<PooledArmature> _doctorBagArmature;
    Ref<AnimationSequenceController> _doctorBagAnimationCtrl;
    Timer _timerDoctorBag;
};

} // namespace lunko::catchme
