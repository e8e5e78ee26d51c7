/*
 * Parses a sheet with libxml2 into a tree of SvgElement values and sorts what lies directly under
 * the root. Children with an id and a drawable tag become drawings or curves, and then the whole
 * of every child is indexed by id and searched for style elements. The maps and lists hold
 * pointers into the tree, so its vectors of children must not change once the constructor has
 * begun to fill them. Errors in the sheet are reported with the file's name and the line.
 */
#include "tools/art/svg/SvgDocument.h"

#include "tools/art/SourceError.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>

namespace lunko::tools {

namespace {

constexpr std::string_view DRAWN_TAGS[] = {"g",    "use",      "path",    "rect", "circle", "ellipse",
                                           "line", "polyline", "polygon", "text", "image",  "svg"};

// Takes null, which libxml2 uses for absent text, as an empty string.
std::string textOf(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// What editors keep in namespaces of their own is left out.
SvgElement convert(const xmlNode& node)
{
    SvgElement element{.tag = textOf(node.name), .line = int(xmlGetLineNo(&node))};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        std::string name = textOf(attribute->name);
        // When the file does not declare the xlink prefix, libxml2 leaves it in the name. When it
        // does, the name is plain href and the prefix is in the namespace, which is why the next
        // test lets href through whatever its namespace.
        if (name == "xlink:href")
            name = "href";
        if (name == "href" || (!attribute->ns && name.find(':') == std::string::npos))
            element.attributes.emplace_back(name, attribute->children ? textOf(attribute->children->content) : "");
    }
    // A child with a prefix is dropped along with all inside it, and comments fall through both
    // branches. Text keeps its place among the elements, as a child with an empty tag.
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && !(child->ns && child->ns->prefix))
            element.children.push_back(convert(*child));
        else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            element.children.push_back({.text = textOf(child->content)});
    }
    return element;
}

SvgElement parse(std::string_view xml, const std::string& fileName)
{
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // The first error is the cause of the others.
    std::optional<SourceError> firstError;
    // The handler is a plain C callback and cannot capture, so it reaches both locals through this
    // pair. Only fatal errors are kept, so an undeclared prefix does not reject the file.
    std::pair report{&firstError, &fileName};
    xmlSetStructuredErrorFunc(&report, [](void* context, auto* error) {
        const auto [first, file] = *static_cast<decltype(report)*>(context);
        const std::string_view message = error->message;
        if (!*first && error->level == XML_ERR_FATAL)
            first->emplace(*file, error->line, message.substr(0, message.find('\n')));
    });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), xml.data(), int(xml.size()), fileName.c_str(), nullptr,
                          XML_PARSE_NONET | XML_PARSE_BIG_LINES),
        xmlFreeDoc);
    // The handler's context is on this function's stack, so it must be unset before returning.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document)
        throw firstError.value_or(SourceError(fileName, 1, "the file is empty"));
    // The tree is copied into strings of its own, since the libxml2 document is freed on return.
    return convert(*xmlDocGetRootElement(document.get()));
}

} // namespace

std::optional<std::string_view> SvgElement::attribute(std::string_view name) const
{
    for (const auto& [attributeName, value] : attributes) {
        if (attributeName == name)
            return value;
    }
    return std::nullopt;
}

// The parser is given the member _fileName, as the parameter has been moved from by then. This
// relies on _fileName being declared before _root.
SvgDocument::SvgDocument(std::string name, std::string fileName, std::string_view xml)
    : _name(std::move(name)), _fileName(std::move(fileName)), _root(parse(xml, _fileName))
{
    if (_root.tag != "svg")
        fail(_root, "a sheet begins with <svg>");
    for (SvgElement& element : _root.children) {
        // Only direct children of the root can be drawings or curves. Elements deeper down, or
        // with other tags such as defs, can still be found by id.
        if (element.attribute("id") && std::ranges::count(DRAWN_TAGS, element.tag) > 0)
            addDrawingOrCurve(element);
        index(element);
    }
}

const SvgElement& SvgDocument::element(std::string_view id) const
{
    // Duplicate ids are let into the index and reported only when one is looked up, so a repeated
    // id that nothing refers to does no harm here.
    const auto [first, last] = _identified.equal_range(id);
    if (first == last)
        throw Mistake(fmt::format("{} has no id '{}'{}", _fileName, id, suggestion(id, namesIn(_identified))));
    if (const auto second = std::next(first); second != last) {
        throw Mistake(fmt::format("{} has the id '{}' twice, on lines {} and {}", _fileName, id, first->second->line,
                                  second->second->line));
    }
    return *first->second;
}

double SvgDocument::scaleOf(const SvgElement& drawing) const
{
    // A drawing's own data-scale replaces the root's rather than multiplying it: 2 on the root and
    // 3 on the drawing give 3. With neither, the scale is 1. Text that is no number becomes 0,
    // which the range check turns down.
    const SvgElement& scaled = drawing.attribute("data-scale") ? drawing : _root;
    const double scale = toNumber(scaled.attribute("data-scale").value_or("1")).value_or(0);
    if (scale < 0.01 || scale > 16)
        fail(scaled, "data-scale is a number from 0.01 to 16");
    return scale;
}

void SvgDocument::fail(const SvgElement& element, std::string_view message) const
{
    throw SourceError(_fileName, element.line, message);
}

void SvgDocument::addDrawingOrCurve(SvgElement& element)
{
    // Only the element's own transform goes; those of its children shape the drawing and stay.
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.first == "transform"; });
    const bool isCurve = element.attribute("data-curve").has_value();
    if (isCurve && element.tag != "path")
        fail(element, "a curve is a <path>");
    // Drawings and curves are separate maps, so an id must be unique within its own kind here.
    const auto [entry, isNew] = (isCurve ? _curves : _drawings).emplace(*element.attribute("id"), &element);
    if (!isNew)
        fail(element, fmt::format("the id '{}' is taken already, on line {}", entry->first, entry->second->line));
}

void SvgDocument::index(const SvgElement& element)
{
    if (const auto id = element.attribute("id"))
        _identified.emplace(*id, &element);
    if (element.tag == "style")
        _styles.push_back(&element);
    for (const SvgElement& child : element.children)
        index(child);
}

// Writes the four letters as decimal references, so that < becomes &#60;. Apostrophes are left
// alone, so an attribute value has to stand in double quotes.
std::string escapeXml(std::string_view text)
{
    std::string escaped;
    for (const char letter : text) {
        if (letter == '<' || letter == '>' || letter == '&' || letter == '"')
            escaped += fmt::format("&#{};", int(letter));
        else
            escaped += letter;
    }
    return escaped;
}

} // namespace lunko::tools
