/*
 * Measures where the values, names and levels of cards end up on screen and how large they are, in
 * the card grid, the card widget and the reward of the boss popup. The fixture clones the
 * catalogue at top level once per test, and each test builds its view from those cards, collects
 * the drawn pictures and texts as captions with bounds, and compares them with areas given in art
 * pixels. Those areas are first scaled to the drawn face by onFace. Text height is held against
 * the same text drawn at the smallest readable size, except in the popup, where only the position
 * is checked.
 */
#include "core/GpuAssets.h"
#include "fw/tools/system/ScaleFactor.h"
#include "platform/display/QuadBatch.h"
#include "platform/text/BitmapFont.h"
#include "platform/time/Loop.h"
#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/views/popup/map/BossInfosPopup.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/labo/UILaboUserCards.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "tools/play/Scene.h"
#include "utils/popup/PopupManager.h"
#include "utils/text/FontsManager.h"
#include "utils/ui/Compose.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

/// The smallest text that reads at 960 by 640, on the design canvas: 11 pixels there.
constexpr double READABLE_SIZE = 22;

struct Stage {
    PixelSize size;
    const char* language;
};

// Only the first two letters of the language are used, since test names may not hold a hyphen: 960
// by 640 in "en-US" becomes "960x640_en". Two stages of one size must therefore differ in those
// letters.
std::string nameOf(const testing::TestParamInfo<Stage>& info) {
    return fmt::format("{}x{}_{}", info.param.size.width, info.param.size.height,
                       std::string_view(info.param.language).substr(0, 2));
}

/// Every card of the catalogue, at its last level, where its values are highest, in the grid, the hands and the board
/// of a stage of each size, in each language.
class CardLayout : public RunningGameTest, public testing::WithParamInterface<Stage> {
protected:
    // The atlas is asked for asynchronously, so the loop has to settle before a test builds
    // anything from it.
    CardLayout() : RunningGameTest(GetParam().size, GetParam().language) {
        GpuAssets::getTextureAtlasAsync("labo", {});
        Loop::settle();
        int serial = 0;
        for (const Ref<Card>& definition : model<ModelData>().cards.all()) {
            // A clone, because the upgrade, id and team flag set below must not reach the
            // catalogue.
            Ref<Card> card = definition->clone();
            card->setUpgrade(card->levelCount());
            // Unique for each card: the eleventh, with serial 10, gets "6000000a00000010".
            card->id = fmt::format("{:08x}{:08d}", 0x60000000 + serial, serial);
            // The increment comes after the id has used the number, so every third card belongs to
            // the team, beginning with the third.
            card->isTeam = ++serial % 3 == 0;
            cards.push_back(card);
        }
    }

    /// Less a hair, for the rounding of a text drawn at just that size.
    static double readableHeight(const char* fontName, const std::string& text) {
        const auto font = FontsManager::getInstance().getBitmapFont(fontName);
        // The box is far larger than the text needs and scaling is off, so the height is that of
        // the letters at the asked size and not of a text shrunk to fit.
        return -1e-6 + font->createText({.width = 1e5,
                                         .height = 1e5,
                                         .text = text,
                                         .size = ScaleFactor::resize(READABLE_SIZE),
                                         .autoScale = false})
                           ->height();
    }

    Cards cards;
};

// Goes by the centre, so a text that sticks out of its area is still found and can then be
// reported by the stricter checks. The result is null if none fits, and points into the given
// vector, which must outlive it.
const Caption* within(const std::vector<Caption>& captions, const Rect& area) {
    for (const Caption& caption : captions)
        if (area.contains(caption.bounds.center()))
            return &caption;
    return nullptr;
}

// Touching edges count as inside, and the small tolerance absorbs floating point error from
// scaling.
bool inside(const Rect& inner, const Rect& outer) {
    constexpr double EPSILON = 1e-6;
    return inner.x >= outer.x - EPSILON && inner.y >= outer.y - EPSILON && inner.right() <= outer.right() + EPSILON &&
           inner.bottom() <= outer.bottom() + EPSILON;
}

/// The four sockets of a card's face that hold its values, inside the face's frame, on the art's 168 by 168 square.
constexpr Rect SOCKETS[] = {{63, 5, 42, 30}, {131, 63, 32, 42}, {63, 133, 42, 30}, {5, 63, 32, 42}};
constexpr double FACE_ART = 168;
/// Inside the frame of the mini card's face, on its art's 72 by 72 square.
constexpr Rect MINI_FRAME{5.5, 5.5, 61, 61};
constexpr double MINI_ART = 72;
/// The tray's rim, on its art's 180 pixels across: letters that start on it read as cut by it.
constexpr double TRAY_RIM = 12;
constexpr double TRAY_ART = 180;

// One scale, taken from the width, serves both directions, which holds because the art is square.
// On a face 336 wide at 100, 200 the scale is 2, and the socket {63, 5, 42, 30} becomes {226, 210,
// 84, 60}.
Rect onFace(const Rect& art, const Rect& face, double artSize) {
    const double scale = face.width / artSize;
    return {face.x + art.x * scale, face.y + art.y * scale, art.width * scale, art.height * scale};
}

