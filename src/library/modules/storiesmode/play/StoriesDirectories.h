/*
 * Lays down where a story's files are found, in three forms: native paths and local URLs for
 * single files, and relative paths paired with server URLs for whole directories. A pair differs
 * in its root and uses the same folder name below it, so the server's layout mirrors the device's.
 * The interface lets the parser and the validator ask for locations without knowing that layout.
 * Nothing here tells whether a file exists: the validator asks the file manager for that.
 */
#pragma once

#include "library/settingsandservices/download/contentversion/IContentVersionManager.h"
#include "library/settingsandservices/localization/Languages.h"
#include "library/util/manager/FileManager.h"

namespace lunko {

// Supplies the one setting that `StoriesDirectories` needs. It is read during construction only,
// so a later change has no effect on an existing object.
class IStoriesDirectoriesSettings : public virtual Object {
public:
    /// Relative to the storage root, ending in "/".
    virtual std::string relativePathRootDirectory() const = 0;
};

/// Where the stories lie, on the device and on the server. It only composes text: directories end in "/", whatever
/// depends on the language follows the current one, and a name that is not plain throws.
class IStoriesDirectories : public virtual Object {
public:
    // The root exactly as the settings gave it, relative and not yet resolved to a native path.
    virtual std::string getRelativePathRootDirectory() const = 0;

    // Native paths.
    virtual std::string absolutePathForStory(const std::string& storyName,
                                             const std::string& categorySubFolderName = {}) const = 0;
    /// A clip's narration.
    virtual std::string absolutePathForStoryAudio(const std::string& storyName, const std::string& audioName) const = 0;
    /// A choice's narration.
    virtual std::string absolutePathForStoryOption(const std::string& storyName,
                                                   const std::string& audioName) const = 0;
    // The same file in every language. Validation does not look for it, so a caller cannot count
    // on its being there.
    virtual std::string absolutePathForStorySoundFX(const std::string& storyName,
                                                    const std::string& audioName) const = 0;
    // The same file in every language. The name comes without its extension, which is added here.
    virtual std::string absolutePathForStoryVideo(const std::string& storyName, const std::string& videoName) const = 0;

    // The same files as sounds and videos take them.
    virtual std::string localURLForStoryAudio(const std::string& storyName, const std::string& audioName) const = 0;
    // Like the native path for an option, this takes the name without language code or extension.
    virtual std::string localURLForStoryOption(const std::string& storyName, const std::string& audioName) const = 0;
    virtual std::string localURLForStorySoundFX(const std::string& storyName, const std::string& audioName) const = 0;
    virtual std::string localURLForStoryVideo(const std::string& storyName, const std::string& videoName) const = 0;

    // The list of the current language's stories.
    virtual std::string storiesMetadataFileName() const = 0;
    // With `withFileExtension` false the path is the same up to the end of the name, for callers
    // that need it without the extension.
    virtual std::string relativePathForStoriesMetadataFile(bool withFileExtension = true) const = 0;
    // Belongs to the list's file with its extension, and so differs from one language to the next.
    virtual std::string relativePathForDoneStoriesMetadataFile() const = 0;
    // A directory under the root, ending in "/". It does not depend on the language.
    virtual std::string relativePathForRemoteStoriesMetadata() const = 0;
    // The directory that also holds the stories on the server. It has no file name and does not
    // depend on the language.
    virtual std::string absoluteURLForStoriesMetadata() const = 0;
    /// A list without stories.
    virtual std::string storiesMetadataContent() const = 0;

    // A story's document.
    virtual std::string metadataFileName() const = 0;
    // Relative to the storage root. The document is one file for all languages, while the
    // narrations it names are kept by language.
    virtual std::string relativePathForStoryMetadataFile(const std::string& storyName,
                                                         bool withFileExtension = true) const = 0;

    // A story's directories, each on the device and on the server.
    virtual std::string relativePathForStory(const std::string& storyName) const = 0;
    // The root of the server URLs below, which add one folder each.
    virtual std::string absoluteURLForStory(const std::string& storyName) const = 0;
    // Takes no language into account, so effects need to be fetched only once for a story.
    virtual std::string relativePathForSoundEffects(const std::string& storyName) const = 0;
    virtual std::string absoluteURLForSoundEffects(const std::string& storyName) const = 0;
    // Takes no language into account either: clips are shared, and only the narrations differ.
    virtual std::string relativePathForVideos(const std::string& storyName) const = 0;
    virtual std::string absoluteURLForVideos(const std::string& storyName) const = 0;
    // Follows the current language, so after a switch it names another directory, whose files may
    // not be on the device yet.
    virtual std::string relativePathForVideoNarrations(const std::string& storyName) const = 0;
    virtual std::string absoluteURLForVideoNarrations(const std::string& storyName) const = 0;
    // The narrations of choices, kept apart from those of clips. This too follows the current
    // language.
    virtual std::string relativePathForTransitionNarrations(const std::string& storyName) const = 0;
    virtual std::string absoluteURLForTransitionNarrations(const std::string& storyName) const = 0;

