/*
 * Keeps an index into a list of languages taken at construction, and moves it as the view reports
 * its arrows. Stepping changes only the title on show; the choice is stored on confirmation.
 */
#include "library/modules/languagemode/LanguagesViewController.h"

#include <algorithm>

namespace lunko {

LanguagesViewController::LanguagesViewController(const Ref<ILanguagesView>& view, Ref<ILanguages> languages)
    : ViewController(view), _view(view), _languages(std::move(languages)),
      _supportedLanguages(_languages->supportedLanguagesList())
{
    _view->assetsReadyEvent().set({this, &LanguagesViewController::onViewReady});
    _view->languageButtonClickedEvent().set({this, &LanguagesViewController::setLanguage});
    _view->confirmButtonClickedEvent().set({this, &LanguagesViewController::onConfirm});
}

void LanguagesViewController::onViewReady()
{
    const auto stored =
        std::find(_supportedLanguages.begin(), _supportedLanguages.end(), _languages->currentLanguageModel());
    showLanguageAt(stored == _supportedLanguages.end() ? 0 : stored - _supportedLanguages.begin());
    _view->showLanguageMenu();
}

void LanguagesViewController::setLanguage(int direction)
{
    const std::size_t count = _supportedLanguages.size();
    // A step to the left is count - 1 steps to the right, which keeps the unsigned index from
    // going below zero. With 5 languages, left from 0 gives (0 + 4) % 5 = 4.
    const std::size_t step = direction == ILanguagesView::DIRECTION_RIGHT ? 1 : count - 1;
    showLanguageAt((_currentLanguageIndex + step) % count);
}

void LanguagesViewController::showLanguageAt(std::size_t index)
{
    _currentLanguageIndex = index;
    // at() throws if the list is empty, so at least one language is needed.
    _view->updateLanguageButton(_supportedLanguages.at(index).languageCode());
}

void LanguagesViewController::onConfirm()
{
    // Stored before the event, so that its handlers already find the new language.
    _languages->setCurrentLanguageModel(_supportedLanguages.at(_currentLanguageIndex));
    _languageConfirmedEvent.invoke();
}

} // namespace lunko
