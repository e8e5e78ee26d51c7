/*
 * Writes one drawing as markup that stands on its own, with copies of all that it refers to in its
 * own sheet or others. `elementText` walks the elements and hands each reference to `resolve`,
 * which copies the target into `_definitions` the first time and gives its new id. Copying a
 * target walks it in the same way, so references are followed to any depth. The styles of each
 * sheet that is drawn from are added once.
 */
#include "tools/art/svg/Markup.h"

#include "tools/art/SourceError.h"

#include <fmt/core.h>

#include <algorithm>

namespace lunko::tools {

namespace {

/// Attributes of the `<svg>` that are about the sheet as a page, and not for its drawings to inherit.
constexpr std::string_view PAGE_ATTRIBUTES[] = {"id", "x", "y", "width", "height", "viewBox", "transform"};
/// What a `<use>` takes along from the `<svg>` of the sheet that it reaches into.
constexpr std::string_view TRAVELLING_ATTRIBUTES[] = {"stroke-linecap", "stroke-linejoin"};

class MarkupWriter {
public:
    explicit MarkupWriter(SourceFinder& sources) : _sources(sources) {}

    std::string write(const SvgDocument& document, const SvgElement& drawing)
    {
        addStyles(document);
        std::string inherited;
        for (const auto& [name, value] : document.root().attributes) {
            if (std::ranges::count(PAGE_ATTRIBUTES, name) == 0)
                inherited += attributeText(name, value);
        }
        // Written before the result is put together, because writing the body is what fills
        // `_definitions`.
        const std::string body = elementText(document, drawing);
        return fmt::format("<g{}><defs>{}</defs>{}</g>", inherited, _definitions, body);
    }

private:
    struct Target {
        const SvgDocument* document;
        std::string id; ///< Of its copy.
    };

    static std::string attributeText(std::string_view name, std::string_view value)
    {
        return fmt::format(R"( {}="{}")", name, escapeXml(value));
    }

    /// Only what is referred to keeps an id, and a new one, so that sheets never clash.
    std::string elementText(const SvgDocument& document, const SvgElement& element, std::string_view id = "")
    {
        // An element without a tag is a run of text.
        if (element.tag.empty())
            return escapeXml(element.text);

        std::string text = "<" + element.tag + (id.empty() ? "" : attributeText("id", id));
        // A mistake in a reference is reported at the element that holds it. The children are
        // written outside this block, so their mistakes are not caught again by each parent.
        try {
            for (const auto& [name, value] : element.attributes) {
                // Data held in the attribute itself points nowhere and is kept.
                if (name == "href" && !value.starts_with("data:"))
                    text += linkText(document, element, value);
                else if (name != "id")
                    text += attributeText(name, withUrlsResolved(document, value));
            }
        } catch (const Mistake& mistake) {
            document.fail(element, mistake.what());
        }
        text += '>';
        for (const SvgElement& child : element.children)
            text += elementText(document, child);
        return text + "</" + element.tag + '>';
    }

    std::string linkText(const SvgDocument& document, const SvgElement& element, std::string_view reference)
    {
        const Target target = resolve(document, reference);
        std::string text = attributeText("href", "#" + target.id);
        // The copy no longer stands under the root of its own sheet, so what it inherited there is
        // put on the element that links to it. An attribute that the element sets itself wins.
        for (const std::string_view name : TRAVELLING_ATTRIBUTES) {
            const auto value = target.document->root().attribute(name);
            if (value && target.document != &document && !element.attribute(name))
                text += attributeText(name, *value);
        }
        return text;
    }

    // Turns "url('#glow')" into "url(#copy0)", for each one in the value. The length is taken
    // before the quotes are removed, so that they are replaced as well.
    std::string withUrlsResolved(const SvgDocument& document, std::string value)
    {
        for (std::size_t start = 0; (start = value.find("url(", start)) != std::string::npos;) {
            start += 4;
            std::string reference = value.substr(start, value.find(')', start) - start);
            const std::size_t length = reference.size();
            std::erase_if(reference, [](char letter) { return letter == '\'' || letter == '"' || letter == ' '; });
            value.replace(start, length, "#" + resolve(document, reference).id);
        }
        return value;
    }

    Target resolve(const SvgDocument& from, std::string_view reference)
    {
        // "#glow" is looked up in the sheet that refers to it, "parts.svg#glow" in the other one.
        const std::size_t hash = reference.find('#');
        if (hash == std::string_view::npos)
            throw Mistake(fmt::format("'{}' should be #id or another-sheet.svg#id", reference));
        const SvgDocument& document =
            hash == 0 ? from : _sources.tree().svg(_sources.get(reference.substr(0, hash), SVG_EXTENSION, from.name()));
        const SvgElement& element = document.element(reference.substr(hash + 1));
        // This has to come before `_copies` is asked: an element still being copied is in there
        // already, and would pass for a finished one.
        if (std::ranges::count(_open, &element) > 0)
            throw Mistake(fmt::format("'{}' refers to itself", reference));

        // Named by the number of copies so far, so ids are unique within one writer. The iterator
        // is used again after more copies have been added, which a `std::map` allows.
        const auto [copy, isNew] = _copies.try_emplace(&element, fmt::format("copy{}", _copies.size()));
        if (isNew) {
            addStyles(document);
            _open.push_back(&element);
            // Targets that this one refers to are added while its text is made, so they come
            // before it in the definitions.
            const std::string text = elementText(document, element, copy->second);
            _definitions += text;
            _open.pop_back();
        }
        return {&document, copy->second};
    }

    void addStyles(const SvgDocument& document)
    {
        // The sheet is marked before its rules are read. A rule may refer to an element of the
        // same sheet, and `resolve` then comes back here.
        if (!_styled.insert(&document).second)
            return;
        for (const SvgElement* style : document.styles()) {
            std::string rules;
            for (const SvgElement& child : style->children)
                rules += child.text;
            try {
                rules = withUrlsResolved(document, rules);
            } catch (const Mistake& mistake) {
                document.fail(*style, mistake.what());
            }
            _definitions += "<style>" + escapeXml(rules) + "</style>";
        }
    }

    SourceFinder& _sources;
    std::string _definitions;
    // Keyed by element and not by id, as two sheets may use the same id.
    std::map<const SvgElement*, std::string> _copies;
    // The chain of elements being copied at the moment, outermost first.
    std::vector<const SvgElement*> _open;
    std::set<const SvgDocument*> _styled;
};

} // namespace

// Each call starts a new writer and numbers its copies from 0 again, so the ids of two results
// would clash within one document.
std::string markupOf(const SvgDocument& document, const SvgElement& drawing, SourceFinder& sources)
{
    return MarkupWriter(sources).write(document, drawing);
}

} // namespace lunko::tools
