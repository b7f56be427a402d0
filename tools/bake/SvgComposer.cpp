/*
 * Copies a picture's element tree into a new one that stands alone, and gives it as text. One walk
 * goes down from the root with the variables in force at each element, working out classes, calls
 * and animations as it copies. A reference starts the same walk on the part it names, so parts may
 * refer to further parts. What a use element names is put in its place; other references point to
 * copies that gather in one list, which joins the root at the end.
 */
#include "tools/bake/SvgComposer.h"

#include "tools/bake/SvgLibrary.h"
#include "tools/bake/Words.h"

#include <algorithm>
#include <set>

namespace bake {

namespace {

// Counts parts entered through references and not yet finished, not the plain depth of elements:
// the 41st inside the others is taken for a circle.
constexpr int MAX_NESTING = 40;

// These draw nothing where they stand; they are copied when something refers to them.
const std::set<std::string_view> UNDRAWN = {"defs",     "style", "symbol", "linearGradient", "radialGradient",
                                            "pattern",  "mask",  "filter", "clipPath",       "marker",
                                            "metadata", "title", "desc"};

bool isVariable(const std::string& name) {
    return name.starts_with("--");
}

// The new transform goes last, so it acts inside those already there.
void appendTransform(Element& element, const std::string& transform) {
    element.set("transform", std::string(trimmed(element.get("transform") + " " + transform)));
}

class Composer {
public:
    Composer(const SvgLibrary& own, const SvgLibrary& shared, double time) : _own(own), _shared(shared), _time(time) {}

    std::string compose(const Element& picture) {
        Variables variables;
        // The picture's own defaults come second, so they replace shared ones of the same name and
        // may refer to them.
        assign(_shared.defaults(), variables, picture);
        assign(_own.defaults(), variables, picture);
        Element root = expand(picture, variables);
        root.set("xmlns", "http://www.w3.org/2000/svg");
        // The definitions are complete only now, since expand() adds to them whenever it meets a
        // reference.
        root.children.push_back(std::move(_definitions));
        return root.toXml();
    }

private:
    Element expand(const Element& source, const Variables& inherited) {
        if (source.name.empty())
            return {.name = {}, .run = evaluate(source.run, inherited, source)};
        const auto style = declarationsOf(source, inherited);
        // The map is copied only for an element that sets variables. The change reaches its
        // children but not its siblings.
        std::optional<Variables> changed;
        if (std::ranges::any_of(style, isVariable, &Element::Attribute::first))
            assign(style, changed.emplace(inherited), source);
        const Variables& variables = changed ? *changed : inherited;

        Element out{.name = source.name, .file = source.file, .line = source.line};
        copyAttributes(source, style, variables, out);
        copyChildren(source, variables, out);
        if (out.name == "use")
            inlinePart(out, variables);
        else if (out.has("href"))
            out.set("href", "#" + define(out.get("href"), variables, source));
        return out;
    }

    // A class of the picture's own library hides the shared one of that name; the two are not
    // merged. The style attribute goes last because a later declaration wins over an earlier one.
    SvgLibrary::Declarations declarationsOf(const Element& source, const Variables& variables) const {
        SvgLibrary::Declarations style;
        for (const std::string& name : splitWords(evaluate(source.get("class"), variables, source))) {
            const auto* rule = _own.findClass(name) ? _own.findClass(name) : _shared.findClass(name);
            if (!rule)
                source.fail("there is no class \"" + name + "\"");
            style.insert(style.end(), rule->begin(), rule->end());
        }
        for (auto& declaration : parseDeclarations(source.get("style")))
            style.push_back(std::move(declaration));
        return style;
    }

    // Values are stored already worked out, with the variables set so far: after "--a: 1", "--b:
    // var(--a)" stores 1, and a later change of --a leaves --b alone.
    static void assign(const SvgLibrary::Declarations& style, Variables& variables, const Element& where) {
        for (const auto& [name, value] : style)
            if (isVariable(name))
                variables.insert_or_assign(name, evaluate(value, variables, where));
    }

    // Ids are dropped because one part may be copied several times; a copy that needs an id gets
    // it in define().
    void copyAttributes(const Element& source, const SvgLibrary::Declarations& style, const Variables& variables,
                        Element& out) {
        for (const auto& [name, value] : source.attributes)
            if (name != "id" && name != "class" && name != "style")
                out.set(name == "xlink:href" ? "href" : name, resolve(value, variables, source));
        std::string properties;
        for (const auto& [name, value] : style)
            if (!isVariable(name))
                properties += name + ":" + resolve(value, variables, source) + ";";
        if (!properties.empty())
            out.set("style", properties);
    }

