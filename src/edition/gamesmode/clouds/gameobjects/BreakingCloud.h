#pragma once

#include "edition/gamesmode/clouds/gameobjects/CloudsGameObject.h"

namespace lunko::clouds {

/// Stops a figure at no cost, three times, and is then out of the way.
class BreakingCloud final : public CloudsGameObject {
public:
    BreakingCloud(const Ref<ICloudsAssets>& assets, Point location, CloudsViewController& cloudViewController,
                  Ref<ISoundPlayer> soundPlayer);

    /// Its pieces have fallen.
    SingleEvent<>& cloudDestroyedEvent() { return _cloudDestroyedEvent; }

    bool letsPass(const Figure&) const override { return isBroken(); }
    void hitFigure(Figure& figure) override;

private:
    bool isBroken() const;

    CloudsViewController& _controller;
    std::size_t _hitCount = 0;
    SingleEvent<> _cloudDestroyedEvent;
};

} // namespace lunko::clouds
