#include "tools/play/Layout.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Sprite.h"
#include "platform/text/FitsText.h"
#include "platform/text/TextField.h"
#include "tools/play/Coverage.h"
#include "tools/play/Player.h"
#include "tools/play/Scene.h"
#include "tools/play/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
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
constexpr const char* HOST = "Zuvo";
constexpr const char* BUBBLE = "UIBubble";
constexpr const char* ARROW = "UIAnimArrow";
/// How far the arrow bounces along its axis, in its own units.
constexpr double ARROW_BOUNCE = 10;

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
        if (isCurtain(node, opacity)) {
            _seen.drawn.clear();
            ++_curtains;
        }
        const std::size_t drawnBefore = _seen.drawn.size();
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
                   .ground = groundOf(field)};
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
        for (const Caption& picture : picturesOf(node)) {
            const Rect seen = partInSight(node, picture.bounds);
            if (!seen.isEmpty()) {
                _seen.drawn.push_back({.path = pathOf(node),
                                       .picture = picture.text,
                                       .bounds = seen,
                                       .isSolid = isSolid(node, opacity),
                                       .ground = ground});
            }
        }
        const bool isImage = dynamic_cast<const Image*>(&node) != nullptr;
        const std::vector<Caption> texts = textsOf(node);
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
                        .ground = ground};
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
            if (hasClass(*child, HOST) || hasClass(*child, BUBBLE)) {
                addCovers(*child, guide.covers);
            } else if (hasClass(*child, ARROW)) {
                addPointer(*child, guide.pointers);
            } else if (!dynamic_cast<const Quad*>(child.get())) {
                guard(*child, guide.guarded);
                guardTexts(*child, guide.labels);
            }
        }
        if (guide.covers.empty() && guide.pointers.empty()) {
            return;
        }
        for (Node* root : roots()) {
            collectGuarded(*root, tutorial, guide.guarded);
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
