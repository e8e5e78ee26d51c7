#pragma once

#include "library/settingsandservices/download/contentversion/IContentVersionManager.h"
#include "library/settingsandservices/localization/Languages.h"

namespace lunko {

class ILanguagesDirectoriesSettings : public virtual Object {
public:
    /// Relative to the storage root, ending in "/".
    virtual std::string languagesRootDirectory() const = 0;
};

/// Where the language packs lie, on the device (relative to the storage root) and on the server. Whatever depends on
/// the language follows the current one, and throws while none is chosen.
class ILanguagesDirectories : public virtual Object {
public:
    /// Whose current language the directories follow.
    virtual const Ref<ILanguages>& languages() const = 0;

    // Each module's directory in the current language, without a trailing slash.
    virtual std::string boardGuidesRelativePath() const = 0;
    virtual std::string createModeRelativePath() const = 0;
    virtual std::string facebookRelativePath() const = 0;
    virtual std::string gamesModeRelativePath() const = 0;
    virtual std::string storiesModeRelativePath() const = 0;
    virtual std::string toolbarRelativePath() const = 0;
    virtual std::string tutorialModeRelativePath() const = 0;
    virtual std::string youtubeModeRelativePath() const = 0;
    virtual std::string toyConnectionRelativePath() const = 0;
    virtual std::string sharedUIRelativePath() const = 0;

    // For the download. Directories end in "/".
    virtual std::string languagesRootRelativePath() const = 0;
    /// The list of the current language's modules.
    virtual std::string relativePathForLanguagesMetadataFile(bool withExtension = true) const = 0;
    virtual std::string relativePathForLanguagesMetadataFileOf(const LanguageModel& language) const = 0;
    /// The marker of a complete language pack.
    virtual std::string relativePathForDoneLanguagesMetadataFile() const = 0;
    /// The directory for the copy of the list that is fetched to compare.
    virtual std::string relativePathForRemoteLanguagesMetadata() const = 0;
    virtual std::string relativePathLanguageModuleForCurrentLanguage(const std::string& module) const = 0;
    /// Holds the module's metadata file and a directory for each language.
    virtual std::string relativePathForLanguageModule(const std::string& module) const = 0;

    /// A list without modules.
    virtual std::string languagesMetadataContent() const = 0;
    virtual std::string languagesMetadataFileName() const = 0;
    virtual std::string moduleMetadataFileName() const = 0;

    virtual std::string absoluteURLLanguages() const = 0;
    virtual std::string absoluteURLLanguageModuleForCurrentLanguage(const std::string& module) const = 0;
    virtual std::string absoluteURLForLanguageModule(const std::string& module) const = 0;
};

class LanguagesDirectories final : public ILanguagesDirectories {
public:
    LanguagesDirectories(Ref<ILanguages> languages, const Ref<IContentVersionManager>& contentVersionManager,
                         const Ref<ILanguagesDirectoriesSettings>& settings);

    const Ref<ILanguages>& languages() const override { return _languages; }

    std::string boardGuidesRelativePath() const override { return moduleDirectory("boardguides"); }
    std::string createModeRelativePath() const override { return moduleDirectory("createmode"); }
    std::string facebookRelativePath() const override { return moduleDirectory("facebook"); }
    std::string gamesModeRelativePath() const override { return moduleDirectory("gamesmode"); }
    std::string storiesModeRelativePath() const override { return moduleDirectory("storiesmode"); }
    std::string toolbarRelativePath() const override { return moduleDirectory("toolbar"); }
    std::string tutorialModeRelativePath() const override { return moduleDirectory("tutorialmode"); }
    std::string youtubeModeRelativePath() const override { return moduleDirectory("youtubemode"); }
    std::string toyConnectionRelativePath() const override { return moduleDirectory("toyconnection"); }
    std::string sharedUIRelativePath() const override { return moduleDirectory("sharedUI"); }

    std::string languagesRootRelativePath() const override { return _root; }
    std::string relativePathForLanguagesMetadataFile(bool withExtension = true) const override;
    std::string relativePathForLanguagesMetadataFileOf(const LanguageModel& language) const override;
    std::string relativePathForDoneLanguagesMetadataFile() const override;
    std::string relativePathForRemoteLanguagesMetadata() const override;
    std::string relativePathLanguageModuleForCurrentLanguage(const std::string& module) const override;
    std::string relativePathForLanguageModule(const std::string& module) const override;

    std::string languagesMetadataContent() const override;
    std::string languagesMetadataFileName() const override;
    std::string moduleMetadataFileName() const override;

    std::string absoluteURLLanguages() const override { return _languagesUrl; }
    std::string absoluteURLLanguageModuleForCurrentLanguage(const std::string& module) const override;
    std::string absoluteURLForLanguageModule(const std::string& module) const override;

private:
    std::string moduleDirectory(const std::string& module) const;
    std::string inCurrentLanguage(const std::string& fileName) const;

    Ref<ILanguages> _languages;
    std::string _root;
    std::string _languagesUrl;
};

} // namespace lunko
