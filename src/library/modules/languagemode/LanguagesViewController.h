#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/modules/languagemode/LanguagesView.h"
#include "library/settingsandservices/localization/Languages.h"

namespace lunko {

class ILanguagesViewController : public virtual IViewController {
public:
    /// The language has been stored.
    virtual SingleEvent<>& languageConfirmedEvent() = 0;
};

/// Steps round the edition's languages, from the stored one or else the first.
class LanguagesViewController final : public ViewController, public ILanguagesViewController {
public:
    LanguagesViewController(const Ref<ILanguagesView>& view, Ref<ILanguages> languages);

    SingleEvent<>& languageConfirmedEvent() override { return _languageConfirmedEvent; }

private:
    void onViewReady();
    void setLanguage(int direction);
    void showLanguageAt(std::size_t index);
    void onConfirm();

    Ref<ILanguagesView> _view;
    Ref<ILanguages> _languages;
    std::vector<LanguageModel> _supportedLanguages;
    std::size_t _currentLanguageIndex = 0;
    SingleEvent<> _languageConfirmedEvent;
};

} // namespace lunko
