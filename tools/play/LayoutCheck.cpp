#include "tools/play/LayoutCheck.h"

#include "tools/play/Pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace play {

using namespace platform;

namespace {

/// Where popups and toasts are drawn, over every screen.
constexpr std::string_view POPUP_LAYER = "root._popupContainer.";

/// The stage that the game's layouts are drawn for.
constexpr double DESIGN_WIDTH = 960;
constexpr double DESIGN_HEIGHT = 640;
/// Between samples of a ground's view, in design pixels.
constexpr double GROUND_STEP = 4;
/// The nodes that hold a ground's picture as it scrolls or zooms, and nothing more: any other is a panel or a card
/// that the view's page holds.
const std::vector<std::string> PLAIN_HOLDERS = {"Sprite", "Container"};

/// The walls drawn around a popup's panel, by its picture: its width as drawn for the large stage, and how far in from
/// each edge the wall ends, in the same units. Letters stay inside.
struct Framed {
    std::string_view picture;
    double width;
};
constexpr double FRAME_WALL = 40;
/// Only the panels whose title has no plank of its own: the others hold theirs across the wall.
const std::vector<Framed> FRAMED = {{"panelSmall", 520}, {"panelMedium", 680}, {"panelLarge", 860}};
/// The plank that popups lay their titles on, when it is a picture of its own.
constexpr std::string_view TITLE_PLANK = "titlePlank";

/// A case that the screen's own design fixes, and so no fault: the rule, the node's path and its text, and for a text
/// covered or cut by the picture that holds it, that picture (its path or its name), as patterns.
struct Allowed {
    std::string_view rule;
    std::string_view path;
    std::string_view text;
    std::string_view by = "*";
};

const std::vector<Allowed> ALLOWED = {
    // An opened booster sets its cards a quarter of the stage apart, the current one in the middle: the next ones
    // stand at the screen's edge, half out of it and under the arrow that brings them in.
    {"clipped", "*.boosterRow.*", "*"},
    {"covered", "*.boosterRow.*", "*"},
    {"edge", "*", "", "*.boosterRow.*"},
    // The rays that turn behind a card that is won reach past the screen's edges, as light would.
    {"edge", "*", "", "rayonCard"},
    // A duel's attack plays over the board: the attacker's element bursts over the cards that it meets, and the
    // banner with its rat and its name crosses the screen, for a second; the cards' values come back as it ends.
    {"covered", "*.GameScreen.*", "*", "*.UIBoard.FrameClip"},
    {"covered", "*.GameScreen.*", "*", "*.ratAttack*"},
    {"overlap", "*.GameScreen.*", "*", "*.ratAttack*"},
    // The laboratory's lesson: the grid narrows to leave the host the room of his figure on his side, but his bubble
    // and the arrow under the card that a step asks for find no room beside it. They cover the other cards of the
    // grid; what the step asks for (the copy of its card, its tab, its button) stays judged by the guide rule.
    {"covered", "*.LaboScreen.ScrollContainer.*", "*", "*.FTUView.UIBubble.*"},
    {"covered", "*.FTUView.ScrollContainer.*", "*", "*.FTUView.UIBubble.*"},
    {"overlap", "*.LaboScreen.ScrollContainer.*", "*", "*.FTUView.UIBubble.*"},
    {"overlap", "*.FTUView.ScrollContainer.*", "*", "*.FTUView.UIBubble.*"},
    {"covered", "*.LaboScreen.ScrollContainer.*", "*", "*.FTUView.UIAnimArrow.*"},
    {"covered", "*.FTUView.ScrollContainer.*", "*", "*.FTUView.UIAnimArrow.*"},
    // It marks a card by a copy of it lifted over the card itself, a little raised.
    {"covered", "*.LaboScreen.ScrollContainer.*", "*", "*.FTUView.cardCopy.*"},
    {"covered", "*.FTUView.ScrollContainer.*", "*", "*.FTUView.cardCopy.*"},
    {"overlap", "*.LaboScreen.ScrollContainer.*", "*", "*.FTUView.cardCopy.*"},
    {"overlap", "*.FTUView.ScrollContainer.*", "*", "*.FTUView.cardCopy.*"},
    // It lifts the whole grid, so that its cards answer touches: its cards leave the host his column, but the grid's
    // box still spans the stage under him, and under the bubble.
    {"guide", "*.FTUView.ScrollContainer", ""},
    // The host's box reaches above his hair by its transparent margin, to the lifted tab's bottom edge.
    {"guide", "*.FTUView.Sprite", "", "*.FTUView.zuvo"},
    // The five starter rats are dealt large over the middle of the map, where its first point and the zone's name
    // stand: they are what the step shows.
    {"covered", "*.MapScreen.*", "*", "*.FTUView.GiveCards.*"},
    {"overlap", "*.MapScreen.*", "*", "*.FTUView.GiveCards.*"},
    // The lesson's name panel stands over the shaded map, as a popup would.
    {"covered", "*.MapScreen.*", "*", "backEndScreen"},
    {"covered", "*.MapScreen.*", "*", "backgroundForm"},
    {"covered", "*.MapScreen.*", "*", "connectHeader"},
    {"covered", "*.MapScreen.*", "*", "nicknamePanel"},
    // While it stands, the host's bubble beside it finds room only low on the screen, over the shaded zone's plaque.
    {"covered", "*.MapScreen.mapName", "*", "*.FTUView.UIBubble.*"},
    {"overlap", "*.MapScreen.*", "*", "*.FTUView.UIChangePseudo.*"},
    // The starter rats are dealt at a fixed spot left of the middle, with fixed tilts; the box of the third one's
    // tilted corner meets the box of the host beside them, not his figure.
    {"guide", "*.FTUView.GiveCards", "", "*.FTUView.zuvo"},
    // The turn's banner floats over the board on a glow of its own, wider than the board, for a second.
    {"clipped", "*.turnBanner.*", "*", "*.UIBoard.*"},
    {"covered", "*.GameScreen.*", "*", "*.turnBanner.*"},
    // A rat held in the hand grows under the finger, over its neighbours and the bonus bag, until it is dropped.
    {"covered", "*.GameScreen.ownHand.*", "*", "*.ownHand.card*"},
    // So does the puff of smoke of a card that changes sides.
    {"covered", "*.GameScreen.UIBoard.*", "*", "*.SmokeRevert*"},
    // A duel bonus on a card shows as an overlay the size of the whole card, laid over its values; its art is a frame
    // with props in the corners, clear of the four values.
    {"covered", "*.card.QuadBatch", "*", "injected"},
    {"covered", "*.card.QuadBatch", "*", "locked"},
    {"covered", "*.card.QuadBatch", "*", "trapped"},
    // The board's design stands the bonus bag on the screen's bottom-left corner and the boss's goal on a tab at the
    // bottom right that slides open, with both hands in the margins beside the board, a little below the middle of the
    // room under the header. A hand's column of five cards fills that room's height, so at 3:2 and wider the bag lies
    // over the corner of the player's last rat and the closed tab over the opponent's.
    {"covered", "*.GameScreen.ownHand.card*", "*", "*.Bag.closedBag"},
    {"covered", "*.GameScreen.ownHand.card*", "*", "*.Bag.openedBag"},
    {"covered", "*.GameScreen.opponentHand.card*", "*", "*.UIBoardGoal.*"},
    // The bag in the board's bottom-left corner answers a tap that cannot open it with a pop beside it for a moment:
    // the hand's column fills the screen's left side above the bag, so the pop lies over its last rats.
    {"covered", "*.GameScreen.ownHand.*", "*", "*.Bag.Image"},
    {"overlap", "*.GameScreen.ownHand.*", "*", "*.Bag.Image"},
};

class Checker {
public:
    explicit Checker(const SeenLayout& seen)
        : _seen(seen), _scale(std::min(seen.screen.width / DESIGN_WIDTH, seen.screen.height / DESIGN_HEIGHT)) {}

