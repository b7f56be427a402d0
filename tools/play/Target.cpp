/*
 * Parses what a script points at and finds it among the live nodes. The constructor settles the
 * form once, as a spot on screen or as a path of segments with an optional spot inside the match;
 * every query then searches again, so the answers follow the scene. Each segment is looked for
 * within the matches of the one before. The same search, run with unseen nodes let in, explains
 * why a target is not in sight.
 */
#include "tools/play/Target.h"

#include "platform/data/Strings.h"
#include "platform/display/Display.h"
#include "platform/display/TouchRouter.h"
#include "tools/play/Pattern.h"
#include "tools/play/Scene.h"
#include "tools/play/Script.h"
#include "tools/play/Tree.h"

#include <fmt/format.h>

#include <algorithm>

namespace play {

using namespace platform;

namespace {

/// Fainter than this, a text is not shown.
constexpr double FAINTEST_TEXT = 0.05;
/// Where a finger is tried along each side of a target, as fractions of it.
constexpr double TRIES[] = {0.5, 0.3, 0.7, 0.1, 0.9};

// A plain number is taken as it is, and a percentage as a share of `whole`: "50%" of 960 is 480.
std::optional<double> parseCoordinate(std::string_view text, double whole) {
    if (!text.ends_with('%')) {
        return parseNumber(text);
    }
    const auto percent = parseNumber(text.substr(0, text.size() - 1));
    return percent ? std::optional(*percent / 100 * whole) : std::nullopt;
}

// Needs exactly two numbers. "480" alone has one part, which front() and back() both return, so
// the size check is what refuses it.
std::optional<Point> parsePoint(std::string_view text, const Rect& whole) {
    const auto parts = split(text, ",");
    const auto x = parseCoordinate(parts.front(), whole.width);
    const auto y = parseCoordinate(parts.back(), whole.height);
    return parts.size() == 2 && x && y ? std::optional(Point{*x, *y}) : std::nullopt;
}

Point spotIn(const Rect& bounds, Point fractions) {
    return {bounds.x + bounds.width * fractions.x, bounds.y + bounds.height * fractions.y};
}

/// Several texts drawn into one picture are its lines, so a line counts as a text too.
bool spells(const std::string& pattern, const std::string& text) {
    // The text as a whole is tried first and then line by line, so the pattern "Now" fits
    // "Play\nNow" through its second line.
    const auto isSpelt = [&](const std::string& each) { return matches(pattern, onOneLine(each)); };
    return isSpelt(text) || std::ranges::any_of(split(text, "\n"), isSpelt);
}

// Climbs as long as the flag holds and returns the first node without it, which may be `node`
// itself. Null means that the flag holds all the way up.
const Node* firstAbove(const Node* node, bool (Node::*flag)() const) {
    while (node && (node->*flag)()) {
        node = node->parent();
    }
    return node;
}

/// Whether a touch that goes to `hit` is one on the match. It also is when a clear touch area beside the match takes
/// it, or when a text lets it through to the picture that it is written on.
bool reaches(const Match& match, const Node* hit) {
    const Container* parent = match.node->parent();
    if (!hit || !parent || hit == parent || !isWithin(*hit, *parent)) {
        return false;
    }
    // Finds the child of the parent that holds the hit. There must be one, since the hit lies
    // within the parent and is not the parent itself.
    const auto branch =
        std::ranges::find_if(parent->children(), [hit](const auto& child) { return isWithin(*hit, *child); });
    // A lower child index lies beneath. With a picture at index 0 and a label at 1, a touch on the
    // picture counts for the label, because that match has a text. A sibling above the match
    // counts only when it is wholly transparent.
    const bool isBeneath = parent->childIndex(*branch) < parent->childIndex(match.node);
    return *branch == match.node || (isBeneath ? !match.text.empty() : opacityOf(*hit) == 0);
}

} // namespace

std::optional<Point> touchPointOf(const Match& match) {
    // The tries are spread over the part in sight, so a half clipped target is not touched where
    // it is cut off. The middle comes first, then the rest of that row: for an area from 200 to
    // 300 the x values are 250, 230, 270, 210 and 290.
    const Rect area = partInSight(*match.node, match.bounds);
    for (const double y : TRIES) {
        for (const double x : TRIES) {
            if (const Point spot = spotIn(area, {x, y}); reaches(match, TouchRouter::targetAt(spot))) {
                return spot;
            }
        }
    }
    return std::nullopt;
}

// The spot is parsed from the member, as the parameter has been moved from by then; this needs
// `_source` to stay declared before `_spotOnScreen`.
Target::Target(std::string source) : _source(std::move(source)), _spotOnScreen(parsePoint(_source, screenRect())) {
    if (_spotOnScreen) {
        return;
    }
    // The @ is split off before the dots, or the dot in "0.2,0.8" would cut the path. Either sign
    // is plain text inside quotes.
    const auto halves = splitOutsideQuotes(_source, "@");
    if (halves.size() > 1 && !(_spotInBounds = parsePoint(halves.back(), {0, 0, 1, 1}))) {
        throw StepFailure(fmt::format("{}: after the @ come two fractions, such as 0.5,0.2", _source));
    }
    for (const std::string& word : splitOutsideQuotes(halves.empty() ? "" : halves.front(), ".")) {
        _path.push_back(parseSegment(word));
    }
    if (_path.empty()) {
        throw StepFailure(fmt::format("'{}' is no target", _source));
    }
}

Target::Segment Target::parseSegment(std::string_view word) {
    Segment segment;
    // For "UICard[2]" the bracket is at 6 and the size is 9, so one character is read from 7. A
    // bracket inside quotes is no index, because that word ends with a quote.
    if (const auto bracket = word.rfind('['); word.ends_with(']') && bracket != std::string_view::npos) {
        const auto index = parseNumber(word.substr(bracket + 1, word.size() - bracket - 2));
        if (!index || *index < 0) {
            throw StepFailure(fmt::format("{}: an index is a number from 0", word));
        }
        segment.index = truncateToInt(*index);
        word = word.substr(0, bracket);
    }
    // Has to come after the index is cut off and before the quotes are removed, as the quote is
    // the only mark of a text.
    segment.isText = word.starts_with('"');
    segment.pattern = onOneLine(unquoted(word));
    return segment;
}

void Target::collect(Node& node, const Segment& segment, bool unseenToo, std::vector<Match>& found) {
    if (!node.visible() && !unseenToo) {
        return;
    }
    const auto add = [&](const Rect& bounds, std::string text = {}) {
        // The limit on faintness holds for texts only. A match by name or picture has no text and
        // passes even when it is transparent, so clear touch areas can be found.
        if (unseenToo || (!partInSight(node, bounds).isEmpty() && (text.empty() || opacityOf(node) >= FAINTEST_TEXT))) {
            found.push_back({refOf(&node), bounds, std::move(text)});
        }
    };
    if (segment.isText) {
        for (const Caption& text : textsOf(node)) {
            if (spells(segment.pattern, text.text)) {
                add(text.bounds, text.text);
            }
        }
    } else if (matches(segment.pattern, node.name()) || segment.pattern == classNameOf(node)) {
        add(node.stageBounds());
    } else {
        // Pictures are tried only when neither name nor class fits, so a node does not match by
        // both. One node can still give several matches here, one for each fitting picture.
        for (const Caption& picture : picturesOf(node)) {
            if (matches(segment.pattern, picture.text)) {
                add(picture.bounds);
            }
        }
    }
    // The children of a match are searched too, so matches can lie inside each other, the outer
    // one first.
    for (const auto& child : childrenOf(node)) {
        collect(*child, segment, unseenToo, found);
    }
}

std::vector<Match> Target::search(bool unseenToo) const {
    if (_spotOnScreen) {
        Node* hit = TouchRouter::targetAt(*_spotOnScreen);
        return hit && hit->parent() ? std::vector<Match>{{refOf(hit), hit->stageBounds(), {}}} : std::vector<Match>{};
    }
    std::vector<Node*> scopes = roots();
    std::vector<Match> found;
    for (const Segment& segment : _path) {
        found.clear();
        for (Node* scope : scopes) {
            collect(*scope, segment, unseenToo, found);
        }
        // The index counts over the matches of all scopes together. One that is too high leaves
        // nothing, and the later segments then find nothing either.
        if (segment.index) {
            found = *segment.index < found.size() ? std::vector{found[*segment.index]} : std::vector<Match>{};
        }
        scopes.clear();
        for (const Match& match : found) {
            // A scope inside the previous one is dropped, or its nodes would be found twice.
            // Looking at the last scope is enough, because tree order puts descendants right
            // behind their ancestor.
            if (scopes.empty() || !isWithin(*match.node, *scopes.back())) {
                scopes.push_back(match.node.get());
            }
        }
    }
    return found;
}

std::optional<Point> Target::center() const {
    if (_spotOnScreen) {
        return _spotOnScreen;
    }
    const auto found = find();
    if (found.empty()) {
        return std::nullopt;
    }
    const Match& first = found.front();
    // Fractions after an @ refer to the full bounds, clipped or not. Without them the middle of
    // the part in sight is used: a bar 200 wide with its right half clipped gives 50, not 100.
    return _spotInBounds ? spotIn(first.bounds, *_spotInBounds) : partInSight(*first.node, first.bounds).center();
}

std::optional<Point> Target::touchPoint() const {
    // A spot that the script names is returned without a test of what a touch would hit there.
    if (_spotOnScreen || _spotInBounds) {
        return center();
    }
    // All matches are tried in turn, so a covered first one gives way to the next that a touch can
    // reach.
    for (const Match& match : find()) {
        if (const auto spot = touchPointOf(match)) {
            return spot;
        }
    }
    return std::nullopt;
}

std::string Target::whyUnseen() const {
    const auto unseen = search(true);
    if (unseen.empty()) {
        return fmt::format("nothing matches {}\n  texts in sight: {}", _source, textsInSight());
    }
    const Match& match = unseen.back();
    // Hidden ancestors come first, since they keep a node out of sight wherever it lies. What is
    // neither hidden nor out of place is put down to the limit on faintness.
    if (const Node* hidden = firstAbove(match.node.get(), &Node::visible)) {
        return fmt::format("{} is there, but {} is hidden", _source, pathOf(*hidden));
    }
    const bool isInPlace = !partInSight(*match.node, match.bounds).isEmpty();
    return fmt::format("{} is there ({} at {}), but {}", _source, pathOf(*match.node), toText(match.bounds),
                       isInPlace                ? "transparent"
                       : match.bounds.isEmpty() ? "empty"
                                                : "off the screen or clipped");
}

std::string Target::whyUnreachable() const {
    const auto found = find();
    if (found.empty()) {
        return whyUnseen();
    }
    const Match& match = found.back();
    const Node* hit = TouchRouter::targetAt(partInSight(*match.node, match.bounds).center());
    // For a text the check starts at its parent, since a touch may pass through the text to what
    // lies beneath.
    const Node* locked = firstAbove(match.text.empty() ? match.node.get() : match.node->parent(), &Node::touchable);
    if (locked) {
        return fmt::format("{} is in sight, but {} is untouchable", _source, pathOf(*locked));
    }
    if (!hit || !hit->parent()) {
        return fmt::format("{} is in sight ({}), but nothing there takes a touch", _source, pathOf(*match.node));
    }
    return fmt::format("{} ({}) is covered by {} at {}", _source, pathOf(*match.node), pathOf(*hit),
                       toText(hit->stageBounds()));
}

} // namespace play