    /// With "_" and the code of the current language added.
    virtual std::string fileNameForDefaultLanguage(const std::string& filename) const = 0;
};

// Holds no state that changes after construction. Results still vary between calls, since the
// language is asked for each time.
class StoriesDirectories final : public IStoriesDirectories {
public:
    // The version manager and the settings are only read here and not kept, which is why they come
    // by reference. The other two are stored and used by later calls.
    StoriesDirectories(Ref<ILanguages> languages, const Ref<IContentVersionManager>& contentVersionManager,
                       const Ref<IStoriesDirectoriesSettings>& settings, Ref<IFileManager> fileManager);

    std::string getRelativePathRootDirectory() const override;

    // Default arguments are chosen by the static type of the caller's object, so this one has to
    // stay equal to the interface's.
    std::string absolutePathForStory(const std::string& storyName,
                                     const std::string& categorySubFolderName = {}) const override;
    std::string absolutePathForStoryAudio(const std::string& storyName, const std::string& audioName) const override;
    std::string absolutePathForStoryOption(const std::string& storyName, const std::string& audioName) const override;
    std::string absolutePathForStorySoundFX(const std::string& storyName, const std::string& audioName) const override;
    std::string absolutePathForStoryVideo(const std::string& storyName, const std::string& videoName) const override;

    std::string localURLForStoryAudio(const std::string& storyName, const std::string& audioName) const override;
    std::string localURLForStoryOption(const std::string& storyName, const std::string& audioName) const override;
    std::string localURLForStorySoundFX(const std::string& storyName, const std::string& audioName) const override;
    std::string localURLForStoryVideo(const std::string& storyName, const std::string& videoName) const override;

    std::string storiesMetadataFileName() const override;
    std::string relativePathForStoriesMetadataFile(bool withFileExtension = true) const override;
    std::string relativePathForDoneStoriesMetadataFile() const override;
    std::string relativePathForRemoteStoriesMetadata() const override;
    std::string absoluteURLForStoriesMetadata() const override;
    std::string storiesMetadataContent() const override;

    std::string metadataFileName() const override;
    std::string relativePathForStoryMetadataFile(const std::string& storyName,
                                                 bool withFileExtension = true) const override;

    std::string relativePathForStory(const std::string& storyName) const override;
    std::string absoluteURLForStory(const std::string& storyName) const override;
    std::string relativePathForSoundEffects(const std::string& storyName) const override;
    std::string absoluteURLForSoundEffects(const std::string& storyName) const override;
    std::string relativePathForVideos(const std::string& storyName) const override;
    std::string absoluteURLForVideos(const std::string& storyName) const override;
    std::string relativePathForVideoNarrations(const std::string& storyName) const override;
    std::string absoluteURLForVideoNarrations(const std::string& storyName) const override;
    std::string relativePathForTransitionNarrations(const std::string& storyName) const override;
    std::string absoluteURLForTransitionNarrations(const std::string& storyName) const override;

    std::string fileNameForDefaultLanguage(const std::string& filename) const override;

    // Not part of the interface, so it can be called only through this class. The local URLs of
    // single files are built on it.
    std::string localURLForStory(const std::string& storyName, const std::string& categorySubFolderName = {}) const;

private:
    // Checks both names, and leaves the folder out when it is empty.
    std::string relativePathForFolder(const std::string& storyName, const std::string& folder) const;
    // Needs a folder that is not empty, as it adds "/" after it in any case.
    std::string absoluteURLForFolder(const std::string& storyName, const std::string& folder) const;
    // Composed on each call, because the language can change during the object's life.
    std::string narrationFolder() const;
    std::string transitionFolder() const;
    std::string narrationFile(const std::string& audioName) const;

    Ref<ILanguages> _languages;
    Ref<IFileManager> _fileManager;
    // Joined to names as it is, so it has to end in "/".
    std::string _root;
    // Ends in "stories/" and belongs to the content version that was current at construction.
    std::string _storiesUrl;
};

} // namespace lunko