    std::vector<std::string> run() {
        measureSiblings();
        for (std::size_t index = 0; index < _seen.drawn.size(); ++index) {
            const Drawn& text = _seen.drawn[index];
            if (text.text.empty()) {
                continue;
            }
            if (!text.ground.empty()) {
                checkHidden(text, index);
            }
            checkCut(text, index);
            checkSize(text);
            checkShrunk(text);
            checkCramped(text, index);
            checkTitle(text, index);
            checkCovered(text, index);
        }
        for (std::size_t index = 0; index < _seen.drawn.size(); ++index) {
            if (_seen.drawn[index].isFace) {
                checkFace(_seen.drawn[index], index);
            }
        }
        for (const Floating& floating : _seen.floating) {
            checkEdges(floating);
        }
        for (const Ground& ground : _seen.grounds) {
            checkGround(ground);
        }
        if (_seen.guide) {
            checkGuide(*_seen.guide);
        }
        std::vector<std::string> once;
        for (std::string& fault : _faults) {
            if (std::ranges::find(once, fault) == once.end()) {
                once.push_back(std::move(fault));
            }
        }
        return once;
    }

private:
    static std::string named(const Drawn& drawn) {
        const std::string what = drawn.text.empty() ? fmt::format("[{}]", drawn.picture) : quoted(drawn.text);
        return fmt::format("{} {} at {}", drawn.path, what, rectText(drawn.bounds));
    }

