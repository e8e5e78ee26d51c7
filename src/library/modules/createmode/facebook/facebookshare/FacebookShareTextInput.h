/*
 * Wraps a text input of fixed size and place for the caption. The owner makes it hidden, shows it
 * with the caption box and destroys it with the showing.
 */
#pragma once

#include "library/settingsandservices/localization/LocalizedTextField.h"
#include "runtime/text/TextInput.h"

namespace lunko {

/// Where the caption is typed. It adds itself to the container, hidden, and shows `defaultText` while it is empty.
class FacebookShareTextInput final : public virtual Object {
public:
    static constexpr double X = 556.9;
    static constexpr double Y = 473.85;
    static constexpr double WIDTH = 900;
    static constexpr double HEIGHT = 340;

    FacebookShareTextInput(Sprite& container, TextFormat format, bool isMultiline, std::string defaultText)
        : _input(container.addChild(make<TextInput>(WIDTH, HEIGHT, format, isMultiline)))
    {
        // Changed only after the input was made with the caller's format, so that the gray goes to
        // the prompt and not to the typed text.
        format.color = LocalizedTextField::COLOR_GRAY;
        _input->setPrompt(std::move(defaultText), format);
        _input->setPosition(X, Y);
        // Hidden from the start, because the entry animation of the screen plays before the
        // caption is wanted.
        hide();
    }

    void show() { _input->setVisible(true); }
    void hide() { _input->setVisible(false); }
    const std::string& text() const { return _input->text(); }
    void setText(std::string text) { _input->setText(std::move(text)); }
    // An empty text also brings the prompt back.
    void resetText() { setText({}); }

private:
    void onDestroy() override
    {
        // Taken off the container first, since the container outlives the input.
        _input->removeFromParent();
        _input->destroy();
    }

    Ref<TextInput> _input;
};

} // namespace lunko
