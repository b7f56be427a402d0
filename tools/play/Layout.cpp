#include "tools/play/Layout.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Sprite.h"
#include "platform/text/FitsText.h"
#include "platform/text/FontFace.h"
#include "platform/text/TextField.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "tools/play/Coverage.h"
#include "tools/play/Player.h"
#include "tools/play/Scene.h"
#include "tools/play/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace play {

using namespace platform;

namespace {

/// Fainter than this, a node shows nothing that a player reads.
constexpr double FAINTEST = 0.05;
/// A picture at least this opaque hides what it is drawn over; a shade that covers the whole screen at least this
/// opaque puts what lies under it out of play, as a popup's does.
constexpr double SOLID = 0.5;
constexpr double CURTAIN = 0.3;

/// What a tutorial step must leave in sight, beyond what it lifts or marks: in a duel, the cards, the scores and the
/// banners that tell what happened (the turn's and the attack's), by their class or their name.
const std::vector<std::string> GUARDED_CLASSES = {"UICard", "turnBanner", "ratAttack"};
/// Of these, the texts alone: the names and the scores, not the strip that they stand on.
const std::vector<std::string> GUARDED_TEXTS = {"UIGameHud"};
constexpr const char* TUTORIAL = "FTUView";
constexpr const char* LESSON_MASK = "_mask";
constexpr const char* HOST = "Zuvo";
constexpr const char* BUBBLE = "UIBubble";
constexpr const char* ARROW = "UIAnimArrow";
/// A card, whose face nothing that stays put may cover.
constexpr const char* CARD = "UICard";
/// The board, whose cells the host must leave clear.
constexpr const char* BOARD = "UIBoard";
/// What floats over a screen and must stand clear of its edges: the bubbles, and each child of the popups' layer (a
/// popup, a toast) or of the overlay (an alert).
const std::vector<std::string> BUBBLES = {"UIBubble", "BonusBubble"};
constexpr const char* POPUP_LAYER = "_popupContainer";
/// The face that titles are set in.
const std::string TITLE_FAMILY = findFontFace("Groboldov").family;
/// How far the arrow bounces along its axis, in its own units.
constexpr double ARROW_BOUNCE = 10;
/// A picture that reaches this many heights of its letters past them is more than their label.
constexpr double BAKED_MARGIN = 2;

bool hasClass(const Node& node, std::string_view name) {
    return classNameOf(node) == name;
}

bool isSolid(const Node& node, double opacity) {
    return opacity >= SOLID && node.blendMode() != BlendMode::Add && node.blendMode() != BlendMode::Screen;
}

/// A quad that shades a whole area: what is drawn after it within the same parent stands out as lifted or marked.
bool isShade(const Node& node, double opacity) {
    const auto* quad = dynamic_cast<const Quad*>(&node);
    return quad && !dynamic_cast<const Image*>(&node) && opacity * quad->cornerAlpha(Corner::TopLeft) >= CURTAIN;
}

bool coversScreen(const Rect& bounds) {
    return bounds.intersection(screenRect()) == screenRect();
}

/// A shade or a picture over the whole screen: what was drawn before it is behind, as a screen is behind its popup.
bool isCurtain(const Node& node, double opacity) {
    const bool isOpaque = dynamic_cast<const Image*>(&node) ? opacity >= CURTAIN : isShade(node, opacity);
    return dynamic_cast<const Quad*>(&node) && isOpaque && coversScreen(node.stageBounds());
}

/// A lesson dims the screen (by its mask, over the screens and the popups) or shades it to mark what it lifts, but what
/// it speaks of stays in sight under the shade: the map that it shows, the board that it plays on. Only a popup's shade
/// puts the screen behind out of play.
bool isInLesson(const Node& node) {
    if (node.name() == LESSON_MASK) {
        return true;
    }
    for (const Node* above = &node; above; above = above->parent()) {
        if (hasClass(*above, TUTORIAL)) {
            return true;
        }
    }
    return false;
}

/// The host that draws the node, if any.
const Node* hostOf(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (hasClass(*above, HOST)) {
            return above;
        }
    }
    return nullptr;
}