    static std::string quoted(const std::string& text) {
        std::string line = text;
        std::ranges::replace(line, '\n', ' ');
        return '"' + line + '"';
    }

    static std::string rectText(const Rect& bounds) {
        return fmt::format("{},{} {}x{}", std::lround(bounds.x), std::lround(bounds.y), std::lround(bounds.width),
                           std::lround(bounds.height));
    }

    static bool isAllowed(std::string_view rule, const Drawn& drawn, const Drawn* by) {
        return std::ranges::any_of(ALLOWED, [&](const Allowed& allowed) {
            return allowed.rule == rule && matches(allowed.path, drawn.path) && matches(allowed.text, drawn.text) &&
                   (allowed.by == "*" || (by && (matches(allowed.by, by->path) || matches(allowed.by, by->picture))));
        });
    }

    void fault(std::string_view rule, const Drawn& drawn, const std::string& why, const Drawn* by = nullptr) {
        if (!isAllowed(rule, drawn, by)) {
            _faults.push_back(fmt::format("{}: {} {}", rule, named(drawn), why));
        }
    }

    /// How far the ink reaches out of a box, on its worst side.
    static double overreach(const Rect& ink, const Rect& box) {
        return std::max({box.x - ink.x, ink.right() - box.right(), box.y - ink.y, ink.bottom() - box.bottom()});
    }

    static bool shares(const Rect& one, const Rect& other, double slack) {
        const Rect common = one.intersection(other);
        return common.width > slack && common.height > slack;
    }

