/*
 * Builds widgets on a stage, drives touches and the loop by hand, then reads back positions,
 * textures and recorded callbacks. Most cases share a fixture whose log collects strings from the
 * callbacks, so its order shows the order of events. Running the loop for a set time lets a case
 * look at an animation halfway as well as at its end. The cases for the navigation map and the
 * component base need no shared state and run without the fixture.
 */
#include "core/UIBasicGpu.h"
#include "fw/tools/loggers/ConsoleLog.h"
#include "platform/audio/Mixer.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TouchRouter.h"
#include "platform/time/Loop.h"
#include "tests/support/Toolkit.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/buttons/BtnNavigation.h"
#include "utils/buttons/BtnScale.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/buttons/SwitchButton.h"
#include "utils/buttons/WhiskoraBackgroundBtn.h"
#include "utils/effects/AnimatedGlow.h"
#include "utils/effects/ParticleManager.h"
#include "utils/effects/UIRayon.h"
#include "utils/ui/GraphicsUtils.h"
#include "utils/ui/InAppLogger.h"
#include "utils/ui/InputWhiskora.h"
#include "utils/views/NavigationMap.h"
#include "utils/views/ScreenBuilder.h"

#include <gmock/gmock.h>

namespace utils {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest makes a fresh fixture for each test, so the log starts empty. Test bodies are
// subclasses of it and can therefore reach the protected members of Toolkit.
class Widgets : public testing::Test, protected test::Toolkit {
protected:
    // The callback keeps a pointer to the log and the bare text pointer, so it must not run after
    // the test has ended, and the text must live as long; string literals do.
    auto note(const char* what) {
        return [notes = &log, what] { notes->push_back(what); };
    }

    std::vector<std::string> log;
};

// The using declarations are public so that the tests can call these two members of the base from
// outside.
class Lobby : public ScreenBuilder {
public:
    Lobby() : ScreenBuilder("Lobby", "timeLessPopup") { useAtlas("timeLess"); }
    using ScreenBuilder::changeView;
    using ScreenBuilder::useNoTransitions;
};

TEST_F(Widgets, ALayoutIsScaledNestedAndFoundByName) {
    // Lengths are halved on the way to the screen: x -191 becomes -95.5, y 40 becomes 20 and text
    // size 60 becomes 30. Rotation is written in degrees and kept in radians; the colour 16777215
    // is 0xFFFFFF, white.
    UIBuilder::UI_LIST = *Xml::parse(R"(<uiBuilders><uiBuilder name="shelf">
        <item type="Sprite" name="jar" x="-191" y="40" alpha="0.5" scaleX="1" scaleY="2" rotation="90">
            <item type="TextField" name="label" width="200" height="80" size="60" color="16777215" align="right"/>
        </item>
        <item type="QuadBatch" name="coins"><item name="coin" texture="credit1"/><item texture="credit2"/></item>
        </uiBuilder>
        <uiBuilder name="noPicture"><item type="Image" texture="nothing"/></uiBuilder>
        <uiBuilder name="noType"><item type="Video"/></uiBuilder></uiBuilders>)");
    const auto shelf = addSprite(screens);
    const auto builder = UIBuilder::buildEntry(shelf, "shelf");

    const auto jar = builder->getChild<Sprite>("jar");
    EXPECT_EQ(jar->position(), (Point{-95.5, 20}));
    EXPECT_DOUBLE_EQ(jar->rotation(), radians(90));
    const auto label = builder->getTextField("label");
    EXPECT_EQ(label->format(), (TextFormat{.font = "", .size = 30, .color = WHITE, .align = HAlign::Right}));
    // Items of a QuadBatch become quads: both are counted, but the named one cannot be found as a
    // child.
    EXPECT_EQ(builder->getChild<QuadBatch>("coins")->numQuads(), 2);
    EXPECT_FALSE(builder->getChild("coin"));

    // The path for resolveUI must name each level, so leaving out jar finds nothing. findChild
    // accepts the shortened path because it also searches deeper.
    EXPECT_EQ(UtilsDisplayGpu::resolveUI(screens, "shelf.jar.label"), label);
    EXPECT_FALSE(UtilsDisplayGpu::resolveUI(screens, "shelf.label", false));
    EXPECT_EQ(UtilsDisplayGpu::findChild(screens, "shelf.label"), label);
    EXPECT_THROW(UtilsDisplayGpu::requireChild<Image>(screens, "label"), std::runtime_error);

    builder->dispose();
    EXPECT_EQ(shelf->numChildren(), 0);
    // A texture that does not exist, an unknown item type and a name absent from the list.
    for (const char* faulty : {"noPicture", "noType", "noEntry"})
        EXPECT_THROW(UIBuilder::buildEntry(shelf, faulty), std::runtime_error) << faulty;
}

TEST_F(Widgets, AScreenLoadsShowsHidesAndTakesEverythingWithIt) {
    const auto lobby = addAt(screens, make<Lobby>(), 500);
    // The screen is shown from CAN_SHOW, when loading is done, not when initialize returns; right
    // after that call the title does not exist yet.
    lobby->addEvent(Lobby::CAN_SHOW, callbackOn(lobby, &Lobby::show));
    lobby->addEvent(Lobby::VIEW_READY, note("ready"));
    lobby->addEvent(Lobby::CHANGE_VIEW, [&](const std::string& name) { log.push_back("to " + name); });
    lobby->addEvent(Lobby::REMOVE_VIEW, [&](const std::string& name) { log.push_back("remove " + name); });
    lobby->initialize();
    EXPECT_FALSE(lobby->getChildFromBuilder("title"));
    Loop::runFor(0.5);
    EXPECT_EQ(lobby->x(), 0);

    const auto button = lobby->own<WhiskoraBtn>(lobby->child("continueButton"));
    lobby->changeView("ShopScreen");
    lobby->hide();
    Loop::runFor(0.5);
    EXPECT_EQ(lobby->x(), -920);
    // Without transitions the second "ready" has to come at once, as the loop does not run again
    // before the log is compared.
    lobby->useNoTransitions();
    lobby->show();
    EXPECT_THAT(log, ElementsAre("ready", "to ShopScreen", "remove Lobby", "ready"));

    // Destroying the screen takes the button it owns and its atlas along. The reference held here
    // keeps the button object alive; reading its x then gives 0 and reports a problem instead of
    // throwing.
    UtilsDisplayGpu::destroyGpuUI(lobby);
    EXPECT_FALSE(lobby->parent() || GpuAssets::existTextureAtlas("timeLess"));
    EXPECT_EQ(button->x(), 0);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("WhiskoraBtn rencontre une erreur via la méthode get 'x'")));
}

