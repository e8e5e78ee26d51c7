#pragma once

#include "library/dependencies/armatures/IArmature.h"

namespace lunko {

/// The completion contract, as pooled and plain armatures share it.
class ArmatureWrapper : public IArmature {
public:
    const Ref<Armature>& armature() const override;
    bool hasCompleteHandler() const override { return static_cast<bool>(_completeHandler); }
    Ref<Sprite> display() const override { return armature(); }

    void playInLoop(std::string_view animationName) override;
    void play(std::string_view animationName, Handler<> completeHandler = {}) override;
    void stop() override;

protected:
    explicit ArmatureWrapper(const char* accessError) : _accessError(accessError) {}

    void wrap(Ref<Armature> armature);
    /// Stops the armature, takes it off the world clock and off its parent, and gives it up; none if it held none.
    Ref<Armature> unwrap();

private:
    const char* _accessError;
    Ref<Armature> _armature;
    Handler<> _completeHandler;
};

} // namespace lunko
