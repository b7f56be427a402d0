// A handle on one element of a mutable XML document. Reading never fails: an absent element or attribute reads as
// empty, so `config.child("boss").intAttribute("id")` is safe on any document.
#pragma once

#include "platform/data/Result.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
} // namespace pugi

namespace platform {

/// Copies of a handle name the same element and keep its document alive; `copy()` makes an independent one.
/// Comments and processing instructions are dropped.
class Xml {
public:
    /// The absent element.
    Xml() = default;

    /// The root element of a UTF-8 document.
    static Result<Xml> parse(std::string_view text);
    /// A new document of one empty element.
    static Xml element(std::string_view name);

    /// False for the absent element.
    explicit operator bool() const { return _node != nullptr; }
    /// The same element, not an equal one.
    bool operator==(const Xml& other) const { return _node == other._node; }

    std::string name() const;

    /// The element's own text and CDATA joined, without the blanks around plain text.
    std::string text() const;
    double numberText(double fallback = 0) const;
    int intText(int fallback = 0) const;

    bool hasAttribute(std::string_view name) const;
    /// `fallback` only when the attribute is absent.
    std::string attribute(std::string_view name, std::string_view fallback = {}) const;
    /// `fallback` when the attribute is absent or spells no number ("0x" numbers do).
    double numberAttribute(std::string_view name, double fallback = 0) const;
    int intAttribute(std::string_view name, int fallback = 0) const;
    /// True only for the text "true"; `fallback` when absent.
    bool boolAttribute(std::string_view name, bool fallback = false) const;
    /// Names and values in document order.
    std::vector<std::pair<std::string, std::string>> attributes() const;

    Xml parent() const;
    /// The first child element of that name.
    Xml child(std::string_view name) const;
    /// The first child element of that name whose attribute has that value.
    Xml childWith(std::string_view name, std::string_view attribute, std::string_view value) const;
    /// The child elements of that name, or all of them.
    std::vector<Xml> children(std::string_view name = {}) const;
    /// The elements of that name, or all of them, at any depth below this one, in document order.
    std::vector<Xml> descendants(std::string_view name = {}) const;

    // Changing the absent element does nothing.
    Xml& setName(std::string_view name);
    Xml& setText(std::string_view text);
    Xml& setAttribute(std::string_view name, std::string_view value);
    Xml& setAttribute(std::string_view name, double value);
    Xml& removeAttribute(std::string_view name);
    /// Adds an empty element as the last child and returns it.
    Xml appendChild(std::string_view name);
    /// Adds a deep copy of `source` as the last child and returns the copy.
    Xml appendCopy(const Xml& source);
    /// Handles on the removed element stay usable.
    void removeChild(const Xml& child);

    /// A deep copy, as the root of a new document.
    Xml copy() const;

    /// The element as markup, on one line or indented.
    std::string toString(bool indented = false) const;

private:
    Xml(std::shared_ptr<pugi::xml_document> document, const pugi::xml_node& node);
    pugi::xml_node node() const;

    std::shared_ptr<pugi::xml_document> _document;
    pugi::xml_node_struct* _node = nullptr;
};

} // namespace platform
