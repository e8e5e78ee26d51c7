/*
 * Converts the sources into a package, one kind of file after another, and skips outputs that the
 * ledger finds current. Within a kind, the stale outputs are made in parallel, each with its own
 * finder, whose list of consulted files goes into the ledger. The threads share the lists of made
 * files and failures under one mutex. Source errors are gathered instead of stopping the build,
 * and thrown together at the end.
 */
#include "tools/art/PackageBuilder.h"

#include "tools/art/Ledger.h"
#include "tools/art/rig/Expander.h"
#include "tools/common/Files.h"
#include "tools/common/Parallel.h"

#include <fmt/core.h>

#include <algorithm>

namespace lunko::tools {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view JSON_EXTENSION = ".json";

/// Another build of this program, or other roots, may make other outputs from the same files.
std::string ledgerVersion(const std::vector<fs::path>& roots)
{
    std::string version = digest({readFile("/proc/self/exe")});
    // The order of the roots counts too, because the first one that holds a name wins.
    for (const fs::path& root : roots)
        version += ' ' + fs::absolute(root).string();
    return version;
}

class PackageBuilder {
public:
    // "out" and "out/" both end up as the same absolute path without a slash, so the ledger
    // becomes "out.ledger" beside the folder and not ".ledger" inside it.
    PackageBuilder(const std::vector<fs::path>& roots, const fs::path& package, const BuildCache& cache)
        : _library(roots, cache), _package(fs::absolute(package / "").lexically_normal().parent_path()),
          _ledger(_package.string() + ".ledger", ledgerVersion(roots), _library.tree())
    {}

    std::set<fs::path> build()
    {
        convert(SVG_EXTENSION, SheetFile::EXTENSION,
                [this](const std::string& name, SourceFinder& sources) { return _library.sheetFile(name, sources); });
        convert(RIG_EXTENSION, PACK_EXTENSION, [this](const std::string& name, SourceFinder& sources) {
            return encodePack(_library.pack(name, sources));
        });
        // The bytes are copied unchanged, but the finder still has to be asked, so that the ledger
        // learns of the file.
        convert(JSON_EXTENSION, JSON_EXTENSION, [](const std::string& name, SourceFinder& sources) {
            return readFile(sources.get(name, JSON_EXTENSION).path);
        });
        // Saved before the failures are thrown, so what did succeed is not made again next time.
        _ledger.save();

        // Threads finish in no fixed order; sorting gives the same message for the same mistakes.
        std::ranges::sort(_failures);
        if (!_failures.empty())
            throw SourceError(_failures);
        return _made;
    }

private:
    using Converter = std::function<std::string(const std::string& name, SourceFinder& sources)>;

    void convert(std::string_view sourceExtension, std::string_view outputExtension, const Converter& converter)
    {
        std::set<fs::path> wanted;
        std::vector<std::pair<std::string, fs::path>> jobs;
        for (const SourceFile& source : _library.tree().list(sourceExtension)) {
            const fs::path output = source.name + std::string(outputExtension);
            // Current outputs and those about to fail are wanted as well. Only outputs without a
            // source are removed.
            wanted.insert(output);
            if (!_ledger.isCurrent(_package / output))
                jobs.emplace_back(source.name, output);
        }
        removeOtherFiles(_package, outputExtension, wanted);
        parallelFor(jobs.size(), [&](std::size_t job) { make(jobs[job].first, jobs[job].second, converter); });
    }

    void make(const std::string& name, const fs::path& output, const Converter& converter)
    {
        try {
            SourceFinder sources(_library.tree());
            // The converter finishes before the write starts, so a source error leaves the
            // previous output as it was.
            writeFile(_package / output, converter(name, sources));
            // Recorded only after the write, because the ledger stamps the output as it finds it.
            _ledger.record(_package / output, sources.consulted());
            const std::lock_guard lock(_mutex);
            _made.insert(output);
        } catch (const SourceError& error) {
            const std::lock_guard lock(_mutex);
            _failures.emplace_back(error.what());
        }
    }

    // The order of these members matters: the ledger is built from the package's path and keeps a
    // reference to the library's tree.
    ArtLibrary _library;
    fs::path _package;
    Ledger _ledger;
    std::mutex _mutex;
    std::set<fs::path> _made;
    std::vector<std::string> _failures;
};

} // namespace

std::set<fs::path> buildPackage(const std::vector<fs::path>& roots, const fs::path& package, const BuildCache& cache)
{
    // Without this, a mistyped folder would empty the package.
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root))
            throw std::runtime_error(fmt::format("there is no folder {}", root.string()));
    }
    std::set<fs::path> made = PackageBuilder(roots, package, cache).build();
    // A build that made nothing leaves the cache alone.
    if (!made.empty())
        cache.prune();
    return made;
}

} // namespace lunko::tools
