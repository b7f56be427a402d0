/*
 * Opens boosters of various sizes and checks that the player can browse the cards and leave,
 * whatever becomes of the opening animation. The fixture registers the atlas description and the
 * skeleton before a booster is made, and open() runs the clock until the first card is shown. The
 * tests then press through the cards, close the view, destroy it early or spoil one of the assets.
 * Those assets are shared, so the test that spoils them puts them right before each case.
 */
#include "core/DisplayScale.h"
#include "core/GpuAssets.h"
#include "platform/data/Archive.h"
#include "platform/display/Display.h"
#include "platform/display/Painter.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "platform/uikit/Dialog.h"
#include "plugins/application/views/screen/ui/shop/UIOpenBooster.h"
#include "rules/Card.h"
#include "tests/support/Toolkit.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Long enough for the booster to burst and the first card to grow in.
constexpr double OPENING_SECONDS = 4;

class OpenBooster : public testing::Test, protected test::Toolkit {
protected:
    OpenBooster() {
        const Archive skeletons =
            *Archive::read(Folders::content() / "textures" / DisplayScale::textureType / "DGanimations_xml.bin");
        GpuAssets::addXML(UIOpenBooster::ATLAS, skeletons.xml(fmt::format("{}.xml", UIOpenBooster::ATLAS)));
        // Kept in the fixture so that a test that overwrites the registered skeleton can put the
        // sound one back.
        skeleton = skeletons.xml("DGanimBooster_skeleton.xml");
        GpuAssets::addXML("skeleton_DGanimBooster", skeleton);
    }

    ~OpenBooster() override {
        takeProblems(); // the toolkit alone has no sounds, no rats and no backdrop
    }

    // The cids run from 1 to count; a count of 0 gives an empty booster.
    static Cards cards(int count) {
        Cards made;
        for (int cid = 1; cid <= count; ++cid) {
            made.push_back(make<Card>());
            made.back()->cid = cid;
        }
        return made;
    }

    // Returns a booster whose opening is over, so callers may read the counter or press at once.
    Ref<UIOpenBooster> open(int count) {
        auto booster = make<UIOpenBooster>(addSprite(screens), cards(count));
        Loop::runFor(OPENING_SECONDS);
        return booster;
    }

    // Reads only the pictures that lie directly in the container, not what is nested deeper. The
    // counter, when there is one, comes last, which is why tests look at back().
    static std::vector<std::string> textsOf(const Ref<UIOpenBooster>& booster) {
        std::vector<std::string> texts;
        for (const Ref<Node>& node : booster->uiContainer()->children())
            if (as<Image>(node))
                for (const Caption& caption : captionsOf(*node))
                    texts.push_back(caption.text);
        return texts;
    }

    Xml skeleton;
};

TEST_F(OpenBooster, FiveCardsAreBrowsedOneByOneToTheLast) {
    const auto booster = open(5);
    EXPECT_EQ(textsOf(booster).back(), "1/5");
    // Going back from the first card stays on it. Likewise five presses forward from index 0 stop
    // at 4, the last of five cards.
    booster->previous();
    EXPECT_EQ(booster->currentIndex(), 0u);
    for (int press = 0; press < 5; ++press)
        booster->next();
    EXPECT_EQ(booster->currentIndex(), 4u);
    EXPECT_EQ(textsOf(booster).back(), "5/5");
}

TEST_F(OpenBooster, OneCardHasNoCounterAndNoneStillLetsThePlayerGoOn) {
    EXPECT_EQ(textsOf(open(1)).size(), 1u) << "the title alone";
    bool closed = false;
    // An empty booster still has its button, or the player could not leave it.
    const auto empty = open(0);
    empty->addEvent(UIOpenBooster::CLOSE, [&] { closed = true; });
    const Ref<Node> button = UtilsDisplayGpu::findChild(empty->ui, "bouton65Vert");
    ASSERT_TRUE(button) << "Continue";
    tap(button);
    EXPECT_TRUE(closed);
}

TEST_F(OpenBooster, OneDestroyedBeforeItsAtlasShowsNothingAndLetsTheAtlasGo) {
    const auto booster = make<UIOpenBooster>(addSprite(screens), cards(2));
    // Destroyed before the loop has run at all. Whatever the opening was waiting for then arrives
    // with no view to serve, and the atlas must not stay loaded.
    booster->destroy();
    Loop::runFor(OPENING_SECONDS);
    EXPECT_FALSE(GpuAssets::existTextureAtlas(UIOpenBooster::ATLAS));
}

TEST_F(OpenBooster, ADamagedAnimationIsSkippedAndTheCardsComeAtOnce) {
    // Each case spoils one asset in its own way: an empty skeleton, a well-formed one without the
    // booster's armature, and atlas bytes that are no texture.
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"no skeleton", [] { GpuAssets::addXML("skeleton_DGanimBooster", Xml()); }},
        {"a skeleton of something else",
         [] {
             GpuAssets::addXML("skeleton_DGanimBooster", *Xml::parse("<skeleton><armature name=\"rat\"/></skeleton>"));
         }},
        {"a garbled atlas", [] { GpuAssets::addATF(UIOpenBooster::ATLAS, asBytes("gnawed")); }},
    };
    for (const auto& [damage, doDamage] : damages) {
        SCOPED_TRACE(damage);
        // Restores the skeleton before the next damage is done, so that each case has a single
        // fault.
        GpuAssets::addXML("skeleton_DGanimBooster", skeleton);
        doDamage();
        const auto booster = open(2);
        EXPECT_EQ(textsOf(booster).back(), "1/2");
        bool closed = false;
        booster->addEvent(UIOpenBooster::CLOSE, [&] { closed = true; });
        const Ref<Node> button = UtilsDisplayGpu::findChild(booster->ui, "bouton65Vert");
        ASSERT_TRUE(button) << "Continue";
        tap(button);
        EXPECT_TRUE(closed);
        // A failed animation must not raise a dialog over the screen; the cards simply come
        // without it.
        EXPECT_FALSE(std::ranges::any_of(Display::overlay().children(), [](const Ref<Node>& node) {
            return as<Dialog>(node) != nullptr;
        })) << "nothing ends the game";
        booster->destroy();
        // Drops the atlas, garbled or not, so that the next case does not inherit it.
        GpuAssets::removeTextureAtlas(UIOpenBooster::ATLAS);
    }
}

} // namespace
} // namespace game
