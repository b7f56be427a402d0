// The parts, classes and default variables that some SVG files offer: those of art/parts, or a picture's own.
#pragma once

#include "tools/bake/SvgValues.h"

#include <list>

namespace bake {

class Findings;

class SvgLibrary {
public:
    using Declarations = std::vector<Element::Attribute>;

    SvgLibrary() = default;
    SvgLibrary(const SvgLibrary&) = delete;
    SvgLibrary& operator=(const SvgLibrary&) = delete;

    void addFolder(const Path& folder, Findings& findings);
    const Element& add(Element document);

    const Element* findPart(std::string_view id) const;
    const Declarations* findClass(std::string_view name) const;
    const Declarations& defaults() const { return _defaults; }

private:
    void index(const Element& element);
    void readStyleSheet(const Element& style);

    std::list<Element> _documents;
    std::map<std::string, const Element*, std::less<>> _parts;
    std::map<std::string, Declarations, std::less<>> _classes;
    Declarations _defaults;
};

} // namespace bake
