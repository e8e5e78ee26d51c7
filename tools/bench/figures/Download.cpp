/*
 * Times the application's download of a language against curl fetching the same files, then
 * compares peak memory for a small and a large file. One bench serves both measurements and turns
 * event-driven downloads into blocking calls by running an event loop until a handler ends it. The
 * time measurement's first download fills the server's journal, from which the curl commands are
 * built.
 */
#include "edition/settings/LunkoTownSettingsModule.h"
#include "host/window/QtApplication.h"
#include "host/window/WindowHost.h"
#include "library/settingsandservices/FoundationModule.h"
#include "library/settingsandservices/Settings.h"
#include "library/settingsandservices/download/ContentDownloadModule.h"
#include "library/settingsandservices/download/FileDownloader.h"
#include "library/settingsandservices/download/IAssetsDownloadManager.h"
#include "library/settingsandservices/download/contentversion/IContentVersionManager.h"
#include "library/settingsandservices/logging/FileLogger.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/core/EventLoop.h"
#include "runtime/net/Http.h"
#include "tools/bench/Cost.h"
#include "tools/bench/Figure.h"
#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/desktop/ChildProcess.h"
#include "tools/server/Server.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <QEventLoop>

namespace lunko::tools {

namespace {

constexpr int ROUNDS = 15;
constexpr std::size_t MEGABYTE = 1024 * 1024;

/// The application's download, with its log file, on the window host and against a server in this process.
class Bench final : public IDownloadProgressTracker {
public:
    Bench()
    {
        LogManager::setLogger(make<FileLogger>("log.txt"));
        _injector.install(FoundationModule());
        _injector.install(LunkoTownSettingsModule());
        _injector.install(ContentDownloadModule());
        _injector.get<ISettings>()->setSelectedLanguage("en");
    }

    void notifyProgress() override {}
    void clearContent() { _injector.get<IContentVersionManager>()->clearAllLocalContent(); }

    // The end of parsing starts the download, whose completion ends the loop with 0. A failure of
    // the metadata or the assets ends it with 1, which run turns into an exception.
    void downloadLanguage()
    {
        const auto downloads = _injector.get<IAssetsDownloadManager>();
        downloads->assetsParsingCompleteEvent().set({this, [&] { downloads->startDownloading(); }});
        downloads->assetsDownloadCompleteEvent().set(endWith(0));
        downloads->assetsDownloadFailedEvent().set({this, [this] { _loop.exit(1); }});
        downloads->metadataDownloadFailed().set(endWith(1));
        run({this, [&] { downloads->startParsing(refTo(this)); }});
    }

    void downloadFile(const std::string& url, const std::string& name)
    {
        const auto downloader = make<FileDownloader>();
        downloader->downloadCompleteEvent().set({this, [this] { _loop.exit(0); }});
        downloader->failedDownloadEvent().set(endWith(1));
        run({this, [&] { downloader->startFileDownload(name, url, "large/", 0, *_injector.get<IFileManager>()); }});
    }

private:
    Handler<> endWith(int status)
    {
        return {this, [this, status] { _loop.exit(status); }};
    }

    void run(Handler<> start)
    {
        // Posted rather than called, so that it runs inside exec: QEventLoop ignores an exit that
        // comes before exec, and a download that ended at once would leave it waiting forever.
        runtime().loop().post(std::move(start));
        if (_loop.exec() != 0)
            throw Error("the download failed");
    }

