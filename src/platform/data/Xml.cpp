/*
 * Wraps pugixml nodes in handles that pair a raw node pointer with shared ownership of its
 * document, so an element lives as long as some handle on its document does. Parsing, `element`
 * and `copy` each start a new document, while navigation and the append methods pass the current
 * one on. Reading needs few checks, because pugixml answers a null node with empty names, values
 * and child ranges. Names and values are copied into a `std::string` wherever pugixml wants a
 * terminated C string.
 */
#include "platform/data/Xml.h"

#include "platform/data/Limits.h"
#include "platform/data/Strings.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace platform {
namespace {

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// An empty name matches any element, but text, comments and the document node never match.
bool isElementNamed(const pugi::xml_node& node, std::string_view name) {
    return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

// Comparing here lets the name be an unterminated view. When nothing matches, the empty attribute
// returned has "" as its value.
pugi::xml_attribute findAttribute(const pugi::xml_node& node, std::string_view name) {
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (name == attribute.name())
            return attribute;
    }
    return {};
}

// Text nodes use up a level too: `<a><b/></a>` needs 2 levels, `<a><b>x</b></a>` needs 3. The test
// of `levels` comes first, so the recursion stops at the limit and `levels - 1` never wraps below
// zero.
bool nestsWithin(const pugi::xml_node& node, std::size_t levels) {
    const auto childFits = [levels](const pugi::xml_node& child) { return nestsWithin(child, levels - 1); };
    return levels > 0 && std::all_of(node.begin(), node.end(), childFits);
}

// Adds a child before going into it, which gives document order, and searches below children of
// other names as well.
void collectDescendants(const Xml& parent, std::string_view name, std::vector<Xml>& found) {
    for (const Xml& child : parent.children()) {
        if (name.empty() || child.name() == name)
            found.push_back(child);
        collectDescendants(child, name, found);
    }
}

} // namespace

Xml::Xml(std::shared_ptr<pugi::xml_document> document, const pugi::xml_node& node)
    : _document(std::move(document)), _node(node.internal_object()) {}

pugi::xml_node Xml::node() const {
    return pugi::xml_node(_node);
}

Result<Xml> Xml::parse(std::string_view text) {
    const auto document = std::make_shared<pugi::xml_document>();
    // pugixml parses its own copy of the buffer, so `text` need not outlive the call.
    const auto parsed = document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata,
                                              pugi::encoding_utf8);
    if (!parsed) {
        const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(parsed.offset)), '\n');
        return Failure{"Bad XML at line " + std::to_string(line) + ": " + parsed.description()};
    }
    // Bounds the depth of recursive walks such as `collectDescendants` over a parsed document.
    if (!nestsWithin(document->document_element(), MAX_NESTING))
        return Failure{"Bad XML: nested too deeply"};
    return Xml(document, document->document_element());
}

Xml Xml::element(std::string_view name) {
    const auto document = std::make_shared<pugi::xml_document>();
    return {document, document->append_child(std::string(name).c_str())};
}

std::string Xml::name() const {
    return node().name();
}

// Takes direct children only: `<a>x<b>y</b>z</a>` reads as "xz".
std::string Xml::text() const {
    std::string text;
    for (const pugi::xml_node& child : node()) {
        if (isText(child))
            text += child.value();
    }
    return text;
}

double Xml::numberText(double fallback) const {
    return parseNumber(text()).value_or(fallback);
}

int Xml::intText(int fallback) const {
    return truncateToInt(numberText(fallback));
}

bool Xml::hasAttribute(std::string_view name) const {
    return !findAttribute(node(), name).empty();
}

// An attribute that is present but empty gives "", not the fallback.
std::string Xml::attribute(std::string_view name, std::string_view fallback) const {
    const pugi::xml_attribute found = findAttribute(node(), name);
    return std::string(found.empty() ? fallback : found.value());
}

double Xml::numberAttribute(std::string_view name, double fallback) const {
    return parseNumber(findAttribute(node(), name).value()).value_or(fallback);
}

