/*
 * Keeps loaded SVG documents and indexes them by id and by class, so that parts and rules can be
 * found without a search through the trees. Each document is stored first and then walked once;
 * the index points into the stored trees, and style sheets are split into lists of declarations on
 * the way.
 */
#include "tools/bake/SvgLibrary.h"

#include "tools/bake/Findings.h"
#include "tools/bake/Words.h"

namespace bake {

namespace {

std::string withoutComments(std::string sheet) {
    for (auto start = sheet.find("/*"); start != sheet.npos; start = sheet.find("/*", start)) {
        const auto end = sheet.find("*/", start);
        sheet.erase(start, end == sheet.npos ? end : end + 2 - start);
    }
    return sheet;
}

bool isClassSelector(const std::string& selector) {
    return selector.starts_with('.') && selector.find_first_of(" .:>#[", 1) == selector.npos;
}

} // namespace

void SvgLibrary::addFolder(const Path& folder, Findings& findings) {
    for (const Path& file : listFiles(folder, ".svg"))
        findings.attempt([&] { add(Element::load(file)); });
}

const Element& SvgLibrary::add(Element document) {
    // Index the stored element, not the argument: _parts keeps pointers into it. A list never
    // moves its elements, so these pointers and the returned reference outlast later additions.
    const Element& kept = _documents.emplace_back(std::move(document));
    index(kept);
    return kept;
}

const Element* SvgLibrary::findPart(std::string_view id) const {
    const auto found = _parts.find(id);
    return found != _parts.end() ? found->second : nullptr;
}

const SvgLibrary::Declarations* SvgLibrary::findClass(std::string_view name) const {
    const auto found = _classes.find(name);
    return found != _classes.end() ? &found->second : nullptr;
}

void SvgLibrary::index(const Element& element) {
    if (element.name == "style")
        readStyleSheet(element);
    if (element.has("id")) {
        // Ids must be unique across all documents of one library, not just within a file.
        const auto [part, added] = _parts.emplace(element.get("id"), &element);
        if (!added)
            element.fail("the id \"" + part->first + "\" is already used at " + part->second->place().toString());
    }
    for (const Element& child : element.children)
        index(child);
}

void SvgLibrary::readStyleSheet(const Element& style) {
    for (const std::string& rule : splitTrimmed(withoutComments(style.text()), '}')) {
        if (rule.empty())
            continue;
        const auto halves = splitTrimmed(rule, '{');
        for (const std::string& selector : splitTrimmed(halves.front(), ',')) {
            if (halves.size() != 2 || (selector != ":root" && !isClassSelector(selector)))
                style.fail("only :root and .class rules are understood, not \"" + selector + "\"");
            // Rules for one class add up in reading order. ".a, .b { fill: red }" appends the same
            // declaration to both a and b.
            Declarations& target = selector == ":root" ? _defaults : _classes[selector.substr(1)];
            for (auto& declaration : parseDeclarations(halves.back()))
                target.push_back(std::move(declaration));
        }
    }
}

} // namespace bake
