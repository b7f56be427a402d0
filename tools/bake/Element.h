// An element of an XML source file. Unlike the game's own XML it is a plain value that remembers where it was written
// and keeps text and elements in their order, which is what rewriting SVG and naming a faulty line take.
#pragma once

#include "tools/bake/Files.h"
#include "tools/bake/SourceError.h"

#include <memory>
#include <utility>

namespace bake {

struct Element {
    using Attribute = std::pair<std::string, std::string>;

    std::string name; // empty for a run of text
    std::vector<Attribute> attributes = {};
    std::vector<Element> children = {};
    std::string run = {};
    std::shared_ptr<const std::string> file = {};
    int line = 0;

    static Element load(const Path& file);
    static Element parse(std::string_view xml, const std::string& fileName);

    bool has(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback = {}) const;
    std::string require(std::string_view attribute) const;
    double number(std::string_view attribute) const;
    double number(std::string_view attribute, double fallback) const;
    void set(std::string_view attribute, std::string value);
    void erase(std::string_view attribute);

    // The runs of text directly inside, joined.
    std::string text() const;
    std::vector<const Element*> all(std::string_view childName) const;

    Place place() const;
    [[noreturn]] void fail(const std::string& message) const;

    std::string toXml() const;
};

} // namespace bake
