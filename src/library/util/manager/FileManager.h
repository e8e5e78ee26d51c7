#pragma once

#include "library/util/manager/File.h"

#include <optional>

namespace lunko {

/// Files by paths relative to the storage root: the application's private directory, or the user's documents in a
/// debug build. A native path below the root serves as well; one that would leave the root is a failure. Writing
/// creates the folders that are missing.
class IFileManager : public virtual Object {
public:
    static constexpr const char* TEXT_FILE_EXTENSION = ".txt";
    static constexpr const char* JSON_FILE_EXTENSION = ".json";

    /// Writes to the name with ".txt" added, always. False on a failure, which leaves a replaced file as it was.
    virtual bool saveStringTo(std::string_view string, const std::string& fileName, bool append = false) = 0;
    virtual bool saveByteArrayToFile(const Bytes& byteArray, const std::string& fileName, bool append = false) = 0;
    /// None when the file is missing or cannot be read.
    virtual std::optional<std::string> loadStringFromFile(const std::string& fileName,
                                                          const std::string& fileExtension) = 0;
    /// False on a failure, a missing file included.
    virtual bool deleteFile(const std::string& fileName, const std::string& fileExtension = TEXT_FILE_EXTENSION) = 0;

    // These take the path as it is, and throw IoError.
    /// Open for writing, and empty.
    virtual Ref<IFile> createFile(const std::string& fileName) = 0;
    virtual Ref<IFile> openForRead(const std::string& fileUrl) = 0;
    /// With all that it holds; nothing when it is missing.
    virtual void deleteDirectory(const std::string& path) = 0;
    /// A file or a directory.
    virtual bool fileExists(const std::string& pathFile) = 0;

    /// A directory's native path, ending in "/".
    virtual std::string getFullPath(const std::string& relativePath) = 0;
    /// A directory's URL, ending in "/".
    virtual std::string getURLFromPath(const std::string& relativePath) = 0;
    /// A file's URL, as sounds and videos take it.
    virtual std::string getURLFromFullFilePath(const std::string& filePath) = 0;
    virtual FileHandle resolvePath(const std::string& filePath) = 0;
};

class FileManager : public IFileManager {
public:
    bool saveStringTo(std::string_view string, const std::string& fileName, bool append = false) override;
    bool saveByteArrayToFile(const Bytes& byteArray, const std::string& fileName, bool append = false) override;
    std::optional<std::string> loadStringFromFile(const std::string& fileName,
                                                  const std::string& fileExtension) override;
    bool deleteFile(const std::string& fileName, const std::string& fileExtension = TEXT_FILE_EXTENSION) override;

    Ref<IFile> createFile(const std::string& fileName) override;
    Ref<IFile> openForRead(const std::string& fileUrl) override;
    void deleteDirectory(const std::string& path) override;
    bool fileExists(const std::string& pathFile) override;

    std::string getFullPath(const std::string& relativePath) override;
    std::string getURLFromPath(const std::string& relativePath) override;
    std::string getURLFromFullFilePath(const std::string& filePath) override;
    FileHandle resolvePath(const std::string& filePath) override;
};

} // namespace lunko