// Any of the sockets will do; which side a value belongs to is not looked at.
bool inASocket(const Rect& value, const Rect& face) {
    return std::ranges::any_of(SOCKETS,
                               [&](const Rect& socket) { return inside(value, onFace(socket, face, FACE_ART)); });
}

/// For a text field, whose box is a whole line set on whole pixels: its letters across, its middle down.
bool lineInASocket(const Rect& value, const Rect& face) {
    // Wider than the tolerance of inside, and applied only across; downwards the box may be taller
    // than the socket as long as its centre lies within.
    constexpr double ROUNDING = 0.5;
    return std::ranges::any_of(SOCKETS, [&](const Rect& art) {
        const Rect socket = onFace(art, face, FACE_ART);
        return value.x >= socket.x - ROUNDING && value.right() <= socket.right() + ROUNDING &&
               socket.contains(value.center());
    });
}

// A missing layer gives an empty list, so it shows as a wrong count in the test rather than as a
// null access.
std::vector<Caption> captionsOf(const Ref<Node>& layer) {
    return layer ? play::textsOf(*layer) : std::vector<Caption>{};
}

// Lists a node's own pictures before those of its children, depth first. Unlike shownUnder, it
// does not ask whether a node is visible.
std::vector<Caption> picturesUnder(const Node& node) {
    std::vector<Caption> pictures = play::picturesOf(node);
    for (const Ref<Node>& child : play::childrenOf(node))
        for (const Caption& picture : picturesUnder(*child))
            pictures.push_back(picture);
    return pictures;
}

TEST_P(CardLayout, EveryCellOfTheGridShowsItsNameLevelAndValuesWholeReadableAndApart) {
    const auto scroll = make<ScrollContainer>();
    Display::stage().addChild(scroll);
    const auto grid = make<UILaboUserCards>(scroll, 0);
    grid->initialize();
    grid->setUserCards(cards);

    const auto layer = [&](const std::string& name) { return UtilsDisplayGpu::findChild(scroll, name); };
    // Tiles and backs are later paired by index, so both layers must hold one picture per card in
    // the same order. Names, levels and values are matched by position instead.
    const std::vector<Caption> tiles = play::picturesOf(*layer("backCards"));
    const std::vector<Caption> backs = picturesUnder(*layer("backRats"));
    const std::vector<Caption> names = captionsOf(layer("ratsName"));
    const std::vector<Caption> levels = captionsOf(layer("lvl"));
    // The values are spread over a green and a white layer, and only both together make four per
    // card.
    std::vector<Caption> values = captionsOf(layer("ratsPowersGreen"));
    for (const Caption& value : captionsOf(layer("ratsPowersWhite")))
        values.push_back(value);
    ASSERT_EQ(tiles.size(), cards.size());
    ASSERT_EQ(backs.size(), cards.size());
    ASSERT_EQ(names.size(), cards.size());
    ASSERT_EQ(levels.size(), cards.size());
    ASSERT_EQ(values.size(), 4 * cards.size());

    for (std::size_t cell = 0; cell < cards.size(); ++cell) {
        const Rect& tile = tiles[cell].bounds;
        const Rect& back = backs[cell].bounds;
        const Caption* name = within(names, tile);
        const Caption* level = within(levels, tile);
        ASSERT_TRUE(name && level) << "cell " << cell;
        // The rim grows with the tile: one 360 wide has a rim of 24, which leaves 312 for the
        // letters.
        const double rim = tile.width * TRAY_RIM / TRAY_ART;
        // The band for name and level runs from the top of the tile down to the top of the card's
        // back, without the rim on either side.
        const Rect line{tile.x + rim, tile.y, tile.width - 2 * rim, back.y - tile.y};
        for (const Caption* text : {name, level}) {
            EXPECT_TRUE(inside(text->bounds, line))
                << text->text << " " << play::toText(text->bounds) << " leaves " << play::toText(line);
        }
        EXPECT_TRUE(name->bounds.intersection(level->bounds).isEmpty())
            << name->text << " " << play::toText(name->bounds) << " meets " << level->text << " "
            << play::toText(level->bounds);
        // Each text is measured in its own font, because the same size gives different heights in
        // different fonts.
        EXPECT_GE(name->bounds.height, readableHeight("VezeduRavurBmp", name->text)) << name->text;
        EXPECT_GE(level->bounds.height, readableHeight("ArialBmp", level->text)) << level->text;
        for (const Caption& value : values)
            if (back.contains(value.bounds.center())) {
                EXPECT_TRUE(inASocket(value.bounds, back))
                    << name->text << ": " << value.text << " " << play::toText(value.bounds) << " leaves "
                    << play::toText(back);
                EXPECT_GE(value.bounds.height, readableHeight("FeastBmp", value.text)) << value.text;
            }
    }
}

