#include "host/common/DeviceOptions.h"
#include "installation/Installation.h"
#include "library/settingsandservices/Settings.h"
#include "runtime/storage/Storage.h"
#include "support/RuntimeTest.h"
#include "tools/common/Files.h"
#include "tools/desktop/ChildProcess.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <link.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;

/// What a program asked of the disk and the system did, as the preloaded library of tests/diskcalls records it.
struct DiskCall {
    std::string kind; ///< "fdatasync", "fsync", "rename" or "make".
    std::string thread;
    std::string path;
    std::string renamedTo;
};

std::vector<DiskCall> readDiskCalls(const fs::path& record)
{
    std::vector<DiskCall> calls;
    std::istringstream lines(tools::readFile(record));
    for (std::string line; std::getline(lines, line);) {
        DiskCall& call = calls.emplace_back();
        std::istringstream words(line);
        words >> call.kind >> call.thread;
        std::getline(words >> std::ws, call.path);
        if (const std::size_t tab = call.path.find('\t'); tab != std::string::npos) {
            call.renamedTo = call.path.substr(tab + 1);
            call.path.resize(tab);
        }
    }
    return calls;
}

/// The library that records, with the sanitizer's runtime before it where this program has one, as that must come
/// first in a program that it watches.
std::string preloaded()
{
    std::string libraries = host::executableDirectory() + "/../lib/lunko-disk-calls.so";
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            const std::string name = library->dlpi_name;
            if (fs::path(name).filename().string().starts_with("libasan."))
                *static_cast<std::string*>(found) = name + ':' + *static_cast<std::string*>(found);
            return 0;
        },
        &libraries);
    return libraries;
}

/// A first download and the first start after it, run by lunko-drive under the library, so that the test sees each
/// sync that reaches the system.
class DiskSyncTest : public RuntimeTest {
protected:
    DiskSyncTest() : RuntimeTest({.isOnline = true}) {}

    std::vector<DiskCall> runFirstDownload()
    {
        const Ref<ISettings> settings = make<Settings>();
        settings->setSelectedLanguage("en");
        settings->setIsConsumerProfilePassed(true);
        settings->setBoardValidatedPassed(true);
        const std::string record = scratchPath("disk-calls");
        tools::ChildProcess drive({host::executableDirectory() + "/../../bin/lunko-drive", "--storage",
                                   storage.string(), "--server", serverUrl()},
                                  {{"LD_PRELOAD", preloaded()}, {"LUNKO_DISK_CALLS", record}});
        const auto ask = [&](const std::string& command) {
            drive.writeLine(command);
            const std::optional<std::string> answer = drive.waitForLine(R"("ok")");
            return answer && nlohmann::json::parse(*answer, nullptr, false).value("ok", false);
        };
        // The tick that ends the download shows once the version file is in place.
        bool isTicked = false;
        for (int second = 0; second < 300 && !isTicked && ask("wait 1000"); ++second)
            isTicked = ask("tap v_btn");
        EXPECT_TRUE(isTicked && ask("until 60000 Analytics screen: MainMenu")) << drive.errors();
        drive.terminate();
        return readDiskCalls(record);
    }

    const fs::path storage = fs::weakly_canonical(runtime().storage().nativePath(""));
};

/// Fails with the number of the paths, and the first few.
void expectNone(const std::vector<std::string>& paths, std::string_view what)
{
    constexpr std::size_t SHOWN = 5;
    EXPECT_TRUE(paths.empty()) << paths.size() << ' ' << what << ", such as "
                               << fmt::format("{}", fmt::join(paths.begin(),
                                                              paths.begin() + std::min(paths.size(), SHOWN), ", "));
}

TEST_F(DiskSyncTest, WhatTheSettingsAndADownloadRelyOnIsSyncedByTheSystemFirst)
{
    const std::vector<DiskCall> calls = runFirstDownload();
    const auto find = [&](std::size_t from, std::size_t to, auto isIt) {
        for (std::size_t index = from; index < to; ++index)
            if (isIt(calls[index]))
                return std::optional(index);
        return std::optional<std::size_t>();
    };
    /// The latest call before `before` that made or emptied the file, or renamed another to it.
    const auto lastChange = [&](const std::string& path, std::size_t before) {
        for (std::size_t index = before; index-- > 0;)
            if ((calls[index].kind == "make" && calls[index].path == path) || calls[index].renamedTo == path)
                return std::optional(index);
        return std::optional<std::size_t>();
    };
    const auto isSyncOf = [](const char* kind, const std::string& path) {
        return [=](const DiskCall& call) { return call.kind == kind && call.path == path; };
    };

    // Each whole-file save syncs its bytes before it renames them into place, and each rename syncs its folder next.
    std::vector<std::string> unsyncedSaves;
    std::vector<std::string> unsyncedFolders;
    std::set<std::string> renamed;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        const DiskCall& rename = calls[index];
        if (rename.kind != "rename")
            continue;
        renamed.insert(fs::relative(rename.renamedTo, storage));
        const auto made = lastChange(rename.path, index);
        if (rename.path.ends_with(".saving") && !find(made.value_or(0), index, [&](const DiskCall& call) {
                return isSyncOf("fdatasync", rename.path)(call) && call.thread == rename.thread;
            }))
            unsyncedSaves.push_back(rename.renamedTo);
        const auto next =
            find(index + 1, calls.size(), [&](const DiskCall& call) { return call.thread == rename.thread; });
        if (!next || !isSyncOf("fsync", fs::path(rename.renamedTo).parent_path())(calls[*next]))
            unsyncedFolders.push_back(rename.renamedTo);
    }
    const std::string versionFile = CONTENT_ROOT + "version.json";
    ASSERT_TRUE(renamed.contains("PRIVATE_LUNKO_SHARED_OBJECT_NAME.json") && renamed.contains(versionFile))
        << "the settings and the version file are saved whole";
    expectNone(unsyncedSaves, "saves renamed into place before their bytes were synced");
    expectNone(unsyncedFolders, "renames whose folder was not synced next");

    // Before the version file vouches for them, each downloaded file's bytes are synced, and the folder of its marker.
    const std::size_t versionInPlace = lastChange(storage / versionFile, calls.size()).value();
    std::vector<std::string> unsyncedFiles;
    std::vector<std::string> unsyncedMarkers;
    const std::vector<fs::path> markers = tools::findFiles(storage / CONTENT_ROOT, ".done");
    ASSERT_GT(markers.size(), 100u);
    for (const fs::path& marker : markers) {
        const fs::path file = storage / CONTENT_ROOT / marker.parent_path() / marker.stem();
        const fs::path markerPath = storage / CONTENT_ROOT / marker;
        if (fs::file_size(file) > 0 &&
            !find(lastChange(file, versionInPlace).value_or(0), versionInPlace, isSyncOf("fdatasync", file)))
            unsyncedFiles.push_back(file);
        if (!find(lastChange(markerPath, versionInPlace).value_or(0), versionInPlace,
                  isSyncOf("fsync", markerPath.parent_path())))
            unsyncedMarkers.push_back(markerPath);
    }
    expectNone(unsyncedFiles, "downloaded files whose bytes were not synced before the version file");
    expectNone(unsyncedMarkers, "markers whose folder was not synced before the version file");
}

} // namespace
} // namespace lunko::testing