/// The node's pictures. The host is drawn from pieces of one sheet that have no names of their own: they take his.
std::vector<Caption> piecesOf(const Node& node) {
    std::vector<Caption> pieces = picturesOf(node);
    const Node* host = hostOf(node);
    const auto* batch = dynamic_cast<const QuadBatch*>(&node);
    if (host && batch) {
        const Matrix toStage = batch->globalTransform();
        for (const Tile& tile : batch->tiles()) {
            if (tile.texture && tile.texture->name().empty()) {
                pieces.push_back({host->name(), toStage.boundsOf(tile.bounds())});
            }
        }
    }
    return pieces;
}

/// A picture without a name that stands far taller than the words drawn into it: a tab or a plate with its label,
/// which hides what lies under it as a named picture does. A label drawn alone is as tall as its lines, whatever its
/// width.
bool isBakedPicture(const Image& image, const std::vector<Caption>& texts) {
    if (texts.empty() || (image.texture() && !image.texture()->name().empty())) {
        return false;
    }
    Rect ink = texts.front().bounds;
    double lineHeight = 0;
    for (const Caption& text : texts) {
        ink = ink.united(text.bounds);
        lineHeight = std::max(lineHeight, text.bounds.height);
    }
    const Rect bounds = image.stageBounds();
    return std::max(ink.y - bounds.y, bounds.bottom() - ink.bottom()) > BAKED_MARGIN * lineHeight;
}

class Reader {
public:
    SeenLayout read() {
        _seen.screen = screenRect();
        for (Node* root : roots()) {
            visit(*root, 1);
        }
        nameShownClasses();
        return std::move(_seen);
    }

private:
    void visit(Node& node, double outerOpacity) {
        const double opacity = outerOpacity * node.alpha();
        if (!node.visible() || opacity < FAINTEST) {
            return;
        }
        if (hasClass(node, TUTORIAL)) {
            readGuide(node);
        }
        if (isCurtain(node, opacity) && !isInLesson(node)) {
            _seen.drawn.clear();
            _seen.floating.clear();
            ++_curtains;
        }
        const std::size_t drawnBefore = _seen.drawn.size();
        const int curtainsBefore = _curtains;
        const std::string outerCard = _card;
        if (const auto* card = dynamic_cast<const game::UICard*>(&node)) {
            _card = fmt::format("{}", fmt::ptr(&node));
            addFace(*card);
        }
        if (const auto* box = dynamic_cast<const FitsText*>(&node)) {
            noteFit(node, *box);
        }
        if (const auto* field = dynamic_cast<const TextField*>(&node)) {
            addField(*field, opacity);
        } else if (dynamic_cast<const Container*>(&node)) {
            if (hasClass(node, "ScrollContainer")) {
                readGround(node);
            }
            _holders.push_back(&node);
            for (const auto& child : childrenOf(node)) {
                visit(*child, opacity);
            }
            _holders.pop_back();
        } else {
            addPictures(node, opacity);
        }
        if (_seen.drawn.size() > drawnBefore) {
            for (const Node* holder : _holders) {
                _shownSince[holder] = _curtains;
            }
        }
        const bool drew = _curtains == curtainsBefore ? _seen.drawn.size() > drawnBefore : !_seen.drawn.empty();
        if (drew && isFloating(node)) {
            addFloating(node, opacity);
        }
        _card = outerCard;
    }

    /// The card's face as drawn: it hides nothing, and stands for the rat and the values that nothing may cover.
    void addFace(const game::UICard& card) {
        const Rect face = partInSight(card, card.globalTransform().boundsOf(card.face()));
        if (!face.isEmpty()) {
            _seen.drawn.push_back({.path = pathOf(card),
                                   .picture = CARD,
                                   .bounds = face,
                                   .isSolid = false,
                                   .card = _card,
                                   .isFace = true});
        }
    }

