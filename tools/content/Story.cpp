/*
 * Turns an outline of clips into one nested JSON document and the media files that it names.
 * `build()` first registers the clips by name, then walks from the first clip through its choice
 * and options to further clips, adding the files of each clip and question when it first meets
 * them. Errors in the outline are thus raised during the walk, while the media are left to makers
 * that the output tree runs later. Those makers refer to the build cache, which must outlive the
 * writing of the tree.
 */
#include "tools/content/Story.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace lunko::tools {
namespace {

using nlohmann::json;

const std::vector<std::string> FIGURES = {"fireman", "painter", "doctor", "chef"};
const std::vector<std::string> LOCATIONS = {"shop", "park", "townsquare", "school"};

// Returns the word itself and not the list's element, so the list may be a temporary such as
// `{"clip"}`.
const std::string& oneOf(const std::vector<std::string>& known, const std::string& word, const OutlineLine& line)
{
    if (std::ranges::count(known, word) == 0)
        line.fail(fmt::format("'{}' should be one of: {}", word, fmt::join(known, ", ")));
    return word;
}

/// The source names each clip once, however many ways lead to it; the document spells the whole tree out.
class StoryBuilder {
public:
    StoryBuilder(const FilmSet& set, const BuildCache& cache, std::filesystem::path target, OutputTree& tree)
        : _set(set), _cache(cache), _target(std::move(target)), _tree(tree)
    {}

    void build(const std::vector<OutlineLine>& outline)
    {
        // All names are registered before the walk, so an option may lead to a clip that stands
        // further down.
        for (const OutlineLine& line : outline) {
            if (!_clips.try_emplace(nameOfClip(line), Clip{&line}).second)
                line.fail("there is a clip of this name already");
        }
        _tree.addJson(_target / "metadata.json", clipNode(nameOfClip(outline.front()), outline.front()));
        // Checked last, because only the finished walk tells which clips can be reached.
        for (const auto& [name, clip] : _clips) {
            if (!clip.isReached)
                clip.source->fail("no choice leads to this clip");
        }
    }

private:
    struct Clip {
        // Points into the outline given to `build()`, which must stay unchanged until the walk
        // ends.
        const OutlineLine* source;
        bool isReached = false;
        json node; ///< Null until all below it is done.
    };

    static std::string nameOfClip(const OutlineLine& line)
    {
        const auto words = LineWords(line, {}).expect(2, "clip NAME");
        oneOf({"clip"}, words[0], line);
        return plainName(words[1], line);
    }

    // A clip passes through three states: not reached; reached with a null node, while the clips
    // below it are being built; and reached with its node. Meeting the middle state means a cycle:
    // if a leads to b and b to a, the second call for a finds it reached but null and fails at b's
    // option.
    json clipNode(const std::string& name, const OutlineLine& asker)
    {
        const auto found = _clips.find(name);
        if (found == _clips.end())
            asker.fail(fmt::format("there is no clip '{}'", name));
        Clip& clip = found->second;
        if (clip.isReached && clip.node.is_null())
            asker.fail(fmt::format("this leads back to '{}', but a story cannot go round", name));
        // Marks the clip before descending, which the cycle test needs. A clip met again after it
        // is done returns a copy of its node and adds no files, as their paths are taken by then.
        if (std::exchange(clip.isReached, true))
            return clip.node;

        json node = {{"video", name}};
        // One film serves all makers of the clip; each holds a share, so it lives until the last
        // of them is gone.
        const auto film = std::make_shared<const Film>(*clip.source, _set, _cache, "ask");
        addClipFiles(name, film);
        if (!film->isNarrated())
            node["audioDisabled"] = true;
        for (const OutlineLine& line : clip.source->children) {
            if (splitAt(line.text, ' ').front() != "ask")
                continue;
            if (node.contains("next"))
                line.fail("a clip asks only once");
            node["next"] = choiceNode(line);
        }
        // Storing the node ends the middle state, so it must come after the choice has been built.
        return clip.node = node;
    }

    json choiceNode(const OutlineLine& line)
    {
        const std::string question = LineWords(line, {}).expect(2, "ask LINE")[1];
        _set.script.require(question, line);
        // Several clips may ask the same question, but the tree accepts each path once.
        if (_questions.insert(question).second)
            addQuestionFiles(question);
        if (line.children.empty())
            line.fail("the choice has no options");

        json options = json::array();
        for (const OutlineLine& option : line.children)
            options.push_back(optionNode(option));
        return {{"audio", question}, {"options", options}};
    }

    json optionNode(const OutlineLine& line)
    {
        // `place chef park dinner` becomes an `attach` event with figure `chef`, location `park`
        // and the whole node of clip `dinner` under `next`. The braces are evaluated in order, so
        // the words are checked before the walk goes deeper.
        const auto words = LineWords(line, {}).expect(4, "place|lift FIGURE LOCATION CLIP");
        return {{"event", oneOf({"place", "lift"}, words[0], line) == "place" ? "attach" : "detach"},
                {"figure", oneOf(FIGURES, words[1], line)},
                {"location", oneOf(LOCATIONS, words[2], line)},
                {"next", clipNode(words[3], line)}};
    }

    void addClipFiles(const std::string& name, const std::shared_ptr<const Film>& film)
    {
        _tree.add(_target / "video" / (name + ".mp4"), [film] { return film->picture(); });
        _tree.add(_target / "fx" / (name + ".mp3"), [film] { return film->effects(); });
        if (!film->isNarrated())
            return;
        for (const std::string_view language : LANGUAGES) {
            // For clip `intro` in French this gives `narration_fr/intro_fr.mp3`.
            _tree.add(_target / fmt::format("narration_{0}/{1}_{0}.mp3", language, name),
                      [film, language] { return film->narration(language); });
        }
    }

    void addQuestionFiles(const std::string& name)
    {
        for (const std::string_view language : LANGUAGES) {
            // The narration is built here and not in the maker, so a mistake in its text fails
            // before any file is made.
            _tree.add(
                _target / fmt::format("t_{0}/{1}_{0}.mp3", language, name),
                [line = Narration(_set.script.entry(name, language)), &cache = _cache] { return line.mp3(cache); });
        }
    }

    const FilmSet& _set;
    const BuildCache& _cache;
    std::filesystem::path _target;
    OutputTree& _tree;
    std::map<std::string, Clip> _clips;
    std::set<std::string> _questions;
};

} // namespace

void addStory(const std::filesystem::path& source, const FilmSet& set, const BuildCache& cache,
              const std::filesystem::path& target, OutputTree& tree)
{
    const std::vector<OutlineLine> outline = readOutline(source);
    // `build()` takes the first clip as the start without asking whether there is one.
    if (outline.empty())
        throw std::runtime_error(source.string() + ": there is no clip");
    StoryBuilder(set, cache, target, tree).build(outline);
}

} // namespace lunko::tools
