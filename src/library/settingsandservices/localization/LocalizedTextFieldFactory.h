#pragma once

#include "library/settingsandservices/localization/LocalizationService.h"
#include "library/settingsandservices/localization/LocalizedTextField.h"

namespace lunko {

class LocalizedTextFieldFactory final : public virtual Object {
public:
    explicit LocalizedTextFieldFactory(Ref<ILocalizationService> localizationService)
        : _localizationService(std::move(localizationService))
    {}

    /// The field keeps the direction of the language that is current now.
    Ref<LocalizedTextField> create(const TextFieldStyle& style = {}) const
    {
        return make<LocalizedTextField>(_localizationService->languages()->currentLanguageIsRightToLeft(), style);
    }

private:
    Ref<ILocalizationService> _localizationService;
};

} // namespace lunko
