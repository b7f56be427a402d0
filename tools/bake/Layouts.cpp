/*
 * Checks the layouts of a file, writes out their default values and merges them into one tree.
 * Layouts::add handles one <uiBuilder> at a time, and complete and completeChildren call each
 * other down through the nested items. Once an item is through, its common attributes are all
 * present and its numbers are in one format.
 */
#include "tools/bake/Layouts.h"

#include "tools/bake/Findings.h"
#include "tools/bake/Words.h"

#include <algorithm>
#include <span>

namespace bake {

namespace {

struct Field {
    std::string_view name;
    const char* fallback; // null when the attribute must be written
    bool isNumber;
};

constexpr Field COMMON_FIELDS[] = {{"name", "", false},   {"texture", "", false}, {"x", "0", true},
                                   {"y", "0", true},      {"alpha", "1", true},   {"scaleX", "1", true},
                                   {"scaleY", "1", true}, {"rotation", "0", true}};
constexpr Field TEXT_FIELDS[] = {{"font", "Groboldov", false}, {"color", "16777215", true}, {"bold", "false", false},
                                 {"align", "center", false},   {"size", nullptr, true},     {"width", nullptr, true},
                                 {"height", nullptr, true}};

void fill(Element& item, std::span<const Field> fields) {
    for (const Field& field : fields) {
        // An attribute with a null fallback goes through require, so a TextField without a size
        // fails here, while a missing x becomes "0".
        item.set(field.name, field.fallback ? item.get(field.name, field.fallback) : item.require(field.name));
        if (field.isNumber)
            item.set(field.name, formatNumber(item.number(field.name)));
    }
}

void completeChildren(Element& parent);

void complete(Element& item) {
    const std::string type = item.require("type");
    if (type != "Image" && type != "TextField" && type != "Sprite" && type != "QuadBatch")
        item.fail("\"" + type + "\" is not a type of item");
    if (type == "Image")
        item.require("texture");
    // Must come before fill, which demands a plain number as the colour of a TextField. A value
    // that parseColor does not take is left as written.
    if (const auto color = parseColor(item.get("color")))
        item.set("color", std::to_string(*color));
    fill(item, COMMON_FIELDS);
    if (type == "TextField")
        fill(item, TEXT_FIELDS);
    if ((type == "Image" || type == "TextField") && !item.children.empty())
        item.fail("only a Sprite or a QuadBatch holds items");
    completeChildren(item);
}

void completeChildren(Element& parent) {
    for (Element& child : parent.children) {
        if (child.name != "item")
            child.fail("only <item> may stand here");
        // Items in a QuadBatch need no type of their own. It is set before complete, which
        // requires one, and replaces any that was written.
        if (parent.get("type") == "QuadBatch")
            child.set("type", "Image");
        complete(child);
    }
}

} // namespace

void Layouts::add(const Element& file, Findings& findings) {
    // Works on a copy, since completing changes the entry and the file is const. A fault ends this
    // file, but layouts merged before it stay.
    for (Element entry : file.children) {
        if (entry.name != "uiBuilder")
            entry.fail("only <uiBuilder> may stand here");
        const std::string name = entry.require("name");
        completeChildren(entry);
        // The search comes after completion, so faults in a repeated layout are reported too. The
        // first layout of a name is kept.
        const auto twin = std::ranges::find(_merged.children, name, [](const Element& e) { return e.get("name"); });
        if (twin != _merged.children.end())
            findings.warn(entry.place(), "the layout \"" + name + "\" is already at " + twin->place().toString());
        else
            _merged.children.push_back(std::move(entry));
    }
}

} // namespace bake
