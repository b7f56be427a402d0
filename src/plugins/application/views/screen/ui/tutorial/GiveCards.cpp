/*
 * Deals the tutorial cards described in XML: setUp builds them, play sends them from below the
 * stage to their landings, and dealtBounds tells beforehand what area they will cover. Card i
 * belongs to LANDINGS[i] throughout, so there may never be more cards than landings.
 */
#include "plugins/application/views/screen/ui/tutorial/GiveCards.h"

#include "plugins/application/views/screen/ui/card/UICard.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr double CARD_SCALE = 0.8;
constexpr double DEAL_SECONDS = 1;
constexpr double DEAL_STAGGER = 0.1;

/// Where each card lands, in card widths and heights, and how it is turned.
struct Landing {
    double x;
    double y;
    double degrees;
};

constexpr Landing LANDINGS[] = {{0, 0.2, -15}, {1.2, 0, 2}, {2.4, 0.2, 10}, {0.5, 1.5, -10}, {1.8, 1.5, 6}};

// Fills the sides in document order. Sides without a child stay 0, and children beyond the last
// side are ignored.
SideNumbers numbersOf(const Xml& parent, std::string_view name) {
    SideNumbers numbers{};
    const std::vector<Xml> children = parent.children(name);
    for (std::size_t side = 0; side < numbers.size() && side < children.size(); ++side)
        numbers[side] = children[side].intText();
    return numbers;
}

} // namespace

GiveCards::GiveCards(Xml params) : _params(std::move(params)) {}

void GiveCards::setUp() {
    Sprite::setUp();
    for (const Xml& element : _params.children("card")) {
        if (_cards.size() == std::size(LANDINGS))
            break;
        const auto card = make<Card>();
        const std::string cid = element.attribute("cid");
        card->initSimpleCard(cid + "0", element.intAttribute("cid"), 1, numbersOf(element.child("values"), "v"),
                             numbersOf(element.child("elements"), "e"));
        const Ref<UICard> widget = addChild(make<UICard>(card, 0));
        widget->setScale(CARD_SCALE);
        _cards.push_back(widget);
    }
}

void GiveCards::play() {
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        UICard& card = *_cards[i];
        const double w = card.width();
        const double h = card.height();
        card.setPosition(stageWidth() / 2, stageHeight() + h / 2);
        // For a card 100 wide and 150 high, the second landing is x 120, y 0. The fifth card sets
        // off at 0.4 s and lands at 1.4 s.
        tween(_cards[i], DEAL_SECONDS)
            .delay(DEAL_STAGGER * static_cast<double>(i))
            .to(prop::x, LANDINGS[i].x * w)
            .to(prop::y, LANDINGS[i].y * h)
            .to(prop::rotation, radians(LANDINGS[i].degrees));
    }
}

Rect GiveCards::dealtBounds() const {
    Rect dealt;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // Measured in the card's own frame, where its scale and current tilt play no part, so the
        // scale is multiplied in by hand.
        const Rect own = _cards[i]->boundsIn(*_cards[i]);
        const double w = own.width * CARD_SCALE;
        const double h = own.height * CARD_SCALE;
        // A tilted card reaches past its upright box by its other side's share of the turn.
        const double turn = std::abs(std::sin(radians(LANDINGS[i].degrees)));
        // A landing is the card's middle, hence the half sizes. At 15 degrees a card 150 high is
        // widened by about 19 on each side.
        const Rect card = Rect{LANDINGS[i].x * w - w / 2, LANDINGS[i].y * h - h / 2, w, h}.inflated(turn * h / 2);
        // The first card replaces the empty start, since a union with that could draw the origin
        // into the result.
        dealt = dealt.isEmpty() ? card : dealt.united(card);
    }
    const Point topLeft = localToGlobal({dealt.x, dealt.y});
    const Point bottomRight = localToGlobal({dealt.right(), dealt.bottom()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void GiveCards::tearDown() {
    for (const Ref<UICard>& card : _cards)
        card->destroy();
    _cards.clear();
    Sprite::tearDown();
}

} // namespace game
