#pragma once

#include "tools/art/rig/Statement.h"
#include "tools/art/svg/Curve.h"
#include "tools/art/svg/SvgDocument.h"

namespace lunko::tools {

/// Finds the drawings and curves that a rig names, as `id` or as `sheet#id`. What is not there is a `Mistake`.
class SheetIndex {
public:
    struct Found {
        const SvgDocument* document;
        std::string id;
    };

    explicit SheetIndex(SourceFinder& sources) : _sources(sources) {}

    Found drawing(const Word& reference, const Origin& origin);
    const Curve& curve(const Word& reference, const Origin& origin);

private:
    using Kind = const SvgDocument::Elements& (SvgDocument::*)() const;

    Found find(const Word& reference, const Origin& origin, Kind kind, std::string_view kindName);
    std::vector<const SvgDocument*> candidates(const Word& reference, const Origin& origin);
    const SvgDocument* findDocument(std::string_view reference, std::string_view from);

    SourceFinder& _sources;
    std::map<std::pair<std::string, std::string>, const SvgDocument*> _documents;
    std::map<const SvgElement*, Curve> _curves;
};

} // namespace lunko::tools
