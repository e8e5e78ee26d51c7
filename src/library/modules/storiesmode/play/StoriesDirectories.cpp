/*
 * Composes the paths and URLs of story files from a root, a story name, a folder and a file name.
 * Methods for single files build on the story's directory, and device paths all start from the
 * same root. The file manager turns relative paths into native paths or local URLs, while server
 * URLs start from the address taken at construction. The language code is asked for on every call,
 * so results change with the language and should not be kept across a switch.
 */
#include "library/modules/storiesmode/play/StoriesDirectories.h"

#include "library/settingsandservices/download/DoneFile.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/PlainName.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<StoriesDirectories>();

// Follows the language code directly: for "en" the name begins "en_storiesmetadata".
constexpr const char* STORIES_METADATA_SUFFIX = "_storiesmetadata";
constexpr const char* STORY_METADATA_NAME = "metadata";
constexpr const char* FX_FOLDER = "fx";
constexpr const char* VIDEO_FOLDER = "video";
constexpr const char* SOUND_EXTENSION = ".mp3";
constexpr const char* VIDEO_EXTENSION = ".mp4";

// The extension is appended with nothing in between, so callers can add the result to a name
// whether it is wanted or not.
std::string jsonExtension(bool isWanted)
{
    return isWanted ? FileManager::JSON_FILE_EXTENSION : "";
}

} // namespace

// The root and the server address are read once, here, and do not follow later changes of the
// settings or the content version. Both are joined to names without a separator, so each source
// has to end in "/".
StoriesDirectories::StoriesDirectories(Ref<ILanguages> languages,
                                       const Ref<IContentVersionManager>& contentVersionManager,
                                       const Ref<IStoriesDirectoriesSettings>& settings, Ref<IFileManager> fileManager)
    : _languages(std::move(languages)), _fileManager(std::move(fileManager)),
      _root(settings->relativePathRootDirectory()),
      _storiesUrl(contentVersionManager->applicationURLForCurrentVersion() + "stories/")
{}

std::string StoriesDirectories::getRelativePathRootDirectory() const
{
    return _root;
}

// Without a subfolder this is the story's own directory. Callers append file names directly, so
// the full path has to keep the "/" that the relative one ends in.
std::string StoriesDirectories::absolutePathForStory(const std::string& storyName,
                                                     const std::string& categorySubFolderName) const
{
    std::string path = _fileManager->getFullPath(relativePathForFolder(storyName, categorySubFolderName));
    LOGGER.debug("Path For Story: {0}", path);
    return path;
}

// For story "fox", audio "intro" and language "en", the path below the root is
// "fox/narration_en/intro_en.mp3". The language is in both the folder and the file name.
std::string StoriesDirectories::absolutePathForStoryAudio(const std::string& storyName,
                                                          const std::string& audioName) const
{
    return absolutePathForStory(storyName, narrationFolder()) + narrationFile(audioName);
}

// Names the file as a clip's narration is named, but in the other folder: "fox/t_en/intro_en.mp3".
// The same audio name can thus stand for two different recordings.
std::string StoriesDirectories::absolutePathForStoryOption(const std::string& storyName,
                                                           const std::string& audioName) const
{
    return absolutePathForStory(storyName, transitionFolder()) + narrationFile(audioName);
}

// Effects do not depend on the language, so neither folder nor file carries its code:
// "fox/fx/bell.mp3".
std::string StoriesDirectories::absolutePathForStorySoundFX(const std::string& storyName,
                                                            const std::string& audioName) const
{
    return absolutePathForStory(storyName, FX_FOLDER) + ensurePlainName(audioName) + SOUND_EXTENSION;
}

// One video serves all languages: "fox/video/intro.mp4".
std::string StoriesDirectories::absolutePathForStoryVideo(const std::string& storyName,
                                                          const std::string& videoName) const
{
    return absolutePathForStory(storyName, VIDEO_FOLDER) + ensurePlainName(videoName) + VIDEO_EXTENSION;
}

// Starts from the relative path, not from the native one, and leaves the conversion to the file
// manager. It shares `relativePathForFolder` with `absolutePathForStory`, so both forms point to
// the same place.
std::string StoriesDirectories::localURLForStory(const std::string& storyName,
                                                 const std::string& categorySubFolderName) const
{
    return _fileManager->getURLFromPath(relativePathForFolder(storyName, categorySubFolderName));
}

std::string StoriesDirectories::localURLForStoryAudio(const std::string& storyName, const std::string& audioName) const
{
    return localURLForStory(storyName, narrationFolder()) + narrationFile(audioName);
}

std::string StoriesDirectories::localURLForStoryOption(const std::string& storyName, const std::string& audioName) const
{
    return localURLForStory(storyName, transitionFolder()) + narrationFile(audioName);
}

std::string StoriesDirectories::localURLForStorySoundFX(const std::string& storyName,
                                                        const std::string& audioName) const
{
    return localURLForStory(storyName, FX_FOLDER) + ensurePlainName(audioName) + SOUND_EXTENSION;
}

