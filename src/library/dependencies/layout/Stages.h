#pragma once

#include "library/dependencies/layout/CoordinateSystem.h"
#include "runtime/display/Sprite.h"

namespace lunko {

/// A container on the overlay, above videos and web pages, that is laid out in design points like the screens.
class Stages final : public virtual Object {
public:
    explicit Stages(Ref<CoordinateSystem> coordinateSystem) : _coordinateSystem(std::move(coordinateSystem)) {}

    /// Fits the container and puts it on top of the overlay. Call it after each `setup` of the coordinate system.
    void init();

    void addNativeScaled(const Ref<DisplayObject>& sprite) { _scaledContainer->addChild(sprite); }
    void removeNativeScaled(const Ref<DisplayObject>& sprite) { _scaledContainer->removeChild(sprite); }

    const CoordinateSystem& coordinateSystem() const { return *_coordinateSystem; }

private:
    Ref<CoordinateSystem> _coordinateSystem;
    Ref<Sprite> _scaledContainer = make<Sprite>();
};

} // namespace lunko