TEST_F(Widgets, AScreenWhoseAtlasIsDamagedEndsTheGameWithADialog) {
    // The damaged bytes must be in place before the screen asks for its atlas. Loading then fails,
    // CAN_SHOW does not fire and the log stays empty.
    GpuAssets::addATF("timeLess", asBytes("gnawed"));
    const auto lobby = addAt(screens, make<Lobby>(), 500);
    lobby->addEvent(Lobby::CAN_SHOW, note("can show"));
    testing::internal::CaptureStderr();
    lobby->initialize();
    Loop::settle();

    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("missing or damaged: timeLess.atf"));
    EXPECT_TRUE(log.empty());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("timeLess")));
    closeDialog();
}

TEST(NavigationMap, RefusesANameTwiceAndChangesToUnknownNames) {
    const auto map = make<NavigationMap>();
    // No view called Game exists, yet the button is accepted: only the view that holds a button
    // has to be known.
    map->addView("Map", {}).addButton("Map", "play", "Game");
    EXPECT_EQ(map->getView("Map")->buttons.at(0).action, "Game");
    EXPECT_THROW(map->addView("Map", {}), std::logic_error);
    EXPECT_THROW(map->addButton("Shop", "buy", "Labo"), std::logic_error);
}

TEST(UIBasicGpu, TearsItsContentDownAndThenRefusesUse) {
    const auto parent = make<Sprite>();
    const auto component = make<UIBasicGpu>(addSprite(parent));
    const auto child = component->addChild(make<Sprite>());
    // The component takes its own sprite out of the parent as well as destroying its children. The
    // reference to the child keeps that object readable afterwards.
    component->destroy();

    EXPECT_TRUE(child->destroyed());
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_THAT([&] { component->show(); },
                testing::ThrowsMessage<std::logic_error>("UIBasicGpu :: show - DisplayObject ne peut être null."));
}

