#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/modules/download/DownloadModeAssets.h"
#include "library/modules/download/game/DownloadGamePairPictures.h"

namespace lunko::downloadgame {

class IDownloadGameLevel : public virtual Object {
public:
    /// Afresh, however often it has been played.
    virtual void start() = 0;
    /// Every pair has been found, and the picture has left.
    virtual SingleEvent<>& levelFinishedEvent() = 0;
};

/// One picture. Each pair that is found fills the next of the points, which all levels share.
class Level final : public IDownloadGameLevel {
public:
    /// `boneIndexes` has a letter for each pair: "ab" stands for the bones "circle_a" and "circle_b".
    Level(const Ref<IArmature>& armature, const std::string& pictureBoneName, std::string_view boneIndexes,
          IDownloadModeAssets& assets, const Ref<ISoundPlayer>& soundPlayer);

    void start() override;
    SingleEvent<>& levelFinishedEvent() override { return _levelFinishedEvent; }

private:
    void onDestroy() override { _resources.destroy(); }
    void onPairFound();
    void onPointFilled();

    DestroyableList _resources;
    std::string _exitAnimationName;
    Ref<AnimationSequenceController> _startSequence;
    Ref<AnimationController> _exitController;
    std::vector<Ref<AnimationController>> _points;
    std::vector<Ref<DownloadGamePairPictures>> _pairs;
    std::size_t _foundCount = 0;
    SingleEvent<> _levelFinishedEvent;
};

} // namespace lunko::downloadgame
