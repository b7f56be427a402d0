/*
 * Writes the node tree as indented text and lists the texts in sight. `write` prints one node and
 * `writeChildren` chooses which children get a line; they call each other down the tree and append
 * to one string. Hidden children are left out, and mere wrappers give their place to their
 * children.
 */
#include "tools/play/Tree.h"

#include "platform/data/Strings.h"
#include "platform/display/Display.h"
#include "tools/play/Pattern.h"
#include "tools/play/Scene.h"
#include "tools/play/Target.h"

#include <fmt/format.h>

#include <algorithm>

namespace play {

using namespace platform;

namespace {

constexpr std::size_t LONGEST_TEXT = 70;
constexpr std::size_t MOST_PICTURES = 6;

std::string inQuotes(std::string_view text) {
    const std::string line = onOneLine(text);
    const std::string_view start = utf8Prefix(line, LONGEST_TEXT);
    // The star marks a cut and also makes the result a pattern that a script can use as it stands.
    return fmt::format("\"{}{}\"", start, start.size() < line.size() ? "*" : "");
}

void addOnce(std::vector<std::string>& list, std::string item) {
    if (std::ranges::find(list, item) == list.end()) {
        list.push_back(std::move(item));
    }
}

std::string pictureNames(const Node& node) {
    std::vector<std::string> names;
    for (const Caption& picture : picturesOf(node)) {
        addOnce(names, picture.text);
    }
    if (names.size() > MOST_PICTURES) {
        // The last place goes to the remainder: of 8 names, 5 are shown, followed by "and 3 more".
        names[MOST_PICTURES - 1] = fmt::format("and {} more", names.size() - MOST_PICTURES + 1);
        names.resize(MOST_PICTURES);
    }
    return names.empty() ? "" : fmt::format(" [{}]", join(names, " "));
}

std::string remarks(const Node& node, bool isOutOfSight) {
    return fmt::format("{}{}{}", node.touchable() ? "" : " untouchable",
                       node.alpha() < 1 ? fmt::format(" alpha={:.2g}", node.alpha()) : "",
                       isOutOfSight ? " out-of-sight" : "");
}

/// A nameless sprite around one node, or none, says nothing that its child does not.
bool isMereWrapper(const Node& node) {
    // An untouchable or see-through sprite keeps its line, because its remarks explain how its
    // children behave.
    return node.name().empty() && classNameOf(node) == "Sprite" && node.touchable() && node.alpha() == 1 &&
           std::ranges::count_if(childrenOf(node), [](const auto& child) { return child->visible(); }) <= 1;
}

void write(std::string& out, Node& node, std::size_t depth);

void writeChildren(std::string& out, const Node& node, std::size_t depth) {
    for (const auto& child : childrenOf(node)) {
        if (child->visible()) {
            // A wrapper's children are written at the wrapper's own depth, so the indent shows no
            // gap.
            isMereWrapper(*child) ? writeChildren(out, *child, depth) : write(out, *child, depth);
        }
    }
}

void writeTexts(std::string& out, Node& node, const std::string& indent) {
    const auto texts = textsOf(node);
    // A single text goes on the node's line without bounds of its own, in sight or not. Several
    // get a line each with their bounds, and those out of sight are left out.
    if (texts.size() == 1) {
        out += " " + inQuotes(texts.front().text);
        return;
    }
    for (const Caption& text : texts) {
        if (!partInSight(node, text.bounds).isEmpty()) {
            out += fmt::format("\n{}  {} {}", indent, inQuotes(text.text), toText(text.bounds));
        }
    }
}

void write(std::string& out, Node& node, std::size_t depth) {
    const std::string indent(2 * depth, ' ');
    const Rect bounds = node.stageBounds();
    // A node with empty bounds is not called out of sight, so its children are still written.
    // Below a node that is, the tree is cut off.
    const bool isOutOfSight = !bounds.isEmpty() && partInSight(node, bounds).isEmpty();
    out += fmt::format("{}{}{}{} {}{}{}", indent, node.name(), node.name().empty() ? "" : ":", classNameOf(node),
                       toText(bounds), remarks(node, isOutOfSight), pictureNames(node));
    writeTexts(out, node, indent);
    out += '\n';
    if (!isOutOfSight) {
        writeChildren(out, node, depth + 1);
    }
}

} // namespace

std::string treeOf(Node& node) {
    std::string out;
    write(out, node, 0);
    return out;
}

std::string wholeTree() {
    std::string out =
        fmt::format("stage{}{}\n", remarks(Display::stage(), false), Display::running() ? "" : " stopped");
    writeChildren(out, Display::stage(), 1);
    out += "overlay\n";
    writeChildren(out, Display::overlay(), 1);
    return out;
}

std::string textsInSight() {
    std::vector<std::string> texts;
    // The quoted star matches any text, and the search leaves out the hidden, clipped and faint
    // ones. Repeats are dropped after shortening, so long texts with the same beginning are listed
    // once.
    for (const Match& match : Target("\"*\"").find()) {
        addOnce(texts, inQuotes(match.text));
    }
    return texts.empty() ? "none" : join(texts, " ");
}

} // namespace play
