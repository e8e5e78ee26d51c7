#pragma once

#include "library/BoardSet.h"
#include "library/modules/boardguides/BoardGuideViewController.h"

namespace lunko {

class IFigureBoardGuideView : public virtual IBoardGuideView {
public:
    virtual void configureAvailableFiguresForGuide(std::vector<std::string> figureAliases) = 0;
};

/// Demonstrates with one of the given figures at one of the board's locations, both drawn at random; on the right half
/// of the town the demonstration is mirrored.
class FigureBoardGuideView : public BoardGuideView, public virtual IFigureBoardGuideView {
public:
    static constexpr const char* FIGURE_GUIDE_TEMPLATE = "guide_{0}";

    void configureAvailableFiguresForGuide(std::vector<std::string> figureAliases) override;
    void startBoardGuide(Ref<Sound> narration = nullptr) override;

protected:
    FigureBoardGuideView(Ref<IBoardGuideAssets> assets, Ref<IBoardSet> boardSet, std::string animationName);

private:
    void onBoardGuideEnterAnimationsComplete() override;
    void onBoardGuideExitAnimationComplete() override;

    Ref<IBoardSet> _boardSet;
    std::string _animationName;
    std::vector<std::string> _guideAvailableFigures;
};

class IFigureBoardGuideViewController : public virtual IBoardGuideViewController {
public:
    /// At least one, before the guide is started.
    virtual void configureAvailableFiguresForGuide(std::vector<std::string> figureAliases) = 0;
};

class FigureBoardGuideViewController : public BoardGuideViewController, public virtual IFigureBoardGuideViewController {
public:
    void configureAvailableFiguresForGuide(std::vector<std::string> figureAliases) override
    {
        _view->configureAvailableFiguresForGuide(std::move(figureAliases));
    }

protected:
    FigureBoardGuideViewController(const Ref<IFigureBoardGuideView>& view, ISoundMixer& soundMixer)
        : BoardGuideViewController(view, soundMixer), _view(view)
    {}

private:
    Ref<IFigureBoardGuideView> _view;
};

} // namespace lunko
