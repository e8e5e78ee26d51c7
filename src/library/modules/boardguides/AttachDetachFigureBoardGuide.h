/*
 * Specialises the figure guide for the "attach_detach" animation. The view passes that name to its
 * base class, which plays it on the armature of the figure it has drawn, and the controller hands
 * its view and the mixer on to its own base.
 */
#pragma once

#include "library/modules/boardguides/FigureBoardGuide.h"

namespace lunko {

class IAttachDetachFigureBoardGuideView : public virtual IFigureBoardGuideView {};

class AttachDetachFigureBoardGuideView final : public FigureBoardGuideView, public IAttachDetachFigureBoardGuideView {
public:
    AttachDetachFigureBoardGuideView(Ref<IBoardGuideAssets> assets, Ref<IBoardSet> boardSet)
        : FigureBoardGuideView(std::move(assets), std::move(boardSet), "attach_detach")
    {}
};

/// Shows a figure being lifted from its location and put back.
class IAttachDetachFigureBoardGuideViewController : public virtual IFigureBoardGuideViewController {};

class AttachDetachFigureBoardGuideViewController final : public FigureBoardGuideViewController,
                                                         public IAttachDetachFigureBoardGuideViewController {
public:
    // The mixer is dereferenced at once, so it must not be null.
    AttachDetachFigureBoardGuideViewController(const Ref<IAttachDetachFigureBoardGuideView>& view,
                                               const Ref<ISoundMixer>& soundMixer)
        : FigureBoardGuideViewController(view, *soundMixer)
    {}
};

} // namespace lunko
