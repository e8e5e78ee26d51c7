/*
 * Turns a reference written in a rig into an SVG document and the id of an element in it, or into
 * a curve made from that element. Both public lookups go through find(), which asks candidates()
 * for documents in order of preference and settles on the first that holds the id. Found documents
 * and finished curves are kept in the index, so a later lookup of the same thing is answered from
 * memory.
 */
#include "tools/art/rig/SheetIndex.h"

#include <fmt/format.h>

#include <algorithm>

namespace lunko::tools {

SheetIndex::Found SheetIndex::drawing(const Word& reference, const Origin& origin)
{
    return find(reference, origin, &SvgDocument::drawings, "drawing");
}

const Curve& SheetIndex::curve(const Word& reference, const Origin& origin)
{
    const auto [document, id] = find(reference, origin, &SvgDocument::curves, "curve (a <path data-curve=\"\">)");
    const SvgElement& path = *document->curves().at(id);
    try {
        // Curves are kept by the address of their element. A map does not move its entries, so the
        // reference handed out stays good while later curves are added. If the path data is
        // refused, nothing is stored.
        return _curves.try_emplace(&path, path.attribute("d").value_or("")).first->second;
    } catch (const Mistake& mistake) {
        document->fail(path, mistake.what());
    }
}

SheetIndex::Found SheetIndex::find(const Word& reference, const Origin& origin, Kind kind, std::string_view kindName)
{
    // Without a '#', find gives npos, and npos + 1 wraps round to 0, so the whole text is the id;
    // 'body#arm' gives 'arm'.
    const std::string id = reference.text.substr(reference.text.find('#') + 1);
    const std::vector<const SvgDocument*> documents = candidates(reference, origin);
    for (const SvgDocument* document : documents) {
        if ((document->*kind)().contains(id))
            return {document, id};
    }
    if (documents.empty())
        throw Mistake(fmt::format("'{0}' is in no sheet: put a 'sheet' line above, or write folder/sheet#{0}", id));

    std::vector<std::string> fileNames;
    std::vector<std::string> known;
    for (const SvgDocument* document : documents) {
        fileNames.push_back(document->fileName());
        std::ranges::copy(namesIn((document->*kind)()), std::back_inserter(known));
    }
    throw Mistake(fmt::format("no {} '{}' in {}{}", kindName, id, fmt::join(fileNames, " or "), suggestion(id, known)));
}

std::vector<const SvgDocument*> SheetIndex::candidates(const Word& reference, const Origin& origin)
{
    // A name is looked for first where it was written: in a template, or else by the template's user.
    std::vector<const Origin*> places;
    for (const Origin* place = &origin; place; place = place->usedAt.get())
        places.push_back(place);
    // If use A brought in a template that holds use B, the places run template, B, A; a
    // substituted word is looked up from A inwards instead.
    if (reference.isSubstituted)
        std::ranges::reverse(places);

    std::vector<const SvgDocument*> documents;
    const auto add = [&](const SvgDocument* document) {
        if (document && std::ranges::count(documents, document) == 0)
            documents.push_back(document);
    };
    const std::size_t hash = reference.text.find('#');
    const std::string sheet = hash == std::string::npos ? "" : reference.text.substr(0, hash);
    for (const Origin* place : places) {
        if (sheet.empty()) {
            for (const std::string& name : place->sheets)
                add(findDocument(name, ""));
        } else {
            add(findDocument(sheet, place->file->name));
        }
    }
    if (!sheet.empty() && documents.empty())
        add(&_sources.tree().svg(_sources.get(sheet, SVG_EXTENSION)));
    return documents;
}

const SvgDocument* SheetIndex::findDocument(std::string_view reference, std::string_view from)
{
    const std::pair<std::string, std::string> key{reference, from};
    // A null is kept as well, so a sheet that was not found from here is not searched for again.
    if (const auto known = _documents.find(key); known != _documents.end())
        return known->second;
    const std::optional<SourceFile> file = _sources.find(reference, SVG_EXTENSION, from);
    const SvgDocument* document = file ? &_sources.tree().svg(*file) : nullptr;
    return _documents[key] = document;
}

} // namespace lunko::tools