    static bool isFloating(const Node& node) {
        const Node* parent = node.parent();
        return std::ranges::find(BUBBLES, classNameOf(node)) != BUBBLES.end() ||
               (parent && (parent->name() == POPUP_LAYER || parent == &Display::overlay()));
    }

    /// What the clip rectangles above the node leave of a rectangle in stage coordinates, beyond the screen too.
    static Rect clipped(const Node& node, Rect bounds) {
        for (const Node* above = node.parent(); above; above = above->parent()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(above); sprite && sprite->clipRect()) {
                bounds = bounds.intersection(sprite->globalTransform().boundsOf(*sprite->clipRect()));
            }
        }
        return bounds;
    }

    /// By its solid pictures, whole even where the screen cuts them, leaving out a shade or a backdrop as wide or as
    /// tall as the screen.
    void addFloating(const Node& node, double opacity) {
        std::optional<Floating> floating;
        uniteFrame(node, opacity / std::max(node.alpha(), FAINTEST), floating);
        if (floating) {
            floating->frame.path = pathOf(node);
            floating->frame.picture = classNameOf(node);
            _seen.floating.push_back(std::move(*floating));
        }
    }

    double roomOf(const Rect& bounds) const {
        const Rect& screen = _seen.screen;
        return std::min({bounds.x - screen.x, screen.right() - bounds.right(), bounds.y - screen.y,
                         screen.bottom() - bounds.bottom()});
    }

    void uniteFrame(const Node& node, double outerOpacity, std::optional<Floating>& floating) const {
        const double opacity = outerOpacity * node.alpha();
        if (!node.visible() || opacity < FAINTEST || !isSolid(node, opacity)) {
            return;
        }
        for (const Caption& picture : piecesOf(node)) {
            const Rect bounds = clipped(node, picture.bounds);
            if (bounds.isEmpty() || bounds.width >= _seen.screen.width || bounds.height >= _seen.screen.height) {
                continue;
            }
            Drawn piece{.path = pathOf(node), .picture = picture.text, .bounds = bounds};
            if (!floating) {
                floating = Floating{.frame = piece, .nearest = piece};
            }
            floating->frame.bounds = floating->frame.bounds.united(bounds);
            if (roomOf(bounds) < roomOf(floating->nearest.bounds)) {
                floating->nearest = piece;
            }
        }
        for (const auto& child : childrenOf(node)) {
            uniteFrame(*child, opacity, floating);
        }
    }

    /// The containers that hold what is judged: those that showed something since the last curtain.
    void nameShownClasses() {
        for (const auto& [holder, curtain] : _shownSince) {
            if (curtain == _curtains) {
                _seen.classes.push_back(shownClassOf(*holder));
            }
        }
        std::ranges::sort(_seen.classes);
        _seen.classes.erase(std::ranges::unique(_seen.classes).begin(), _seen.classes.end());
    }

    /// Only texts wholly in their view count: one that a scrolling list or ground cuts at its edge, or at the
    /// screen's, is on its way in or out.
    bool isWhole(const Node& node, const Rect& ink) const {
        const Rect onScreen = ink.intersection(_seen.screen);
        return !ink.isEmpty() && !onScreen.isEmpty() && partInSight(node, ink) == onScreen &&
               (onScreen == ink || !scrolls(node));
    }

    static bool scrolls(const Node& node) { return viewOf(node) != nullptr; }

    /// The scrolling view that holds the node.
    static const Node* viewOf(const Node& node) {
        for (const Node* above = node.parent(); above; above = above->parent()) {
            if (hasClass(*above, "ScrollContainer")) {
                return above;
            }
        }
        return nullptr;
    }

    static std::string groundOf(const Node& node) {
        const Node* view = viewOf(node);
        return view ? pathOf(*view) : std::string();
    }

    /// What a box that sizes itself to its text says of it, for that text's turn.
    void noteFit(const Node& node, const FitsText& box) {
        const TextField* field = box.fittedText();
        if (!field) {
            return;
        }
        const Matrix toStage = field->globalTransform();
        _fits[field] = {.widest = box.widestText() * std::hypot(toStage.a, toStage.b),
                        .box = node.globalTransform().boundsOf(box.fittedBox())};
    }

    void addField(const TextField& field, double opacity) {
        const Matrix toStage = field.globalTransform();
        const Rect ink = toStage.boundsOf(field.inkBounds());
        if (field.text().empty() || opacity < FAINTEST) {
            return;
        }
        const double scale = std::hypot(toStage.c, toStage.d);
        Drawn text{.path = pathOf(field),
                   .text = field.text(),
                   .bounds = ink,
                   .size = field.shownFontSize() * scale,
                   .field = field.stageBounds(),
                   .role = fmt::format("{} at {:.1f}", pathOf(field), field.fontSize() * scale),
                   .lines = field.lineCount(),
                   .ground = groundOf(field),
                   .card = _card,
                   .isTitle = findFontFace(field.fontName()).family == TITLE_FAMILY};
        if (!isWhole(field, ink)) {
            return;
        }
        if (const auto fit = _fits.find(&field); fit != _fits.end()) {
            text.widest = fit->second.widest;
            text.fittedBox = fit->second.box;
        }
        _seen.drawn.push_back(std::move(text));
    }

    void addPictures(Node& node, double opacity) {
        const std::string ground = groundOf(node);
        const Node* host = hostOf(node);
        for (const Caption& picture : piecesOf(node)) {
            const Rect seen = partInSight(node, picture.bounds);
            if (!seen.isEmpty()) {
                _seen.drawn.push_back({.path = pathOf(host ? *host : node),
                                       .picture = picture.text,
                                       .bounds = seen,
                                       .isSolid = isSolid(node, opacity),
                                       .ground = ground,
                                       .card = _card});
            }
        }
        const auto* image = dynamic_cast<const Image*>(&node);
        const bool isImage = image != nullptr;
        const std::vector<Caption> texts = textsOf(node);
        if (image && isBakedPicture(*image, texts)) {
            _seen.drawn.push_back(
                {.path = pathOf(node),
                 .picture = node.parent()->name().empty() ? classNameOf(*node.parent()) : node.parent()->name(),
                 .bounds = partInSight(node, node.stageBounds()),
                 .isSolid = isSolid(node, opacity),
                 .ground = ground,
                 .card = _card});
        }
        // The texts of one batch are siblings: a grid's names, a map's numbers. Those baked into one picture are a
        // panel's title and body.
        const std::string role =
            texts.size() > 1 && !isImage ? fmt::format("{} {}", pathOf(node), fmt::ptr(&node)) : "";
        for (const Caption& text : texts) {
            Drawn drawn{.path = pathOf(node),
                        .text = text.text,
                        .bounds = text.bounds,
                        .size = text.size,
                        .field = isImage ? std::optional(node.stageBounds()) : std::nullopt,
                        .role = role,
                        .ground = ground,
                        .card = _card};
            if (isWhole(node, text.bounds)) {
                _seen.drawn.push_back(std::move(drawn));
            }
        }
    }

    void readGround(Node& view) {
        const Rect seen = partInSight(view, view.stageBounds());
        if (seen.isEmpty()) {
            return;
        }
        std::vector<Scrolled> pictures;
        std::vector<std::string> kinds;
        for (const auto& child : childrenOf(view)) {
            collectScrolled(*child, kinds.size(), {}, pictures);
            kinds.push_back(classNameOf(*child));
        }
        Ground ground{.path = pathOf(view), .view = seen, .art = groundArtOf(seen, pictures, kinds)};
        if (!ground.art.empty()) {
            _seen.grounds.push_back(std::move(ground));
        }
    }

    /// A ground's art may be a picture of its own, with no name in an atlas.
    static void collectScrolled(const Node& node, std::size_t item, std::vector<std::string> holders,
                                std::vector<Scrolled>& pictures) {
        if (!node.visible() || node.alpha() < FAINTEST) {
            return;
        }
        if (dynamic_cast<const Image*>(&node)) {
            pictures.push_back({.bounds = node.stageBounds(), .item = item, .holders = holders});
        }
        for (const Caption& picture : picturesOf(node)) {
            pictures.push_back({.bounds = picture.bounds, .item = item, .holders = holders});
        }
        const auto& children = childrenOf(node);
        if (children.empty()) {
            return;
        }
        holders.push_back(classNameOf(node));
        for (const auto& child : children) {
            collectScrolled(*child, item, holders, pictures);
        }
    }

    // The tutorial's step.

    void readGuide(Node& tutorial) {
        Guide guide;
        for (const auto& child : childrenOf(tutorial)) {
            if (!child->visible() || opacityOf(*child) < FAINTEST || child->stageBounds().isEmpty()) {
                continue;
            }
            if (hasClass(*child, HOST)) {
                addHost(*child, guide.host);
            } else if (hasClass(*child, BUBBLE)) {
                addCovers(*child, guide.covers);
            } else if (hasClass(*child, ARROW)) {
                addPointer(*child, guide.pointers);
            } else if (!dynamic_cast<const Quad*>(child.get())) {
                guard(*child, guide.guarded);
                guardTexts(*child, guide.labels);
            }
        }
        if (guide.covers.empty() && guide.host.empty() && guide.pointers.empty()) {
            return;
        }
        for (Node* root : roots()) {
            collectGuarded(*root, tutorial, guide.guarded);
            collectBoard(*root, guide.board);
        }
        _seen.guide = std::move(guide);
    }

    /// The bubble by its pictures, which leave out the room around its tail; the host by his whole figure.
    static void addCovers(Node& node, std::vector<Drawn>& covers) {
        const std::size_t before = covers.size();
        if (hasClass(node, BUBBLE)) {
            collectPictures(node, covers);
        }
        if (covers.size() == before) {
            covers.push_back({.path = pathOf(node), .picture = classNameOf(node), .bounds = node.stageBounds()});
        }
    }

    /// By the pieces of his figure, as far as the screen shows them.
    static void addHost(Node& node, std::vector<Drawn>& host) {
        const std::function<void(const Node&)> collect = [&](const Node& each) {
            if (!each.visible() || opacityOf(each) < FAINTEST) {
                return;
            }
            for (const Caption& piece : piecesOf(each)) {
                const Rect seen = partInSight(each, piece.bounds);
                if (!seen.isEmpty()) {
                    host.push_back({.path = pathOf(node), .picture = piece.text, .bounds = seen});
                }
            }
            for (const auto& child : childrenOf(each)) {
                collect(*child);
            }
        };
        collect(node);
    }

    /// The cells of the board: its own pictures, not its cards'.
    static void collectBoard(const Node& node, std::vector<Drawn>& cells) {
        if (!node.visible() || opacityOf(node) < FAINTEST) {
            return;
        }
        if (!hasClass(node, BOARD)) {
            for (const auto& child : childrenOf(node)) {
                collectBoard(*child, cells);
            }
            return;
        }
        for (const auto& child : childrenOf(node)) {
            for (const Caption& cell : picturesOf(*child)) {
                cells.push_back(
                    {.path = pathOf(*child), .picture = cell.text, .bounds = partInSight(*child, cell.bounds)});
            }
        }
    }

    /// The arrow by its pictures, grown by the bounce that takes it to and fro.
    static void addPointer(Node& node, std::vector<Drawn>& pointers) {
        const std::size_t before = pointers.size();
        collectPictures(node, pointers);
        const Matrix toStage = node.globalTransform();
        const double bounce = ARROW_BOUNCE * std::hypot(toStage.a, toStage.b);
        for (std::size_t index = before; index < pointers.size(); ++index) {
            pointers[index].bounds = pointers[index].bounds.inflated(bounce);
        }
    }

    static void collectPictures(Node& node, std::vector<Drawn>& pictures) {
        for (const Caption& picture : picturesOf(node)) {
            pictures.push_back({.path = pathOf(node), .picture = picture.text, .bounds = picture.bounds});
        }
        for (const auto& child : childrenOf(node)) {
            if (child->visible()) {
                collectPictures(*child, pictures);
            }
        }
    }

    static void guard(const Node& node, std::vector<Drawn>& guarded) {
        const Rect seen = partInSight(node, node.stageBounds());
        if (!seen.isEmpty()) {
            guarded.push_back({.path = pathOf(node), .picture = classNameOf(node), .bounds = seen});
        }
    }

    static void guardTexts(Node& node, std::vector<Drawn>& guarded) {
        if (!node.visible() || opacityOf(node) < FAINTEST) {
            return;
        }
        for (const Caption& text : textsOf(node)) {
            guarded.push_back({.path = pathOf(node), .text = text.text, .bounds = text.bounds});
        }
        for (const auto& child : childrenOf(node)) {
            guardTexts(*child, guarded);
        }
    }

    /// The nodes that the step marks by shading the others of their parent, and those that it must leave clear anyway.
    static void collectGuarded(Node& node, const Node& tutorial, std::vector<Drawn>& guarded) {
        if (&node == &tutorial || !node.visible() || opacityOf(node) < FAINTEST) {
            return;
        }
        if (std::ranges::find(GUARDED_CLASSES, classNameOf(node)) != GUARDED_CLASSES.end() ||
            std::ranges::find(GUARDED_CLASSES, node.name()) != GUARDED_CLASSES.end()) {
            guard(node, guarded);
            return;
        }
        if (std::ranges::find(GUARDED_TEXTS, classNameOf(node)) != GUARDED_TEXTS.end()) {
            guardTexts(node, guarded);
            return;
        }
        std::optional<Rect> earlier;
        bool isMarked = false;
        for (const auto& child : childrenOf(node)) {
            if (!child->visible()) {
                continue;
            }
            const Rect bounds = child->stageBounds();
            if (isShade(*child, opacityOf(*child)) && earlier &&
                bounds.inflated(1).intersection(*earlier) == *earlier && !coversScreen(bounds)) {
                isMarked = true;
            } else if (isMarked && !hasClass(*child, ARROW)) {
                guard(*child, guarded);
            }
            if (!bounds.isEmpty()) {
                earlier = earlier ? earlier->united(bounds) : bounds;
            }
            collectGuarded(*child, tutorial, guarded);
        }
    }

    struct Fit {
        double widest;
        Rect box;
    };

    SeenLayout _seen;
    /// The containers being visited, and for each that held a text or picture, the number of curtains before it.
    std::vector<const Node*> _holders;
    std::map<const Node*, int> _shownSince;
    int _curtains = 0;
    std::map<const TextField*, Fit> _fits;
    /// The tag of the card being visited; empty outside a card.
    std::string _card;
};

} // namespace

SeenLayout seenLayout() {
    return Reader().read();
}

void expectLayout(Player& player, const Step&) {
    player.wait(0);
    const SeenLayout seen = seenLayout();
    const std::vector<std::string> faults = layoutFaults(seen);
    if (!faults.empty()) {
        std::string message =
            fmt::format("{} layout faults at {}x{}:", faults.size(), Display::size().width, Display::size().height);
        for (const std::string& fault : faults) {
            message += "\n  " + fault;
        }
        throw StepFailure(message);
    }
    recordLayoutClasses(seen.classes);
}

} // namespace play
