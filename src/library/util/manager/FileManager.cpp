/*
 * Turns file names into a storage and a path inside it, and reads, writes and deletes there. The
 * operations get their place from resolvePath, so they accept the same forms of path. Saving,
 * loading and deleting a single file turn an IoError into false or none; opening a file and
 * deleting a directory let it through to the caller.
 */
#include "library/util/manager/FileManager.h"

#include "library/settingsandservices/SystemConfig.h"
#include "runtime/Runtime.h"
#include "runtime/core/Error.h"

namespace lunko {
namespace {

// Only IoError becomes false; an exception of another type still reaches the caller.
bool succeeds(auto operation)
{
    try {
        operation();
        return true;
    } catch (const IoError&) {
        return false;
    }
}

} // namespace

bool FileManager::saveStringTo(std::string_view string, const std::string& fileName, bool append)
{
    const FileHandle file = resolvePath(fileName + TEXT_FILE_EXTENSION);
    return succeeds([&] {
        if (append) {
            FileStream stream = file.storage.open(file.path, FileStream::Mode::Append);
            stream.write(string);
            // Closed inside the operation, so that an IoError raised by closing counts as a failed
            // save too.
            stream.close();
        } else {
            file.storage.save(file.path, string);
        }
    });
}

bool FileManager::saveByteArrayToFile(const Bytes& byteArray, const std::string& fileName, bool append)
{
    // The bytes pass through unchanged as a string view, and the name gets ".txt" here as well.
    return saveStringTo(byteArray, fileName, append);
}

std::optional<std::string> FileManager::loadStringFromFile(const std::string& fileName,
                                                           const std::string& fileExtension)
{
    const FileHandle file = resolvePath(fileName + fileExtension);
    try {
        return file.storage.read(file.path);
    } catch (const IoError&) {
        return std::nullopt;
    }
}

bool FileManager::deleteFile(const std::string& fileName, const std::string& fileExtension)
{
    const FileHandle file = resolvePath(fileName + fileExtension);
    return succeeds([&] { file.storage.removeFile(file.path); });
}

Ref<IFile> FileManager::createFile(const std::string& fileName)
{
    return make<FileImpl>(resolvePath(fileName), FileStream::Mode::Write);
}

Ref<IFile> FileManager::openForRead(const std::string& fileUrl)
{
    return make<FileImpl>(resolvePath(fileUrl), FileStream::Mode::Read);
}

void FileManager::deleteDirectory(const std::string& path)
{
    const FileHandle directory = resolvePath(path);
    directory.storage.removeDirectory(directory.path);
}

bool FileManager::fileExists(const std::string& pathFile)
{
    return resolvePath(pathFile).exists();
}

std::string FileManager::getFullPath(const std::string& relativePath)
{
    return resolvePath(relativePath).nativePath() + "/";
}

std::string FileManager::getURLFromPath(const std::string& relativePath)
{
    return resolvePath(relativePath).url() + "/";
}

std::string FileManager::getURLFromFullFilePath(const std::string& filePath)
{
    return resolvePath(filePath).url();
}

FileHandle FileManager::resolvePath(const std::string& filePath)
{
    Storage& storage = SystemConfig::isTargetDebug() ? runtime().documents() : runtime().storage();
    // The added slash keeps a sibling from matching: with the root "/data/", "/data/a/b.txt"
    // becomes "a/b.txt", while "/data2/b.txt" is passed on as it is.
    const std::string root = storage.nativePath("") + "/";
    return {storage, filePath.starts_with(root) ? filePath.substr(root.size()) : filePath};
}

} // namespace lunko
