/*
 * Turns XML text into a tree of Element values and back. pugixml does the parsing, then Reader
 * copies its nodes recursively, giving each its line and a shared file name, so the pugixml
 * document can be dropped afterwards. The accessors search the attributes in order and report
 * faults through fail, which throws a SourceError naming that place. toXml writes the tree out
 * again with no added whitespace, so text and elements keep their order.
 */
#include "tools/bake/Element.h"

#include "tools/bake/Words.h"

#include <pugixml.hpp>

#include <algorithm>

namespace bake {

namespace {

class Reader {
public:
    // Notes the offset of every line feed once, so that lineAt can use a binary search instead of
    // counting from the start for each node.
    Reader(std::string_view xml, const std::string& fileName) : _file(std::make_shared<std::string>(fileName)) {
        for (auto end = xml.find('\n'); end != xml.npos; end = xml.find('\n', end + 1))
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    }

    int lineAt(std::ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1;
    }

    Element read(const pugi::xml_node& node) const {
        Element element{.name = node.name(), .run = node.value(), .file = _file, .line = lineAt(node.offset_debug())};
        for (const auto& attribute : node.attributes()) {
            // pugixml accepts a repeated attribute, but the lookups here would find just the
            // first, so a repeat is refused.
            if (element.has(attribute.name()))
                element.fail(std::string("the attribute \"") + attribute.name() + "\" is written twice");
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const auto& child : node.children())
            element.children.push_back(read(child));
        return element;
    }

private:
    std::shared_ptr<const std::string> _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

// Copies the text up to each special character, then the entity at the same index in ENTITIES, so
// both lists must keep one order. The prefix is cut past the character, so an entity's own
// ampersand is not escaped again: "a<b" becomes "a&lt;b".
void writeEscaped(std::string_view text, std::string& out) {
    constexpr std::string_view SPECIAL = "&<>\"";
    constexpr std::string_view ENTITIES[] = {"&amp;", "&lt;", "&gt;", "&quot;"};
    for (auto at = text.find_first_of(SPECIAL); at != text.npos; at = text.find_first_of(SPECIAL)) {
        out.append(text.substr(0, at)).append(ENTITIES[SPECIAL.find(text[at])]);
        text.remove_prefix(at + 1);
    }
    out += text;
}

void write(const Element& element, std::string& out) {
    if (element.name.empty())
        return writeEscaped(element.run, out);
    out.append("<").append(element.name);
    for (const auto& [name, value] : element.attributes) {
        out.append(" ").append(name).append("=\"");
        writeEscaped(value, out);
        out += '"';
    }
    if (element.children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const Element& child : element.children)
        write(child, out);
    out.append("</").append(element.name).append(">");
}

} // namespace

Element Element::load(const Path& file) {
    return parse(readFile(file), file.string());
}

Element Element::parse(std::string_view xml, const std::string& fileName) {
    const Reader reader(xml, fileName);
    pugi::xml_document document;
    // The encoding is fixed so that pugixml's offsets count bytes of xml, as _lineEnds does. The
    // default options drop comments and runs of pure whitespace, so indentation makes no children.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw SourceError({fileName, reader.lineAt(result.offset)}, result.description());
    return reader.read(document.document_element());
}

bool Element::has(std::string_view attribute) const {
    return std::ranges::find(attributes, attribute, &Attribute::first) != attributes.end();
}

std::string Element::get(std::string_view attribute, std::string_view fallback) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::first);
    return found != attributes.end() ? found->second : std::string(fallback);
}

std::string Element::require(std::string_view attribute) const {
    if (!has(attribute))
        fail("<" + name + "> needs the attribute \"" + std::string(attribute) + "\"");
    return get(attribute);
}

double Element::number(std::string_view attribute) const {
    const auto value = parseNumber(require(attribute));
    if (!value)
        fail("\"" + std::string(attribute) + "\" must be a plain number, not \"" + get(attribute) + "\"");
    return *value;
}

// The fallback stands in for a missing attribute alone; one that is present but malformed still
// fails.
double Element::number(std::string_view attribute, double fallback) const {
    return has(attribute) ? number(attribute) : fallback;
}

// An existing attribute keeps its position and a new one goes last, so repeated calls never create
// a duplicate.
void Element::set(std::string_view attribute, std::string value) {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::first);
    if (found != attributes.end())
        found->second = std::move(value);
    else
        attributes.emplace_back(attribute, std::move(value));
}

void Element::erase(std::string_view attribute) {
    std::erase_if(attributes, [&](const Attribute& each) { return each.first == attribute; });
}

std::string Element::text() const {
    std::string joined;
    for (const Element& child : children)
        joined += child.run;
    return joined;
}

// The pointers lead into children and hold only until that vector changes or the element goes
// away.
std::vector<const Element*> Element::all(std::string_view childName) const {
    std::vector<const Element*> found;
    for (const Element& child : children)
        if (child.name == childName)
            found.push_back(&child);
    return found;
}

// An element built in code has no file, so its tag stands in for the name.
Place Element::place() const {
    return {file ? *file : "<" + name + ">", line};
}

void Element::fail(const std::string& message) const {
    throw SourceError(place(), message);
}

std::string Element::toXml() const {
    std::string out;
    write(*this, out);
    return out;
}

} // namespace bake