/// The pictures and texts of the node and of every node under it that is visible.
void shownUnder(const Node& node, std::vector<Caption>& pictures, std::vector<Caption>& texts) {
    // A hidden node takes its whole subtree with it, so parts kept for another state of a widget
    // are not counted.
    if (!node.visible())
        return;
    for (const Caption& picture : play::picturesOf(node))
        pictures.push_back(picture);
    // The cast is there because textsOf takes a node that is not const; the walk itself only
    // reads.
    for (const Caption& text : play::textsOf(const_cast<Node&>(node)))
        texts.push_back(text);
    // Everything is appended to the caller's lists, so these have to start empty. A parent's
    // pictures come before those of its children.
    for (const Ref<Node>& child : play::childrenOf(node))
        shownUnder(*child, pictures, texts);
}

TEST_P(CardLayout, EveryCardWidgetShowsItsValuesWholeInTheSocketsOfItsFaceAndOfItsMiniCard) {
    for (const Ref<Card>& card : cards) {
        for (const int viewer : {0, 1}) {
            const auto widget = addAt(Display::stage(), make<UICard>(card, viewer), 300, 300);
            // One widget goes through all three states in turn, so texts left showing from the
            // state before would push the count above four.
            for (const std::string state : {"full", "white", "min"}) {
                if (state == "white")
                    widget->whiteState();
                else
                    widget->setState(state == "min" ? UICard::State::Min : UICard::State::Full);
                std::vector<Caption> pictures, texts;
                shownUnder(*widget, pictures, texts);
                const bool mini = state == "min";
                // The face is recognised by the start of its picture's name, and the mini card has
                // one of its own.
                const auto face = std::ranges::find_if(pictures, [&](const Caption& picture) {
                    return mini ? picture.text.starts_with("mini") : picture.text.starts_with("backCard");
                });
                ASSERT_NE(face, pictures.end()) << state;
                ASSERT_EQ(texts.size(), 4u) << state;
                for (const Caption& value : texts) {
                    // The mini card is held to its whole frame instead of to sockets: on a face
                    // 144 wide, the frame runs from 11 to 133.
                    EXPECT_TRUE(mini ? inside(value.bounds, onFace(MINI_FRAME, face->bounds, MINI_ART))
                                     : inASocket(value.bounds, face->bounds))
                        << "card " << card->cid << " " << state << ": " << value.text << " "
                        << play::toText(value.bounds) << " on " << play::toText(face->bounds);
                    EXPECT_GE(value.bounds.height, readableHeight("FeastBmp", value.text)) << value.text;
                }
            }
            // The next widget is placed at the same spot, so this one has to leave the stage
            // first.
            widget->destroy();
            widget->removeFromParent();
        }
    }
}

TEST_P(CardLayout, TheRewardOfABossShowsItsValuesWholeInTheSocketsOfItsFace) {
    // The strongest of every family of values: one and two digits on each side.
    for (const Ref<Card>& card : cards) {
        const auto boss = make<BossVO>();
        boss->name = "Boss";
        boss->cardReward = card;
        const auto popup = make<BossInfosPopup>(addSprite(Display::stage()), boss);
        PopupManager::getInstance().addPopup(popup);
        // Gives the popup time to open before anything is measured.
        Loop::runFor(1);
        std::vector<Caption> pictures, texts;
        shownUnder(*UtilsDisplayGpu::findChild(Display::stage(), "bossInfosPopup.cardReward"), pictures, texts);
        const auto face =
            std::ranges::find_if(pictures, [](const Caption& picture) { return picture.text.starts_with("backCard"); });
        ASSERT_NE(face, pictures.end());
        for (int side = 1; side <= SIDES; ++side) {
            // Values are found by their digits, with side counting from 1 and getValue from 0. Two
            // sides of equal value both lead to the first caption that shows it.
            const auto value = std::ranges::find_if(
                texts, [&](const Caption& text) { return text.text == std::to_string(card->getValue(side - 1)); });
            ASSERT_NE(value, texts.end()) << "side " << side;
            EXPECT_TRUE(lineInASocket(value->bounds, face->bounds))
                << "card " << card->cid << ": " << value->text << " " << play::toText(value->bounds) << " on "
                << play::toText(face->bounds);
        }
        // The popup has to be gone before the next round, since the reward is looked up by name
        // from the stage and an old one could be found instead.
        PopupManager::getInstance().removeAllPopup();
        Loop::runFor(1);
    }
}

// Not every size meets every language: English and French run at 960 by 640 and 1920 by 1280,
// Spanish and Portuguese at 1024 by 768. With six stages, each of the three tests runs six times.
INSTANTIATE_TEST_SUITE_P(Stages, CardLayout,
                         testing::Values(Stage{{960, 640}, "en-US"}, Stage{{960, 640}, "fr-FR"},
                                         Stage{{1920, 1280}, "en-US"}, Stage{{1920, 1280}, "fr-FR"},
                                         Stage{{1024, 768}, "es-ES"}, Stage{{1024, 768}, "pt-BR"}),
                         nameOf);

} // namespace
} // namespace game