    Injector _injector;
    QEventLoop _loop;
};

/// For the same requests, ten at a time; then, as the application does before it trusts them, waiting until the files
/// are on the disk.
std::vector<std::vector<std::string>> curlCommands(Server& server, const std::filesystem::path& folder)
{
    // --fail makes curl treat an HTTP error as a failure, and --create-dirs is needed because
    // measureTime removes the target folder before each round.
    std::vector<std::string> fetch{"curl",       "--silent",       "--fail", "--noproxy",    "*",
                                   "--parallel", "--parallel-max", "10",     "--create-dirs"};
    std::vector<std::string> sync{"sync", "--data"};
    for (const auto& request : server.journal().entries()) {
        const std::string path = request["path"];
        // Slashes are restored after encoding, as they separate the path's parts: %2Fen%2Fa
        // becomes /en/a.
        const std::string url = server.url() + std::regex_replace(percentEncode(path), std::regex("%2F"), "/");
        fetch.insert(fetch.end(), {url, "-o", folder.string() + path});
        sync.push_back(folder.string() + path);
    }
    return {fetch, sync};
}

/// Without the pauses between the looks that ChildProcess takes, which would count as the program's time.
void runToItsEnd(const std::vector<std::string>& command)
{
    ChildProcess process(command);
    siginfo_t end{};
    // Blocks until the child exits, while WNOWAIT leaves it waitable; without that flag
    // waitForExit could no longer collect its status.
    waitid(P_PID, process.id(), &end, WEXITED | WNOWAIT);
    if (process.waitForExit() != 0)
        throw Error(command[0] + " failed: " + process.errors());
}

// The highest resident size in the life of the process, so it cannot fall. Linux gives it in
// kilobytes: 204800 becomes 200.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void measureTime(Report& report, Bench& bench, Server& server)
{
    const TemporaryFolder folder;
    // Untimed. The count and the commands are taken from the journal now, before the rounds send
    // further requests.
    bench.downloadLanguage();
    const std::string requestCount = std::to_string(server.journal().entries().size());
    const std::vector<std::vector<std::string>> commands = curlCommands(server, folder / "curl");

    Cost own;
    Cost curl;
    Cost spawning;
    for (int round = 0; round < ROUNDS; ++round) {
        // Old files are removed outside the timed work, here and for curl, so that the deletion is
        // not counted.
        bench.clearContent();
        own.addRound(1, [&] { bench.downloadLanguage(); });
        std::filesystem::remove_all(folder / "curl");
        curl.addRound(1, [&] { std::ranges::for_each(commands, runToItsEnd); });
        // Starts one process that does nothing for each command, two in all, to learn what
        // launching alone costs.
        spawning.addRound(1, [&] {
            for (std::size_t command = 0; command < commands.size(); ++command)
                runToItsEnd({"true"});
        });
    }
    // Launching is taken off curl's time: with 130 ms for curl, 10 ms for spawning and 150 ms for
    // the application, the multiple is 150 / 120 = 1.25.
    const Milliseconds curlTime = curl.clockTime() - spawning.clockTime();
    report.show("English, " + requestCount + " files on the disk, clock", own.clockTime(), "ms");
    report.show("the same files with curl --parallel, then sync --data", curlTime, "ms");
    report.check("as a multiple of curl's time", own.clockTime() / curlTime, "times", 1.25);
}

// The small file must come first, because after the large one the peak would already be reached
// and the difference would be lost.
void measureMemory(Report& report, Bench& bench, Server& server)
{
    server.route("GET", "/megabytes/([0-9]+)", [](httplib::Request& request, httplib::Response& response) {
        // The body is sent in blocks of 64 KB, 64 of them for 4 MB and 6400 for 400 MB, because
        // the server shares this process and a whole file in its memory would raise the measured
        // peak.
        response.set_content_provider(std::stoul(request.matches.str(1)) * MEGABYTE, "video/mp4",
                                      [block = std::string(MEGABYTE / 16, 'x')](auto, auto, httplib::DataSink& sink) {
                                          return sink.write(block.data(), block.size());
                                      });
    });
    bench.downloadFile(server.url() + "/megabytes/", "4");
    const double afterSmallFile = peakMegabytes();
    bench.downloadFile(server.url() + "/megabytes/", "400");
    report.check("more memory for a file of 400 MB than for one of 4 MB", peakMegabytes() - afterSmallFile, "MB", 4);
}

void measure(Report& report)
{
    // The host needs the server's address and the bench's event loop needs the Qt application, so
    // both come earlier. Destruction runs in reverse, with the storage folder last.
    const TemporaryFolder storage;
    Server server({.root = LUNKO_CONTENT_DIR});
    const host::QtApplication application;
    const host::WindowHost host(
        {.device = {.size = {{320, 180}}, .storageDirectory = storage.path(), .serverUrl = server.url()}});
    const auto bench = make<Bench>();
    measureTime(report, *bench, server);
    measureMemory(report, *bench, server);
}

const Figure FIGURE("download", "Downloading a language", measure);

} // namespace

} // namespace lunko::tools