// Has to use the same folder and extension as `absolutePathForStoryVideo`, since validation checks
// that path and this URL is built separately.
std::string StoriesDirectories::localURLForStoryVideo(const std::string& storyName, const std::string& videoName) const
{
    std::string url = localURLForStory(storyName, VIDEO_FOLDER) + ensurePlainName(videoName) + VIDEO_EXTENSION;
    LOGGER.debug("Story video URL {0}", url);
    return url;
}

// The bare name, always with its extension. `relativePathForStoriesMetadataFile` composes the same
// name behind the root, so a change to one has to be made in the other.
std::string StoriesDirectories::storiesMetadataFileName() const
{
    return _languages->currentLanguageCode() + STORIES_METADATA_SUFFIX + FileManager::JSON_FILE_EXTENSION;
}

std::string StoriesDirectories::relativePathForStoriesMetadataFile(bool withFileExtension) const
{
    return _root + _languages->currentLanguageCode() + STORIES_METADATA_SUFFIX + jsonExtension(withFileExtension);
}

// Derived from the path with its extension, the default of the call.
std::string StoriesDirectories::relativePathForDoneStoriesMetadataFile() const
{
    return DoneFile::of(relativePathForStoriesMetadataFile());
}

std::string StoriesDirectories::relativePathForRemoteStoriesMetadata() const
{
    return _root + "remote_storiesMetadata/";
}

// The directory only, with no file name added.
std::string StoriesDirectories::absoluteURLForStoriesMetadata() const
{
    return _storiesUrl;
}

// The "stories" key is present and holds an empty object, so a reader finds the key even when
// there are no stories.
std::string StoriesDirectories::storiesMetadataContent() const
{
    return R"({"stories" :{}})";
}

std::string StoriesDirectories::metadataFileName() const
{
    return STORY_METADATA_NAME + jsonExtension(true);
}

std::string StoriesDirectories::relativePathForStoryMetadataFile(const std::string& storyName,
                                                                 bool withFileExtension) const
{
    return relativePathForStory(storyName) + STORY_METADATA_NAME + jsonExtension(withFileExtension);
}

// Each device path of a story passes through here, so this one check of the name covers them. A
// name that is not plain throws before any path exists.
std::string StoriesDirectories::relativePathForStory(const std::string& storyName) const
{
    return _root + ensurePlainName(storyName) + "/";
}

// The name goes through `urlSegment` here, where device paths use `ensurePlainName`.
std::string StoriesDirectories::absoluteURLForStory(const std::string& storyName) const
{
    return _storiesUrl + urlSegment(storyName) + "/";
}

std::string StoriesDirectories::relativePathForSoundEffects(const std::string& storyName) const
{
    return relativePathForFolder(storyName, FX_FOLDER);
}

std::string StoriesDirectories::absoluteURLForSoundEffects(const std::string& storyName) const
{
    return absoluteURLForFolder(storyName, FX_FOLDER);
}

std::string StoriesDirectories::relativePathForVideos(const std::string& storyName) const
{
    return relativePathForFolder(storyName, VIDEO_FOLDER);
}

std::string StoriesDirectories::absoluteURLForVideos(const std::string& storyName) const
{
    return absoluteURLForFolder(storyName, VIDEO_FOLDER);
}

std::string StoriesDirectories::relativePathForVideoNarrations(const std::string& storyName) const
{
    return relativePathForFolder(storyName, narrationFolder());
}

std::string StoriesDirectories::absoluteURLForVideoNarrations(const std::string& storyName) const
{
    return absoluteURLForFolder(storyName, narrationFolder());
}

std::string StoriesDirectories::relativePathForTransitionNarrations(const std::string& storyName) const
{
    return relativePathForFolder(storyName, transitionFolder());
}

std::string StoriesDirectories::absoluteURLForTransitionNarrations(const std::string& storyName) const
{
    return absoluteURLForFolder(storyName, transitionFolder());
}

// "intro" becomes "intro_en" for "en". The name is checked before the code is added, and has to
// come without an extension, since `narrationFile` puts that after the code.
std::string StoriesDirectories::fileNameForDefaultLanguage(const std::string& filename) const
{
    return ensurePlainName(filename) + "_" + _languages->currentLanguageCode();
}

// An empty folder adds nothing, so the result is "fox/" and not "fox//".
std::string StoriesDirectories::relativePathForFolder(const std::string& storyName, const std::string& folder) const
{
    return relativePathForStory(storyName) + (folder.empty() ? "" : ensurePlainName(folder) + "/");
}

// The folder is neither checked nor allowed for when empty, unlike in `relativePathForFolder`. The
// callers here pass only this class's own folder names.
std::string StoriesDirectories::absoluteURLForFolder(const std::string& storyName, const std::string& folder) const
{
    return absoluteURLForStory(storyName) + folder + "/";
}

std::string StoriesDirectories::narrationFolder() const
{
    return "narration_" + _languages->currentLanguageCode();
}

std::string StoriesDirectories::transitionFolder() const
{
    return "t_" + _languages->currentLanguageCode();
}

// The one place that names narration files, shared by clips and choices and by native paths and
// local URLs.
std::string StoriesDirectories::narrationFile(const std::string& audioName) const
{
    return fileNameForDefaultLanguage(audioName) + SOUND_EXTENSION;
}

} // namespace lunko
