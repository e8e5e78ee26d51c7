#pragma once

#include "runtime/display/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lunko::tools {

inline constexpr std::string_view SVG_EXTENSION = ".svg";

struct SvgElement {
    std::string tag; ///< Empty for a run of text.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<SvgElement> children;
    int line = 0;

    std::optional<std::string_view> attribute(std::string_view name) const;
};

/// The source of a sheet. Its drawings and curves have lost their `transform`, which only lays the sheet out.
class SvgDocument {
public:
    using Elements = std::map<std::string, const SvgElement*, std::less<>>;

    /// Throws `SourceError`.
    SvgDocument(std::string name, std::string fileName, std::string_view xml);
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    const std::string& name() const { return _name; }
    const std::string& fileName() const { return _fileName; }
    const SvgElement& root() const { return _root; }
    const Elements& drawings() const { return _drawings; }
    const Elements& curves() const { return _curves; }
    const std::vector<const SvgElement*>& styles() const { return _styles; }

    /// The element of that id at any depth. Throws a `Mistake` unless there is just one.
    const SvgElement& element(std::string_view id) const;
    /// The pixels to a point at which a drawing is stored.
    double scaleOf(const SvgElement& drawing) const;

    [[noreturn]] void fail(const SvgElement& element, std::string_view message) const;

private:
    void addDrawingOrCurve(SvgElement& element);
    void index(const SvgElement& element);

    std::string _name;
    std::string _fileName;
    SvgElement _root;
    Elements _drawings;
    Elements _curves;
    std::multimap<std::string, const SvgElement*, std::less<>> _identified;
    std::vector<const SvgElement*> _styles;
};

/// The text as it is written within XML.
std::string escapeXml(std::string_view text);

} // namespace lunko::tools
