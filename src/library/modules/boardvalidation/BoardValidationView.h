#pragma once

#include "library/dependencies/layout/CoordinateSystem.h"
#include "library/dependencies/views/View.h"
#include "library/modules/boardvalidation/BoardValidationAssets.h"

namespace lunko {

class YoutubePlayer;

/// Holds the armature that carries both pages, and the video window above it.
class IBoardValidationView : public virtual IView {
public:
    virtual void loadView() = 0;
    /// None until the view is ready.
    virtual const Ref<IArmature>& boardValidatedArmature() const = 0;
    virtual SingleEvent<>& viewReadyEvent() = 0;
    virtual const Ref<IBoardValidationAssets>& assets() const = 0;
    /// Takes the link to a watch page of the video site. The view must have been on the display.
    virtual void playVideo(const std::string& link) = 0;
    /// Hides the window too. It lies above the whole display, so it does not go with the view.
    virtual void stopVideo() = 0;
    /// The window has been hidden.
    virtual SingleEvent<>& playerErrorEvent() = 0;
};

class BoardValidationView final : public View, public IBoardValidationView {
public:
    BoardValidationView(Ref<IBoardValidationAssets> assets, Ref<CoordinateSystem> coordinateSystem);

    void loadView() override;
    const Ref<IArmature>& boardValidatedArmature() const override { return _armature; }
    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    const Ref<IBoardValidationAssets>& assets() const override { return _assets; }
    void playVideo(const std::string& link) override;
    void stopVideo() override;
    SingleEvent<>& playerErrorEvent() override { return _playerErrorEvent; }

private:
    void init() override;
    void onAssetsReady();
    void onPlayerError();

    Ref<IBoardValidationAssets> _assets;
    Ref<CoordinateSystem> _coordinateSystem;
    Ref<IArmature> _armature;
    Ref<YoutubePlayer> _player;
    SingleEvent<> _viewReadyEvent;
    SingleEvent<> _playerErrorEvent;
};

} // namespace lunko
