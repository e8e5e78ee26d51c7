#pragma once

#include "library/settingsandservices/download/ContentList.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"

namespace lunko {

/// The language modules that the device has in the current language.
class ILanguagesConfigurationParser : public virtual ILocalContentList {
public:
    /// Takes the module off the other languages' lists and leaves those incomplete, so that each of these languages
    /// fetches it again when it is next chosen.
    virtual void forgetModuleInOtherLanguages(const std::string& moduleName) = 0;
};

class LanguagesConfigurationsParser final : public LocalContentList, public ILanguagesConfigurationParser {
public:
    LanguagesConfigurationsParser(Ref<IFileManager> fileManager, Ref<ILanguagesDirectories> languagesDirectories,
                                  Ref<ILanguages> languages);

    void forgetModuleInOtherLanguages(const std::string& moduleName) override;

private:
    std::string path() const override { return _directories->relativePathForLanguagesMetadataFile(); }
    std::string emptyListText() const override { return _directories->languagesMetadataContent(); }

    Ref<ILanguagesDirectories> _directories;
    Ref<ILanguages> _languages;
};

} // namespace lunko
