#include "library/settingsandservices/localization/Languages.h"

#include "library/util/Ensure.h"

namespace lunko {

std::string ILanguages::currentLanguageCode() const
{
    const std::optional<LanguageModel> current = currentLanguageModel();
    Ensure::isNotNull(current, "No language has been chosen yet");
    return current->languageCode();
}

Languages::Languages(Ref<ISettings> settings, Ref<ILanguagesSettings> languagesSettings)
    : _settings(std::move(settings)), _languagesSettings(std::move(languagesSettings))
{}

std::optional<LanguageModel> Languages::currentLanguageModel() const
{
    return findSupported(_settings->selectedLanguage());
}

void Languages::setCurrentLanguageModel(const LanguageModel& model)
{
    const std::string& code = model.languageCode();
    Ensure::isNotNull(findSupported(code), "Language code: " + code + " is not supported");
    _settings->setSelectedLanguage(code);
}

bool Languages::currentLanguageIsRightToLeft() const
{
    const std::optional<LanguageModel> current = currentLanguageModel();
    return current && current->isRightToLeft();
}

std::vector<LanguageModel> Languages::supportedLanguagesList() const
{
    const std::vector<LanguageModel>& supported = _languagesSettings->supportedLanguages();
    Ensure::isFalse(supported.empty(), "Supported languages need to be set in the derived class");
    return supported;
}

std::optional<LanguageModel> Languages::findSupported(const std::optional<std::string>& languageCode) const
{
    for (const LanguageModel& model : supportedLanguagesList())
        if (model.languageCode() == languageCode)
            return model;
    return std::nullopt;
}

} // namespace lunko
