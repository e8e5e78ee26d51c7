#pragma once

#include "library/settingsandservices/download/contentversion/IContentVersionManager.h"
#include "library/util/manager/FileManager.h"

namespace lunko {

class IGamesDirectoriesSettings : public virtual Object {
public:
    /// Relative to the storage root, ending in "/".
    virtual std::string relativeRootDirectory() const = 0;
};

/// Where the games' opening videos lie, on the device and on the server; the same in every language. Directories end
/// in "/", and a name that is not plain throws.
class IGamesDirectories : public virtual Object {
public:
    virtual std::string getRelativeRootDirectory() const = 0;

    // The list of games.
    virtual std::string gamesMetadataFileName() const = 0;
    virtual std::string relativePathForGamesMetadataFile(bool withFileExtension = true) const = 0;
    virtual std::string relativePathForDoneGamesMetadataFile() const = 0;
    virtual std::string relativePathRemoteGamesMetadata() const = 0;
    virtual std::string absoluteURLForGamesMetadata() const = 0;
    /// A list without games.
    virtual std::string gamesMetadataContent() const = 0;

    // One game.
    virtual std::string relativePathForGame(const std::string& gameName) const = 0;
    virtual std::string absoluteURLForGame(const std::string& gameName) const = 0;
    /// Without a trailing slash.
    virtual std::string localURLForGame(const std::string& gameName) const = 0;
    virtual std::string gameMetadataFileName() const = 0;
    virtual std::string videoFileNameWithMP4Extension(const std::string& name) const = 0;
    virtual std::string doneFileName(const std::string& fileName) const = 0;

    /// The native path of a video such as "chef_school/recipe_race.mp4", or none when it is not on the device.
    virtual std::optional<std::string> gameVideoFileFromRelativePath(const std::string& relativePath) const = 0;
};

class GamesDirectories final : public IGamesDirectories {
public:
    GamesDirectories(const Ref<IContentVersionManager>& contentVersionManager,
                     const Ref<IGamesDirectoriesSettings>& settings, Ref<IFileManager> fileManager);

    std::string getRelativeRootDirectory() const override;

    std::string gamesMetadataFileName() const override;
    std::string relativePathForGamesMetadataFile(bool withFileExtension = true) const override;
    std::string relativePathForDoneGamesMetadataFile() const override;
    std::string relativePathRemoteGamesMetadata() const override;
    std::string absoluteURLForGamesMetadata() const override;
    std::string gamesMetadataContent() const override;

    std::string relativePathForGame(const std::string& gameName) const override;
    std::string absoluteURLForGame(const std::string& gameName) const override;
    std::string localURLForGame(const std::string& gameName) const override;
    std::string gameMetadataFileName() const override;
    std::string videoFileNameWithMP4Extension(const std::string& name) const override;
    std::string doneFileName(const std::string& fileName) const override;

    std::optional<std::string> gameVideoFileFromRelativePath(const std::string& relativePath) const override;

private:
    Ref<IFileManager> _fileManager;
    std::string _root;
    std::string _gamesUrl;
};

} // namespace lunko
