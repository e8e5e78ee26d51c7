/*
 * Collects the files of the content tree from the source folders and writes them out. Each item
 * folder of the four sections becomes a plan, and the plans run side by side, reading sources and
 * handing files to one shared output tree. The costly files are handed over as functions that
 * carry their own copy of the film or narration. The lists of versions follow, then the tree is
 * written, and last come the links that let the debug major version show the same stories, games
 * and languages as the real one.
 */
#include "tools/content/ContentBuilder.h"

#include "tools/common/Files.h"
#include "tools/common/Parallel.h"
#include "tools/content/Story.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace lunko::tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int VERSIONS_PER_MAJOR = 1000;
constexpr int DEBUG_MAJOR = 1;
constexpr auto TEXTS_FILE = "textslocalization.json";

int readVersion(const fs::path& file)
{
    // A version file is an outline too, so it may hold comments, but just one line of content.
    const std::vector<OutlineLine> lines = readOutline(file);
    if (lines.size() != 1)
        throw std::runtime_error(file.string() + ": expected one whole number");
    return static_cast<int>(lines.front().number(lines.front().text, 1, 999'999));
}

// Sources hold one text per line, so a break is written as a backslash and an `n`. These two
// characters become one newline here.
std::string withLineBreaks(std::string text)
{
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

// Keeps references to the folders and the cache, so both must outlive it. The add methods run on
// several threads at once, so whatever they change in the shared members must bear that.
class ContentBuilder {
public:
    ContentBuilder(const ContentFolders& folders, const BuildCache& cache, const BuildCache& sheetCache)
        : _folders(folders), _cache(cache), _recipes({folders.art, folders.content}),
          _studio(folders.art, folders.content, sheetCache), _version(readVersion(folders.content / "version")),
          _root(std::to_string(_version / VERSIONS_PER_MAJOR))
    {}

    void build()
    {
        std::vector<std::function<void()>> plans;
        for (const auto& [section, add] :
             {std::pair{"stories", &ContentBuilder::addStoryFolder}, std::pair{"videos", &ContentBuilder::addVideos},
              std::pair{"games", &ContentBuilder::addGame}, std::pair{"languages", &ContentBuilder::addModule}}) {
            // Binds the method to this object and to a copy of the path, since `item` is gone when
            // the plan runs.
            for (const fs::path& item : itemsOf(section))
                plans.push_back(std::bind_front(add, this, item));
        }
        // Returns after all plans have ended, and throws if one failed, so that nothing is written
        // from faulty sources.
        parallelFor(plans.size(), [&](std::size_t index) { plans[index](); });
        addLists();
        _tree.write(_folders.out);
        // Comes after the writing, because making a link does not make the folder it lies in. The
        // debug `version.json` is what brings that folder into the tree.
        linkDebugTree();
    }

private:
    /// The folders of a section that hold anything, such as "stories/painter_shop".
    std::set<fs::path> itemsOf(const fs::path& section) const
    {
        std::set<fs::path> items;
        // Files that lie directly in the section have no parent path and are passed over. The set
        // keeps one entry for a folder with many files.
        for (const fs::path& file : findFiles(_folders.content / section, "")) {
            if (file.has_parent_path())
                items.insert(section / *file.begin());
        }
        return items;
    }

    json versionsOf(const fs::path& section) const
    {
        json versions = json::object();
        for (const fs::path& item : itemsOf(section)) {
            const fs::path file = _folders.content / item / "version";
            // An item without a version file counts as version 1.
            versions[item.filename().string()] = exists(file) ? readVersion(file) : 1;
        }
        return versions;
    }

    void addLists()
    {
        const json stories = {{"stories", versionsOf("stories")}};
        const json modules = {{"modules", versionsOf("languages")}};
        // The lists are the same for each language; just the file names differ.
        for (const std::string_view language : LANGUAGES) {
            _tree.addJson(_root / fmt::format("stories/{}_storiesmetadata.json", language), stories);
            _tree.addJson(_root / fmt::format("languages/{}_languagesmetadata.json", language), modules);
        }
        _tree.addJson(_root / "games/gamesmetadata.json", {{"games", versionsOf("games")}});
        _tree.addJson(_root / "version.json", {{"contentversion", _version}});
        // The debug tree keeps the minor part under its own major: version 3012 gives 1 * 1000 +
        // 12 = 1012.
        _tree.addJson(fmt::format("{}/version.json", DEBUG_MAJOR),
                      {{"contentversion", DEBUG_MAJOR * VERSIONS_PER_MAJOR + _version % VERSIONS_PER_MAJOR}});
    }

    void linkDebugTree() const
    {
        for (const char* section : {"stories", "games", "languages"}) {
            const fs::path link = _folders.out / std::to_string(DEBUG_MAJOR) / section;
            // Relative to the folder of the link, so the output tree can be moved as a whole. For
            // version 3012 it is `../3/stories`.
            const fs::path target = ".." / _root / section;
            std::error_code noLink;
            // Where there is no link yet, or a real folder in its place, reading fails and gives
            // an empty path, which differs from the target as well. A link that is already right
            // stays untouched.
            if (fs::read_symlink(link, noLink) != target) {
                // Removes a link itself, not what it points to.
                fs::remove_all(link);
                fs::create_directory_symlink(target, link);
            }
        }
    }

    void addModule(const fs::path& item)
    {
        const Script script(_folders.content / item, ".narration");
        const Script texts(_folders.content / item, ".texts");
        json fileNames = json::array();
        for (const std::string& name : script.names()) {
            // Named once for each line, not for each language, since the files have the same names
            // in every language folder.
            fileNames.push_back(name + ".mp3");
            for (const std::string_view language : LANGUAGES) {
                // The narration is built here, so that a mistake in its line shows up while the
                // plans run. Its sound is left to the function.
                _tree.add(_root / item / language / (name + ".mp3"),
                          [this, line = Narration(script.entry(name, language))] { return line.mp3(_cache); });
            }
        }
        for (const std::string_view language : LANGUAGES) {
            json table = json::object();
            for (const std::string& key : texts.names())
                table[key] = withLineBreaks(texts.entry(key, language).text);
            _tree.addJson(_root / item / language / TEXTS_FILE, table);
        }
        _tree.addJson(_root / item / "metadata.json",
                      {{"textsLocalizationFileName", TEXTS_FILE}, {"narrationsFileNamesList", fileNames}});
    }

    // The languages chosen here decide how long shots with a spoken line last, and which languages
    // the film can be asked for later.
    FilmSet setOf(const fs::path& item, Languages languages = LANGUAGES)
    {
        return {item, _studio.sceneryOf(item), Script(_folders.content / item, ".narration", languages), _recipes};
    }

    void addStoryFolder(const fs::path& item)
    {
        addStory(_folders.content / item / "story.film", setOf(item), _cache, _root / item, _tree);
    }

    void addGame(const fs::path& item)
    {
        const fs::path source = _folders.content / item / "opening.film";
        const std::vector<OutlineLine> outline = readOutline(source);
        if (outline.size() != 1 || !outline.front().text.starts_with("opening "))
            throw std::runtime_error(source.string() + ": expected one 'opening NAME narration=MODULE/LINE'");
        const OutlineLine& line = outline.front();
        const LineWords words(line, {"narration"});
        const std::string name = plainName(words.expect(2, "opening NAME narration=MODULE/LINE")[1], line);

        Film film(line, setOf(item), _cache);
        // Sound in the film would never be heard, as `film.picture()` below is all that is taken
        // from it, so it is refused.
        if (film.isNarrated() || film.hasEffects())
            line.fail("an opening is silent: its game plays the narration and the effects");
        if (const auto narration = words.text("narration"))
            film.outlast(longestOf(*narration, line));
        _tree.add(_root / item / (name + ".mp4"), [film] { return film.picture(); });
        _tree.addJson(_root / item / "metadata.json", {{"video", name}});
    }

    /// The seconds that "<module>/<line>" takes in the slowest language.
    double longestOf(const fs::path& narration, const OutlineLine& asker) const
    {
        // For "farm/hello" the parent path is the module "farm" and the file name is the line
        // "hello".
        if (!narration.has_parent_path())
            asker.fail("expected 'narration=MODULE/LINE'");
        const Script script(_folders.content / "languages" / narration.parent_path(), ".narration");
        script.require(narration.filename(), asker);
        double longest = 0;
        for (const std::string_view language : LANGUAGES)
            longest = std::max(longest, Narration(script.entry(narration.filename(), language)).seconds(_cache));
        return longest;
    }

    void addVideos(const fs::path& item)
    {
        // Videos are made in the first language alone, so the slower speech of another one does
        // not stretch their shots.
        const FilmSet set = setOf(item, Languages(LANGUAGES).first(1));
        for (const OutlineLine& line : readOutline(_folders.content / item / "videos.film")) {
            // Copies the words, because the `LineWords` that owns them is gone at the end of this
            // statement.
            const auto words = LineWords(line, {}).expect(2, "video ID");
            if (words[0] != "video")
                line.fail("expected 'video ID'");
            // Videos lie outside the folder of the major version.
            _tree.add("videos/" + plainName(words[1], line) + ".mp4",
                      [film = Film(line, set, _cache)] { return film.pictureWithSound(LANGUAGES.front()); });
        }
    }

    const ContentFolders& _folders;
    const BuildCache& _cache;
    RecipeBook _recipes;
    Studio _studio;
    // Must stay declared before `_root`, which is computed from it.
    int _version;
    fs::path _root; ///< The folder of the major version.
    OutputTree _tree;
};

} // namespace

void buildContent(const ContentFolders& folders, const BuildCache& cache, const BuildCache& sheetCache)
{
    ContentBuilder(folders, cache, sheetCache).build();
}

} // namespace lunko::tools
