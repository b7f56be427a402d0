#include "core/DisplayScale.h"
#include "core/GpuAssets.h"
#include "platform/data/Archive.h"
#include "platform/display/Painter.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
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
        GpuAssets::addXML(UIOpenBooster::ATLAS, skeletons.xml(std::string(UIOpenBooster::ATLAS) + ".xml"));
        GpuAssets::addXML("skeleton_DGanimBooster", skeletons.xml("DGanimBooster_skeleton.xml"));
    }

    ~OpenBooster() override {
        takeProblems(); // the toolkit alone has no sounds, no rats and no backdrop
    }

    static Cards cards(int count) {
        Cards made;
        for (int cid = 1; cid <= count; ++cid) {
            made.push_back(make<Card>());
            made.back()->cid = cid;
        }
        return made;
    }

    Ref<UIOpenBooster> open(int count) {
        auto booster = make<UIOpenBooster>(addSprite(screens), cards(count));
        Loop::runFor(OPENING_SECONDS);
        return booster;
    }

    static std::vector<std::string> textsOf(const Ref<UIOpenBooster>& booster) {
        std::vector<std::string> texts;
        for (const Ref<Node>& node : booster->uiContainer()->children())
            if (as<Image>(node))
                for (const Caption& caption : captionsOf(*node))
                    texts.push_back(caption.text);
        return texts;
    }
};

TEST_F(OpenBooster, FiveCardsAreBrowsedOneByOneToTheLast) {
    const auto booster = open(5);
    EXPECT_EQ(textsOf(booster).back(), "1/5");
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
    const auto empty = open(0);
    empty->addEvent(UIOpenBooster::CLOSE, [&] { closed = true; });
    const Ref<Node> button = UtilsDisplayGpu::findChild(empty->ui, "bouton65Vert");
    ASSERT_TRUE(button) << "Continue";
    tap(button);
    EXPECT_TRUE(closed);
}

TEST_F(OpenBooster, OneDestroyedBeforeItsAtlasShowsNothingAndLetsTheAtlasGo) {
    const auto booster = make<UIOpenBooster>(addSprite(screens), cards(2));
    booster->destroy();
    Loop::runFor(OPENING_SECONDS);
    EXPECT_FALSE(GpuAssets::existTextureAtlas(UIOpenBooster::ATLAS));
}

} // namespace
} // namespace game
