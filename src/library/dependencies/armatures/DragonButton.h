#pragma once

#include "library/dependencies/armatures/IArmature.h"
#include "library/events/SingleEvent.h"

#include <optional>
#include <string>

namespace lunko {

/// The names of a button's looks: `{.down = "watch_down", .up = "watch_up"}`. Playing one that is none throws.
struct ButtonAnimations {
    std::optional<std::string> down = "down";
    std::optional<std::string> up = "up";
    std::optional<std::string> blink = "blink";
    std::optional<std::string> disable = "disable";
};

/// Makes a touch button of an armature whose animations are its looks. The armature stays its parent's.
class DragonButton final : public virtual Object {
public:
    /// Both events carry the button's argument, if it was given one; most handlers take no parameter.
    using Event = SingleEvent<std::optional<int>>;

    /// Listens, and shows the up look.
    explicit DragonButton(Ref<Armature> armature, ButtonAnimations animations = {},
                          std::optional<int> buttonEventArgument = {});

    /// For the next touches; it plays nothing.
    void setButtonAnimations(std::string animationButtonDown, std::string animationButtonUp);
    /// Throws once destroyed.
    const Ref<Armature>& armature() const;

    /// Changes the look only.
    void blink();
    /// Shows the disabled look and ignores touches, until `refresh`.
    void disable();
    /// Shows the up look and listens.
    void refresh();
    void setVisibility(bool isVisible);

    Event& buttonDownEvent() { return _buttonDownEvent; }
    Event& buttonUpEvent() { return _buttonUpEvent; }

private:
    void onDestroy() override;
    void onTouch(const TouchEvent& touch);
    void playLook(const std::optional<std::string>& animation, std::string_view look) const;
    void setListening(bool isListening);

    Ref<Armature> _armature;
    ButtonAnimations _animations;
    std::optional<int> _buttonEventArgument;
    Event _buttonDownEvent;
    Event _buttonUpEvent;
};

class DragonButtonFactory {
public:
    /// A button on the child armature of that bone.
    static Ref<DragonButton> createButtonWithBone(const Ref<IArmature>& parentArmature, std::string_view boneName,
                                                  ButtonAnimations animations = {},
                                                  std::optional<int> buttonEventArgument = {});
};

} // namespace lunko
