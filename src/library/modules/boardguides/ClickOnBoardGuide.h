#pragma once

#include "library/modules/boardguides/BoardGuideViewController.h"

namespace lunko {

class IClickOnBoardGuideView : public virtual IBoardGuideView {};

class ClickOnBoardGuideView final : public BoardGuideView, public IClickOnBoardGuideView {
public:
    explicit ClickOnBoardGuideView(Ref<IBoardGuideAssets> assets) : BoardGuideView(std::move(assets)) {}

private:
    void onAssetsReady() override;
    void onBoardGuideEnterAnimationsComplete() override;
};

/// Shows that the board's button switches modes. It has a narration of its own, and ignores one that it is given.
class IClickOnBoardGuideViewController : public virtual IBoardGuideViewController {};

class ClickOnBoardGuideViewController final : public BoardGuideViewController, public IClickOnBoardGuideViewController {
public:
    ClickOnBoardGuideViewController(const Ref<IClickOnBoardGuideView>& view, const Ref<ISoundMixer>& soundMixer)
        : BoardGuideViewController(view, *soundMixer)
    {}
};

} // namespace lunko
