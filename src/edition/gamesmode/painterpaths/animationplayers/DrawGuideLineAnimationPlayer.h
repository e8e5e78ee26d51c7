#pragma once

#include "edition/gamesmode/painterpaths/PainterPathsView.h"
#include "edition/gamesmode/painterpaths/animationplayers/PainterPathsAnimationPlayer.h"
#include "library/util/EnterFrameTicker.h"

namespace lunko::painterpaths {

/// Plays a path: it carries a figure from one end to the other, and leaves a stamp of the brush in every frame. The
/// stamps are the painted line, and last as long as the player.
class DrawGuideLineAnimationPlayer final : public PainterPathsAnimationPlayer {
public:
    static constexpr char FIGURE_BONE_NAME[] = "figure";

    DrawGuideLineAnimationPlayer(Ref<PooledArmature> pathArmature, Ref<ITicker> ticker, Ref<IPainterPathsView> view,
                                 std::string brushAnimationName, bool isReverse, Ref<DisplayObject> figureDisplay);

    /// Borrows the figure's display, and returns it to the view, hidden, before `animationEndedEvent`.
    void play() override;
    /// No more stamps are made.
    void stop() override { _ticker->removeTickListener(this); }

private:
    struct Names {
        const char* startAnimation;
        const char* drawingAnimation;
        const char* endAnimation;
        const char* brush; ///< Of the path's bone, and of the stamps' armature.
    };

    static constexpr Names FORWARD{"start_drawing", "drawing", "end_drawing", "brush"};
    static constexpr Names REVERSE{"start_drawing_reverse", "drawing_reverse", "end_drawing_reverse", "brush_reverse"};

    void onDestroy() override;
    void onStarted();
    void stamp();
    void onDrawn();
    void onEnded();

    Ref<ITicker> _ticker;
    Ref<IPainterPathsView> _view;
    std::string _brushAnimationName;
    Names _names;
    Ref<DisplayObject> _figureDisplay; ///< None once returned.
    Ref<Armature> _brushArmature;
    DestroyableList _stamps;
};

} // namespace lunko::painterpaths
