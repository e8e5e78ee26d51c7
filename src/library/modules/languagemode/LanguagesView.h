/*
 * Declares the language screen and the assets that it loads. The view only shows a title and
 * reports button releases, while its owner decides which language comes next. The owner sets its
 * handlers, waits for the ready event, sets the title and then shows the menu.
 */
#pragma once

#include "library/dependencies/views/View.h"
#include "library/modules/assets/AssetsBase.h"

namespace lunko {

class ILanguagesAssets : public virtual IAssets {};

class LanguagesAssets final : public AssetsBase, public ILanguagesAssets {
public:
    explicit LanguagesAssets(Ref<IToyManager> toyManager) : AssetsBase(std::move(toyManager))
    {
        addArmatureToLoad("languagemode/LanguageScreen");
    }
};

/// One language at a time, between two arrows and above a confirm button. It loads as soon as it is made.
class ILanguagesView : public virtual IView {
public:
    // These values only tell the arrows apart and aren't steps to add. The controller compares
    // with DIRECTION_RIGHT and takes anything else as left.
    static constexpr int DIRECTION_LEFT = 1;
    static constexpr int DIRECTION_RIGHT = 0;

    // Loading is already under way when an owner can first set a handler, so the controller does
    // it in its own constructor.
    virtual SingleEvent<>& assetsReadyEvent() = 0;
    /// With the direction of the arrow.
    virtual SingleEvent<int>& languageButtonClickedEvent() = 0;
    virtual SingleEvent<>& confirmButtonClickedEvent() = 0;
    virtual void updateLanguageButton(const std::string& languageCode) = 0;
    virtual void showLanguageMenu() = 0;
};

class LanguagesView final : public View, public ILanguagesView {
public:
    // The names are looked up as strings at run time, so they must match those in the loaded art.
    static constexpr const char* ARMATURE_NAME = "language_menu";
    static constexpr const char* ANIMATION_PLAY = "idle";
    static constexpr const char* LANGUAGE_TITLE_BONE_NAME = "language";
    static constexpr const char* CONFIRM_BUTTON_BONE_NAME = "finish_bt";
    static constexpr const char* LANGUAGE_BUTTON_LEFT_BONE_NAME = "arrow_l_bt";
    static constexpr const char* LANGUAGE_BUTTON_RIGHT_BONE_NAME = "arrow_r_bt";
    static constexpr const char* ANIMATION_BUTTON_DOWN = "down";
    static constexpr const char* ANIMATION_BUTTON_UP = "up";

    explicit LanguagesView(Ref<ILanguagesAssets> assets);

    SingleEvent<>& assetsReadyEvent() override { return _assetsReadyEvent; }
    SingleEvent<int>& languageButtonClickedEvent() override { return _languageButtonClickedEvent; }
    SingleEvent<>& confirmButtonClickedEvent() override { return _confirmButtonClickedEvent; }
    void updateLanguageButton(const std::string& languageCode) override;
    void showLanguageMenu() override { addChild(_armature->display()); }

private:
    void onAssetsReady();

    Ref<ILanguagesAssets> _assets;
    // Empty until onAssetsReady(), so updateLanguageButton() and showLanguageMenu() must not be
    // called earlier.
    Ref<PooledArmature> _armature;
    SingleEvent<> _assetsReadyEvent;
    SingleEvent<int> _languageButtonClickedEvent;
    SingleEvent<> _confirmButtonClickedEvent;
};

} // namespace lunko