    /// The picture drawn last before the text under the middle of its letters, if it is large enough to be what the
    /// text is written on, with the pieces of the same node that join it: a panel drawn in slices is one panel.
    std::optional<Drawn> holderOf(std::size_t index) const {
        const Drawn& text = _seen.drawn[index];
        const Point middle = text.bounds.center();
        for (std::size_t before = index; before-- > 0;) {
            const Drawn& picture = _seen.drawn[before];
            if (picture.text.empty() && picture.isSolid && !isOwnPicture(picture, text) &&
                picture.bounds.contains(middle)) {
                Drawn whole = joined(picture, index);
                const Rect inside = whole.bounds.intersection(text.bounds);
                const double area = text.bounds.width * text.bounds.height;
                const bool holds = whole.bounds.width * whole.bounds.height >= HOLDER_SHARE * area &&
                                   inside.width * inside.height >= HELD_SHARE * area;
                return holds ? std::optional(whole) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    /// The picture that the words are drawn into: it is their field, not what they are written on.
    static bool isOwnPicture(const Drawn& picture, const Drawn& text) {
        return picture.path == text.path && text.field && picture.bounds == text.field->intersection(picture.bounds);
    }

    /// Among what is drawn before `end`.
    Drawn joined(const Drawn& piece, std::size_t end) const {
        Drawn whole = piece;
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t other = 0; other < end; ++other) {
                const Drawn& next = _seen.drawn[other];
                const Rect united = whole.bounds.united(next.bounds);
                if (next.path == piece.path && next.text.empty() && united != whole.bounds &&
                    next.bounds.intersects(whole.bounds.inflated(1))) {
                    whole.bounds = united;
                    grew = true;
                }
            }
        }
        return whole;
    }

    void checkCut(const Drawn& text, std::size_t index) {
        const double slack = CLIP_SLACK * _scale;
        if (text.field && overreach(text.bounds, *text.field) > slack) {
            fault("clipped", text, "reaches past its own box " + rectText(*text.field));
        } else if (overreach(text.bounds, _seen.screen) > slack) {
            fault("clipped", text, "reaches past the screen");
        } else if (const std::optional<Drawn> holder = holderOf(index);
                   holder && holder->bounds.width < _seen.screen.width &&
                   overreach(text.bounds, holder->bounds.inflated(-HOLDER_BORDER * _scale)) > 0) {
            fault("clipped", text, "reaches past the edge of " + named(*holder), &*holder);
        }
    }

    void checkSize(const Drawn& text) {
        if (text.size > 0 && text.size < SMALLEST_TEXT * _scale) {
            fault("tiny", text, fmt::format("is drawn at {:.1f} px, under {:.1f}", text.size, SMALLEST_TEXT * _scale));
        }
    }

    /// The middle size of each role's texts.
    void measureSiblings() {
        std::map<std::string, std::vector<double>> sizes;
        for (const Drawn& text : _seen.drawn) {
            if (!text.text.empty() && text.size > 0 && !text.role.empty()) {
                sizes[text.role].push_back(text.size);
            }
        }
        for (auto& [key, set] : sizes) {
            if (set.size() >= 2) {
                const auto middle = set.begin() + static_cast<std::ptrdiff_t>(set.size() / 2);
                std::ranges::nth_element(set, middle);
                _siblingSize[key] = *middle;
            }
        }
    }

    void checkShrunk(const Drawn& text) {
        const auto siblings = _siblingSize.find(text.role);
        if (text.size > 0 && siblings != _siblingSize.end() && text.size < SHRUNK_SHARE * siblings->second) {
            fault("shrunk", text,
                  fmt::format("is drawn at {:.1f} px, its siblings at {:.1f}", text.size, siblings->second));
        }
    }

    static std::size_t wordsOf(const std::string& text) {
        std::size_t words = 0;
        bool inWord = false;
        for (const char letter : text) {
            const bool isSpace = letter == ' ' || letter == '\n' || letter == '\t';
            words += !isSpace && !inWord ? 1 : 0;
            inWord = !isSpace;
        }
        return words;
    }

    /// Narrow lines where what the text sits in leaves room to set them wider, or a box much taller than its text.
    void checkCramped(const Drawn& text, std::size_t index) {
        const double words = static_cast<double>(wordsOf(text.text));
        if (text.lines >= CRAMPED_LINES && words <= CRAMPED_WORDS * text.lines) {
            const std::optional<double> room = roomOf(text, index);
            if (room && *room >= CRAMPED_ROOM * text.bounds.width) {
                fault("cramped", text,
                      fmt::format("sets {} words in {} lines {:.0f} px wide, where it has room for {:.0f}", words,
                                  text.lines, text.bounds.width, *room));
            }
        }
        if (text.fittedBox && text.fittedBox->height > TALL_SHARE * text.bounds.height + TALL_MARGINS * _scale) {
            fault("cramped", text,
                  fmt::format("stands in a box {} that sizes itself to it and is {:.0f} px tall",
                              rectText(*text.fittedBox), text.fittedBox->height));
        }
    }

    /// The width that a text may take. A box that grows with its text (a bubble) is no bound: the screen is. Any other
    /// text sits in the picture that holds it, inside its outline.
    std::optional<double> roomOf(const Drawn& text, std::size_t index) const {
        if (text.fittedBox) {
            return _seen.screen.width - 2 * EDGE_ROOM * _scale;
        }
        const std::optional<Drawn> holder = holderOf(index);
        if (!holder) {
            return std::nullopt;
        }
        return holder->bounds.width - 2 * HOLDER_BORDER * _scale;
    }

    /// A title whose letters reach its plank's nails, or cross the wall of the panel that it is written on.
    void checkTitle(const Drawn& text, std::size_t index) {
        if (!text.isTitle) {
            return;
        }
        const std::optional<Drawn> holder = holderOf(index);
        if (const std::optional<Rect> plank = plankOf(text, holder); plank && text.lines <= 1) {
            const double nails = TITLE_NAILS * plank->width;
            if (text.bounds.x < plank->x + nails && text.bounds.right() > plank->right() - nails) {
                fault("title", text, fmt::format("reaches the nails at both ends of its plank {}", rectText(*plank)));
            }
        }
        const auto framed = holder ? std::ranges::find(FRAMED, holder->picture, &Framed::picture) : FRAMED.end();
        if (framed != FRAMED.end()) {
            const Rect inside = holder->bounds.inflated(-FRAME_WALL * holder->bounds.width / framed->width);
            if (overreach(text.bounds, inside) > CLIP_SLACK * _scale) {
                fault("title", text, "crosses the wall of " + named(*holder), &*holder);
            }
        }
    }

    /// A plank of its own, or else the field laid over the plank at the top of the panel under it. A field nearly as
    /// wide as the picture under it is a button's or a bubble's, whose ends hold no nails, one further down stands on
    /// the panel's wall, and a plain panel has no plank.
    static std::optional<Rect> plankOf(const Drawn& text, const std::optional<Drawn>& holder) {
        if (holder && holder->picture == TITLE_PLANK) {
            return holder->bounds;
        }
        const bool isPlain = holder && std::ranges::find(FRAMED, holder->picture, &Framed::picture) != FRAMED.end();
        if (holder && !isPlain && text.field && holder->bounds.width >= PLANK_SHARE * text.field->width &&
            text.field->y - holder->bounds.y <= PLANK_BAND * holder->bounds.height) {
            return text.field;
        }
        return std::nullopt;
    }

    /// A card's face under a picture that stays put over it. The cards of a hand overlap each other, and the tutorial's
    /// host and bubble are judged by the guide rule.
    void checkFace(const Drawn& card, std::size_t index) {
        const double slack = OVERLAP_SLACK * _scale;
        const Drawn face = inSight(card, index);
        for (std::size_t after = index + 1; after < _seen.drawn.size(); ++after) {
            const Drawn& other = _seen.drawn[after];
            if (other.text.empty() && other.isSolid && other.card.empty() &&
                other.path.find(".FTUView.") == std::string::npos && !other.path.starts_with(POPUP_LAYER) &&
                shares(face.bounds, other.bounds, slack)) {
                fault("covered", face, "has its face under " + named(other), &other);
            }
        }
    }

    /// What the cards drawn after it, across its whole width, leave of a card's face: a hand lays each card over the
    /// lower part of the one before.
    Drawn inSight(const Drawn& card, std::size_t index) const {
        Drawn face = card;
        Rect& seen = face.bounds;
        const double slack = OVERLAP_SLACK * _scale;
        for (std::size_t after = index + 1; after < _seen.drawn.size(); ++after) {
            const Rect& other = _seen.drawn[after].bounds;
            const bool spans = other.x <= seen.x + slack && other.right() >= seen.right() - slack;
            if (_seen.drawn[after].isFace && spans && other.y > seen.y && other.y < seen.bottom()) {
                seen.height = other.y - seen.y;
            }
        }
        return face;
    }

    /// A bubble, toast, popup or alert cut by the screen's edge, or standing flush against it.
    void checkEdges(const Floating& floating) {
        const Rect& box = floating.frame.bounds;
        const Rect& screen = _seen.screen;
        const double gap = std::min(
            {box.x - screen.x, screen.right() - box.right(), box.y - screen.y, screen.bottom() - box.bottom()});
        if (gap < -CLIP_SLACK * _scale) {
            fault("edge", floating.frame, "is cut by the screen's edge at " + named(floating.nearest),
                  &floating.nearest);
        } else if (gap < EDGE_ROOM * _scale) {
            fault("edge", floating.frame,
                  fmt::format("stands {:.0f} px from the screen's edge at {}", gap, named(floating.nearest)),
                  &floating.nearest);
        }
    }

    /// A ground's text under what stays put over its view: the header, a plaque, a side button. The tutorial, and the
    /// popups and toasts of the popup layer, come and go: the rules of covered texts and of the guide judge them.
    void checkHidden(const Drawn& text, std::size_t index) {
        const double slack = OVERLAP_SLACK * _scale;
        for (std::size_t after = index + 1; after < _seen.drawn.size(); ++after) {
            const Drawn& other = _seen.drawn[after];
            if (staysOver(text, other) && (other.isSolid || !other.text.empty()) &&
                shares(text.bounds, other.bounds, slack)) {
                fault("hidden", text, "lies under " + named(other) + ", which stays put over its view", &other);
            }
        }
    }

    static bool staysOver(const Drawn& text, const Drawn& other) {
        return !text.ground.empty() && other.ground != text.ground &&
               other.path.find(".FTUView.") == std::string::npos && !other.path.starts_with(POPUP_LAYER);
    }

    /// By a text drawn after it, or a picture.
    void checkCovered(const Drawn& text, std::size_t index) {
        const double slack = OVERLAP_SLACK * _scale;
        for (std::size_t after = index + 1; after < _seen.drawn.size(); ++after) {
            const Drawn& other = _seen.drawn[after];
            if (staysOver(text, other) || !shares(text.bounds, other.bounds, slack)) {
                continue;
            }
            if (other.text.empty() && other.isSolid) {
                fault("covered", text, "lies under " + named(other), &other);
            } else if (!other.text.empty() && !isShadowOf(text, other)) {
                fault("overlap", text, "overlaps " + named(other), &other);
            }
        }
    }

    /// The same words again a little aside, drawn as their shadow or their outline.
    bool isShadowOf(const Drawn& text, const Drawn& other) const {
        const double near = std::max(text.bounds.height, other.bounds.height) / 4;
        return text.text == other.text && std::abs(text.bounds.x - other.bounds.x) <= near &&
               std::abs(text.bounds.y - other.bounds.y) <= near;
    }

    void checkGround(const Ground& ground) {
        const Rect view = ground.view.intersection(_seen.screen).inflated(-GROUND_SLACK * _scale);
        const double step = GROUND_STEP * _scale;
        for (double y = view.y; y < view.bottom(); y += step) {
            for (double x = view.x; x < view.right(); x += step) {
                const Point spot{x, y};
                if (std::ranges::none_of(ground.art, [&](const Rect& art) { return art.contains(spot); })) {
                    _faults.push_back(fmt::format("bare: {} shows the backdrop at {},{} beside its art, in its view {}",
                                                  ground.path, std::lround(x), std::lround(y), rectText(ground.view)));
                    return;
                }
            }
        }
    }

    void checkGuide(const Guide& guide) {
        judgeGuide(guide.covers, guide.guarded);
        judgeGuide(guide.host, guide.guarded);
        judgeGuide(guide.host, guide.board);
        judgeGuide(guide.pointers, guide.labels);
    }

    void judgeGuide(const std::vector<Drawn>& covers, const std::vector<Drawn>& kept) {
        const double slack = GUIDE_SLACK * _scale;
        for (const Drawn& cover : covers) {
            for (const Drawn& asked : kept) {
                if (shares(cover.bounds, asked.bounds, slack)) {
                    fault("guide", asked, "lies under the tutorial's " + named(cover), &cover);
                }
            }
        }
    }

    const SeenLayout& _seen;
    const double _scale;
    std::map<std::string, double> _siblingSize;
    std::vector<std::string> _faults;
};

} // namespace

std::vector<Rect> groundArtOf(const Rect& view, const std::vector<Scrolled>& pictures,
                              const std::vector<std::string>& itemKinds) {
    std::vector<Rect> art;
    std::vector<std::size_t> items;
    for (const Scrolled& picture : pictures) {
        const bool isLarge =
            picture.bounds.width >= GROUND_SHARE * view.width && picture.bounds.height >= GROUND_SHARE * view.height;
        const bool isPlain = std::ranges::all_of(picture.holders, [](const std::string& holder) {
            return std::ranges::find(PLAIN_HOLDERS, holder) != PLAIN_HOLDERS.end();
        });
        if (!isLarge || !isPlain) {
            continue;
        }
        art.push_back(picture.bounds);
        if (std::ranges::find(items, picture.item) == items.end()) {
            items.push_back(picture.item);
        }
    }
    for (std::size_t one = 0; one < items.size(); ++one) {
        for (std::size_t other = one + 1; other < items.size(); ++other) {
            if (items[one] < itemKinds.size() && items[other] < itemKinds.size() &&
                itemKinds[items[one]] == itemKinds[items[other]]) {
                return {};
            }
        }
    }
    return art;
}

std::vector<std::string> layoutFaults(const SeenLayout& seen) {
    return Checker(seen).run();
}

} // namespace play