int Xml::intAttribute(std::string_view name, int fallback) const {
    return truncateToInt(numberAttribute(name, fallback));
}

// Once the attribute is present the fallback plays no part: "TRUE" or "1" reads as false even when
// the fallback is true.
bool Xml::boolAttribute(std::string_view name, bool fallback) const {
    return hasAttribute(name) ? attribute(name) == "true" : fallback;
}

std::vector<std::pair<std::string, std::string>> Xml::attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const pugi::xml_attribute& attribute : node().attributes()) {
        all.emplace_back(attribute.name(), attribute.value());
    }
    return all;
}

// The node above a root is the document itself, which is no element, so a root's parent reads as
// absent.
Xml Xml::parent() const {
    const pugi::xml_node above = node().parent();
    return above.type() == pugi::node_element ? Xml(_document, above) : Xml();
}

// Without a match the handle still holds the document but has a null node, so it tests as false.
Xml Xml::child(std::string_view name) const {
    return {_document, node().find_child([name](const pugi::xml_node& child) { return isElementNamed(child, name); })};
}

// A missing attribute compares as "", so an empty `value` also matches elements that lack the
// attribute.
Xml Xml::childWith(std::string_view name, std::string_view attribute, std::string_view value) const {
    const auto matches = [&](const pugi::xml_node& child) {
        return isElementNamed(child, name) && value == findAttribute(child, attribute).value();
    };
    return {_document, node().find_child(matches)};
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found;
    for (const pugi::xml_node& child : node()) {
        if (isElementNamed(child, name))
            found.push_back({_document, child});
    }
    return found;
}

std::vector<Xml> Xml::descendants(std::string_view name) const {
    std::vector<Xml> found;
    collectDescendants(*this, name, found);
    return found;
}

Xml& Xml::setName(std::string_view name) {
    node().set_name(std::string(name).c_str());
    return *this;
}

// Replaces the element's own text and CDATA but keeps its child elements; the new text goes after
// them.
Xml& Xml::setText(std::string_view text) {
    // Each removal frees the node it found, so the search starts afresh until no text is left.
    while (const pugi::xml_node old = node().find_child(isText)) {
        node().remove_child(old);
    }
    // Only CDATA keeps blanks at either end when the document is read back.
    const auto kind = trimmed(text) == text ? pugi::node_pcdata : pugi::node_cdata;
    node().append_child(kind).set_value(std::string(text).c_str());
    return *this;
}

Xml& Xml::setAttribute(std::string_view name, std::string_view value) {
    pugi::xml_attribute target = findAttribute(node(), name);
    // An existing attribute is overwritten in place and so keeps its position; a new one goes
    // last.
    if (target.empty())
        target = node().append_attribute(std::string(name).c_str());
    target.set_value(std::string(value).c_str());
    return *this;
}

Xml& Xml::setAttribute(std::string_view name, double value) {
    return setAttribute(name, numberToText(value));
}

Xml& Xml::removeAttribute(std::string_view name) {
    node().remove_attribute(findAttribute(node(), name));
    return *this;
}

Xml Xml::appendChild(std::string_view name) {
    return {_document, node().append_child(std::string(name).c_str())};
}

// `source` may belong to another document, since the copy is allocated in this one.
Xml Xml::appendCopy(const Xml& source) {
    return {_document, node().append_copy(source.node())};
}

// The element moves beside the root rather than being freed, since other handles may still name it.
void Xml::removeChild(const Xml& child) {
    // The test of `*this` matters: a root's parent is absent and so equals an absent handle, whose
    // `_document` is null. Once moved, the element has the document node above it, so its
    // `parent()` reads as absent and `toString` of the root leaves it out.
    if (*this && child.parent() == *this)
        _document->append_move(child.node());
}

Xml Xml::copy() const {
    const auto document = std::make_shared<pugi::xml_document>();
    return {document, document->append_copy(node())};
}

std::string Xml::toString(bool indented) const {
    std::ostringstream out;
    node().print(out, "  ", indented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

} // namespace platform
