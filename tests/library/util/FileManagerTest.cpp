/*
 * Runs the file manager against real files and checks how names are mapped, what happens when a
 * save fails, which paths are refused, and how streams read and write bytes. Texts are stored
 * under their name plus ".txt", while files opened as streams keep the name they are given.
 */
#include "library/util/manager/FileManager.h"

#include "runtime/core/Error.h"
#include "support/RuntimeTest.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace lunko::testing {
namespace {

class FileManagerTest : public RuntimeTest {
protected:
    Ref<IFileManager> files = make<FileManager>();
};

/// No file grows beyond a few bytes while this exists.
class FullDisk {
public:
    // Lowers just the soft limit and keeps the hard one, so that the destructor may raise it again
    // without privileges.
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit full{4, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk()
    {
        // Lifts the limit before bringing back the old signal handler; in the other order, a write
        // in between could end the process.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    // A write beyond the limit raises SIGXFSZ, which by default kills the process. Ignoring it
    // makes the write fail with an error instead, and as a member initializer this runs before the
    // constructor body sets the limit.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(FileManagerTest, TextsAreSavedAppendedAndDeletedUnderTheirNameWithTxt)
{
    EXPECT_TRUE(files->saveStringTo("x", "a/b.json"));
    EXPECT_TRUE(files->saveStringTo("ÿ", "a/b.json", true));
    EXPECT_EQ(files->loadStringFromFile("a/b.json", ".txt"), "xÿ");
    EXPECT_EQ(files->loadStringFromFile("a/b", ".json"), std::nullopt);

    EXPECT_TRUE(files->deleteFile("a/b.json"));
    // A second deletion of a file returns false, whereas deleting a missing directory below passes
    // quietly.
    EXPECT_FALSE(files->deleteFile("a/b.json"));
    files->deleteDirectory("a");
    files->deleteDirectory("a");
    EXPECT_FALSE(files->fileExists("a"));
}

TEST_F(FileManagerTest, AFailedSaveKeepsTheOldFile)
{
    files->saveStringTo("the old story", "story");
    // The temporary lives until the end of the full expression, so the save runs under the limit
    // of 4 bytes, and normal writing is back before the checks.
    const bool isSaved = (FullDisk(), files->saveStringTo("the new story", "story"));
    EXPECT_FALSE(isSaved);
    EXPECT_EQ(files->loadStringFromFile("story", ".txt"), "the old story");
}

TEST_F(FileManagerTest, NoPathLeavesTheRoot)
{
    // One path climbs out by "..", the other names a place outside directly. Saving answers with
    // false, while the other calls throw.
    for (const std::string& path : {std::string("a/../../outside"), scratchPath("outside")}) {
        EXPECT_FALSE(files->saveStringTo("x", path)) << path;
        EXPECT_THROW(files->createFile(path), IoError) << path;
        EXPECT_THROW(files->getURLFromFullFilePath(path), IoError) << path;
    }
    EXPECT_THROW(files->deleteDirectory(".."), IoError);
    EXPECT_FALSE(std::filesystem::exists(scratchPath("outside.txt")));
}

TEST_F(FileManagerTest, DirectoriesEndInOneSlashAndFilesInNone)
{
    EXPECT_TRUE(files->getFullPath("a/b/").ends_with("/a/b/"));
    EXPECT_EQ(files->getURLFromPath("a") + "b.mp3", files->getURLFromFullFilePath("a/b.mp3"));
}

TEST_F(FileManagerTest, StreamsWriteBigEndianFloatsAndDoNotReadPastTheEnd)
{
    const Ref<IFile> written = files->createFile("voice/record.mic");
    written->writeFloat(1);
    written->writeBytes("abc");
    written->close();

    const Ref<IFile> read = files->openForRead("voice/record.mic");
    Bytes buffer = "..";
    // Reads 4 bytes to offset 1, so the buffer grows from 2 bytes to 5 and keeps its first dot;
    // 1.0 is 3F 80 00 00 with the high byte first.
    read->readBytes(buffer, 1, 4);
    EXPECT_EQ(buffer, Bytes(".\x3F\x80\0\0", 5));
    // Three bytes are left, so asking for four throws and consumes none of them.
    EXPECT_THROW(read->readBytes(buffer, 0, 4), IoError);
    EXPECT_EQ(read->bytesAvailable(), 3);
    // Without a length, the read takes all that is left and writes it from offset 0; the buffer
    // isn't shortened, so its last two zero bytes remain.
    read->readBytes(buffer);
    EXPECT_EQ(buffer, Bytes("abc\0\0", 5));

    read->close();
    read->deleteFile();
    EXPECT_THROW(files->openForRead("voice/record.mic"), IoError);
}

} // namespace
} // namespace lunko::testing