    // Must run after copyAttributes(), so that an animated value replaces the fixed one and an
    // animated transform is added behind it.
    void copyChildren(const Element& source, const Variables& variables, Element& out) {
        for (const Element& child : source.children) {
            if (child.name == "animate")
                out.set(child.require("attributeName"), animatedValue(expand(child, variables), _time));
            else if (child.name == "animateTransform")
                appendTransform(out,
                                child.require("type") + "(" + animatedValue(expand(child, variables), _time) + ")");
            else if (!UNDRAWN.contains(child.name))
                out.children.push_back(expand(child, variables));
        }
        if (out.name == "clipPath")
            ungroup(out);
    }

    // Variables are worked out first, so one of them may hold the whole url() whose link is then
    // replaced.
    std::string resolve(const std::string& value, const Variables& variables, const Element& where) {
        return replaceCalls(evaluate(value, variables, where), "url", where,
                            [&](std::string_view link) { return "url(#" + define(link, variables, where) + ")"; });
    }

    // With x="10" and the transform rotate(5), the group gets "rotate(5) translate(10 0)": the
    // move happens inside the rotation. The part replaces whatever children were copied before.
    void inlinePart(Element& use, const Variables& variables) {
        Element part = expandPart(use.require("href"), variables, use);
        if (part.name == "symbol")
            part.name = part.has("viewBox") ? "svg" : "g";
        for (const char* side : {"width", "height"})
            if (part.name == "svg" && use.has(side))
                part.set(side, use.get(side));
        if (use.has("x") || use.has("y"))
            appendTransform(use, "translate(" + use.get("x", "0") + " " + use.get("y", "0") + ")");
        for (const char* spent : {"href", "x", "y", "width", "height"})
            use.erase(spent);
        use.name = "g";
        use.children = {std::move(part)};
    }

    // A clip path may hold shapes but no groups, which is what its <use> elements have become.
    static void ungroup(Element& parent) {
        std::vector<Element> shapes;
        for (Element& child : parent.children) {
            if (child.name != "g") {
                shapes.push_back(std::move(child));
                continue;
            }
            // Inner groups are dissolved first, so transforms pile up from the inside: a shape
            // with B in a group with A ends up with "A B".
            ungroup(child);
            for (Element& shape : child.children) {
                if (child.has("transform"))
                    shape.set("transform", child.get("transform") + " " + shape.get("transform"));
                shapes.push_back(std::move(shape));
            }
        }
        parent.children = std::move(shapes);
    }

    // Copies a gradient, mask or the like as these variables make it, and gives the id of the copy.
    std::string define(std::string_view link, const Variables& variables, const Element& where) {
        Element definition = expandPart(link, variables, where);
        // The text is taken before the id is set, so equal copies share one entry. A gradient used
        // twice with the same colours is d0 both times; with another colour it becomes a second
        // copy, d1.
        const auto [known, added] = _ids.emplace(definition.toXml(), "d" + std::to_string(_ids.size()));
        if (added) {
            definition.set("id", known->second);
            _definitions.children.push_back(std::move(definition));
        }
        return known->second;
    }

    Element expandPart(std::string_view link, const Variables& variables, const Element& where) {
        const std::string_view id = link.starts_with('#') ? link.substr(1) : std::string_view();
        // The picture's own parts are tried first, so they can stand in for shared ones with the
        // same id.
        const Element* part = _own.findPart(id) ? _own.findPart(id) : _shared.findPart(id);
        if (!part)
            where.fail("there is no part \"" + std::string(link) + "\"");
        if (++_nesting > MAX_NESTING)
            where.fail("the part \"" + std::string(link) + "\" uses itself");
        Element expanded = expand(*part, variables);
        --_nesting;
        return expanded;
    }

    const SvgLibrary& _own;
    const SvgLibrary& _shared;
    double _time;
    int _nesting = 0;
    Element _definitions{.name = "defs"};
    std::map<std::string, std::string> _ids;
};

} // namespace

std::string composeSvg(const Element& picture, const SvgLibrary& own, const SvgLibrary& shared, double time) {
    return Composer(own, shared, time).compose(picture);
}

} // namespace bake