TEST_F(Widgets, ButtonsShrinkWhileHeldAndActWhereverTheFingerIsLifted) {
    int clicks = 0;
    Mixer::played().add([&] { ++clicks; });
    const auto large = addImage(screens, "credit1", 700, 100);
    // The held scale is relative to the button's own: 0.9 times 2 gives the 1.8 below.
    large->setScale(2);
    const auto scaled = make<BtnScale>(screens, note("act"), "Cancel");
    scaled->move(500, 100);
    const struct {
        Ref<BasicStUI> button;
        double heldScale;
        int clicks;
    } cases[] = {
        {make<BasicButton>(large, note("act")), 1.8, 0},
        {make<BtnBuilder>(addSprite(screens, 200, 300), "Play", note("act")), 0.9, 1},
        {make<BtnWhiskora>(addSprite(screens, 100, 100), GpuAssets::getTexture("btnClose"), note("act")), 0.95, 0},
        {make<BtnNavigation>(addSprite(screens, 200, 100), "iconMap", "", note("act")), 0.95, 0},
        {scaled, 0.95, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(typeid(*expected.button).name());
        press(expected.button->ui);
        Loop::runFor(0.1);
        EXPECT_DOUBLE_EQ(expected.button->scale(), expected.heldScale);
        // Sounds are counted before the release, so they belong to the press. The exchange resets
        // the counter for the next row, as the one below does for the log.
        EXPECT_EQ(std::exchange(clicks, 0), expected.clicks);
        EXPECT_TRUE(log.empty());
        // The finger is lifted away from the button, and the action still runs. The scale is back
        // at once, without another turn of the loop.
        Display::touches().release({950, 630});
        EXPECT_EQ(expected.button->scale(), expected.button->defaultScale);
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("act"));
    }

    press(scaled->ui);
    // Disabling a held button cancels its action, but the release must still restore the size, or
    // it would stay shrunk.
    scaled->enabled = false;
    release(scaled->ui);
    EXPECT_EQ(scaled->scale(), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Widgets, AStretchedButtonGrowsByWholeSlices) {
    const auto widthFor = [](const char* label, const char* type) {
        return make<BtnScale>(nullptr, nullptr, label, type)->texture()->width();
    };
    // A width is two fixed ends plus whole slices of 40: 12 + 80 + 12 = 104 for green, 32 + 40 +
    // 12 = 84 for back. Without its ends, 24 together, the long label's width must be a multiple
    // of 40.
    EXPECT_EQ(widthFor("I", BtnScale::TYPE_GREEN), 12 + 2 * 40 + 12);
    EXPECT_EQ(widthFor("I", BtnScale::TYPE_BACK), 32 + 40 + 12);
    EXPECT_EQ(std::fmod(widthFor("A much longer label", BtnScale::TYPE_PINK) - 24, 40), 0);
}

TEST_F(Widgets, ASwitchSlidesAndTurnsBackMidWay) {
    const auto holder = addSprite(screens);
    addImage(holder, "switchTrack");
    const auto knob = addImage(holder, "switchBtnOff");
    knob->setName("switchBtn");
    const auto toggle = make<SwitchButton>(holder, note("flip"), true);
    // The knob was added without a position; the switch itself puts it at 56, the place for on.
    EXPECT_EQ(knob->x(), 56);

    tap(holder);
    EXPECT_EQ(knob->texture()->name(), "switchBtnOff");
    // The knob is near 30 here, still on its way. The second tap has to turn it around from there,
    // and both taps count as flips.
    Loop::runFor(0.1);
    EXPECT_NEAR(knob->x(), 30, 1);
    tap(holder);
    Loop::runFor(0.2);
    EXPECT_EQ(knob->x(), 56);
    EXPECT_TRUE(toggle->state());
    EXPECT_EQ(log.size(), 2U);
}

TEST_F(Widgets, ANameIsTypedMarkedAndForgotten) {
    const auto input = make<InputWhiskora>(screens, false, false, InputWhiskora::DEFAULT_BACKGROUND, 300);
    const auto mark = as<Image>(input->children().back());
    tap(input);
    // The tap comes first because typed text goes to the input that has the focus.
    TextInput::focused()->typeText("Zoé");
    input->setError();
    // The later verdict replaces the earlier one on the same mark.
    input->setGood();
    EXPECT_EQ(input->text(), "Zoé");
    EXPECT_TRUE(mark->visible());
    EXPECT_EQ(mark->texture()->name(), "InputGood");

    input->hide();
    input->show();
    EXPECT_TRUE(input->text().empty() && !mark->visible());
}

TEST_F(Widgets, TextShrinksOrWrapsToFit) {
    TextBitmap& texts = TextBitmap::getInstance();
    const std::string format = texts.getTxtFormat("VezeduRavur", 20, WHITE);
    const char* const sentence = "Él déjà comió o coração do égoutier";
    EXPECT_EQ(format, "VezeduRavur_16777215_20_left_false");

    const OutlineText free = texts.getTextField(sentence, false, format);
    // The font is drawn at twice the size named in the format, 40 for 20.
    EXPECT_EQ(free.format().size, 40);
    EXPECT_EQ(texts.createText(sentence, false, format).width(), free.textWidth() + 8);

    // A single line that is too wide gets a smaller font, whereas the wrapped text below keeps 40
    // and breaks into lines.
    const OutlineText line = texts.getTextField(sentence, false, format, free.textWidth() / 2);
    EXPECT_LE(line.textWidth(), free.textWidth() / 2);
    EXPECT_GE(line.format().size, 18);

    EXPECT_EQ(texts.getTextField(sentence, true, format, 200).format().size, 40);
    const Bitmap block = texts.createText(sentence, true, format, 200, 90);
    EXPECT_EQ(block.width(), 200);
    EXPECT_LE(block.height(), 90 + 8);

    // No font size fits half a unit, which gives the one warning; the calls before it must have
    // logged nothing.
    texts.createText(sentence, false, format, 0.5);
    EXPECT_THAT(ConsoleLog::lines(), ElementsAre("Attention font size à 0"));
}

TEST_F(Widgets, APlayersNameIsNeverMarkup) {
    const std::string name = "<font color='#FF0000'>R&amp;D<br>";
    EXPECT_EQ(captionsOf(*makeText(name), {}).at(0).text, name);
    // Only with html set are the tags dropped and the entity resolved.
    EXPECT_EQ(captionsOf(*makeText("<b>R&amp;D</b>", {.html = true}), {}).at(0).text, "R&D");
}

TEST_F(Widgets, PicturesAreMirroredAndDrawnFacesAreKeptByName) {
    const auto coin = GpuAssets::getTexture("credit2");
    // Parts of 30 by 30 make 60 by 60 when four are joined, and 30 by 60 when two are stacked.
    EXPECT_EQ(GraphicsUtils::create4partsImage(coin)->bounds(), (Rect{0, 0, 60, 60}));
    EXPECT_EQ(GraphicsUtils::create2partsImage(coin, WHITE, true)->bounds(), (Rect{0, 0, 30, 60}));
    EXPECT_EQ(createSpacer(400)->bounds(), (Rect{0, 0, 400, 4}));

    const auto face = [](double width) {
        return WhiskoraBackgroundBtn::textureFor("Yes", width, 60, WhiskoraBackgroundBtn::COLORS_GREEN, WHITE);
    };
    const auto first = face(200);
    // Another width still gets the kept texture. Once that is destroyed, the next request must
    // draw a new one instead of handing out the disposed one.
    EXPECT_EQ(face(50), first);
    first->destroy();
    EXPECT_FALSE(face(200)->isDisposed());
}

TEST_F(Widgets, RaysTurnBurstOnceAndFadeAway) {
    const auto holder = addSprite(screens);
    const auto rays = make<UIRayon>(holder);
    EXPECT_TRUE(ParticleManager::getInstance().particleExist(StaticParticle::FIREWORK));
    Loop::runFor(0.5);
    EXPECT_EQ(holder->alpha(), 1);
    // 30 degrees in half a second is a turn of 60 degrees a second.
    EXPECT_NEAR(holder->childAt(0)->rotation(), radians(30), radians(1.1));
    EXPECT_GT(holder->childByName<ParticleSystem>("particules/firework")->numParticles(), 0);

    Loop::runFor(2.6);
    const double stoppedAt = holder->childAt(0)->rotation();
    Loop::runFor(0.5);
    EXPECT_EQ(holder->alpha(), 0);
    EXPECT_EQ(holder->childAt(0)->rotation(), stoppedAt);
    // Starting again leaves one child, so no second firework joins the rays.
    rays->start();
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(Widgets, AGlowBlinksUntilOneFadeAfterItsStop) {
    const auto glow = make<AnimatedGlow>(addSprite(screens));
    glow->add(addQuad(screens, {100, 100, 50, 20}, WHITE), {5, -5}, {10, 10});
    // The offset moves 100, 100 to 105, 95, and the extra size turns 50 by 20 into 60 by 30.
    EXPECT_EQ(glow->container.bounds(), (Rect{105, 95, 60, 30}));
    glow->start();
    const auto picture = glow->owner->childAt(0);

    Loop::runFor(0.4);
    // The steps end at 0.8, 1.2, 1.6 and 2.0 seconds, where the glow is dark, lit, dark and lit.
    for (const double alpha : {0, 1, 0, 1}) {
        Loop::runFor(0.4);
        EXPECT_NEAR(picture->alpha(), alpha, 0.05);
    }
    glow->stop();
    Loop::runFor(2);
    EXPECT_EQ(picture->alpha(), 1);
    glow->resume();
    Loop::runFor(0.8);
    EXPECT_NEAR(picture->alpha(), 0, 0.05);
}

TEST_F(Widgets, TheConsoleIsToggledByTouchesThatEndOnItsSquare) {
    // Written before the console exists, yet the console must show it.
    fw::log("early line");
    InAppLogger::initialize(Display::stage());
    const auto console = Display::stage().childAt(2);
    const auto square = Display::stage().childAt(3);

    // A press that is lifted elsewhere must not open the console.
    press(square);
    Display::touches().release({500, 500});
    EXPECT_FALSE(console->visible());
    tap(square);
    EXPECT_EQ(captionsOf(*console, {}).at(0).text, "early line");
    tap(square);
    EXPECT_FALSE(console->visible());
}

} // namespace
} // namespace utils
