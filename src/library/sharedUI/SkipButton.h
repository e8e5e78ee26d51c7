#pragma once

#include "library/dependencies/layout/Stages.h"
#include "library/events/OneTimeEvent.h"

namespace lunko {

/// The plain x above a playing video. Any use of a destroyed one throws, a second `destroy` too.
class SkipButton final : public virtual Object {
public:
    explicit SkipButton(Ref<Stages> stages);

    /// In the top right corner; on a screen too narrow to show it there, as far right as it is wholly seen.
    void addToScreen();
    OneTimeEvent<>& clickEvent();
    /// In design points.
    double height() const { return _size.height; }

private:
    void onDestroy() override;
    void onDestroyAgain() override { ensureNotDestroyed(); }
    void ensureNotDestroyed() const;
    void place();

    Ref<Stages> _stages;
    Ref<Sprite> _container = make<Sprite>();
    Rect _size;
    OneTimeEvent<> _clickEvent;
};

class ButtonsFactory final : public virtual Object {
public:
    explicit ButtonsFactory(Ref<Stages> stages) : _stages(std::move(stages)) {}

    Ref<SkipButton> createSkipButton() const { return make<SkipButton>(_stages); }

private:
    Ref<Stages> _stages;
};

} // namespace lunko
