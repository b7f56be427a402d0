/*
 * Exercises the tutorial's widgets on a simulated stage: speech bubbles, the pulse effect, flying
 * coins, starter cards and the nickname form. The fixture loads the atlases first, then each test
 * builds its widgets, starts them and advances the loop by set amounts of time. Animation ends are
 * observed through events whose names go into one shared list, so their order and number can be
 * checked. Time passes in steps chosen just before and just after an expected moment.
 */
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "platform/time/Loop.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/tutorial/GiveCards.h"
#include "plugins/application/views/screen/ui/tutorial/GiveCurrency.h"
#include "plugins/application/views/screen/ui/tutorial/UIBubble.h"
#include "plugins/application/views/screen/ui/tutorial/UIChangePseudo.h"
#include "plugins/application/views/screen/ui/tutorial/UIFtuEffect.h"
#include "tests/support/Toolkit.h"
#include "utils/ui/InputWhiskora.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// Both atlases are requested and the loop is settled in the constructor, so a test body can build
// widgets at once without waiting for textures.
struct TutorialWidgets : testing::Test, test::Toolkit {
    TutorialWidgets() {
        for (const char* atlas : {"application", "connexion"})
            GpuAssets::getTextureAtlasAsync(atlas, {});
        Loop::settle();
    }

    // Several widgets can write to the same list, which keeps the order of events but not their
    // sender. Clear it between widgets when that matters.
    template <class Widget>
    void hear(Widget& widget, const EventType<>& type) {
        widget.addEventListener(type, [this, name = type.name] { heard.emplace_back(name); });
    }

    std::vector<std::string> heard;
};

/// A bubble too narrow for its sentence sets it as a column; wide enough, in lines of three words or more, and a
/// sentence of up to twelve words in three lines at most, a short one in two.
TEST_F(TutorialWidgets, ABubbleTellsWhetherItSetsItsSentenceInLines) {
    // Pairs of rows differ in width alone, which pins the switch between the two layouts: for the
    // five-word sentence it lies between 150 and 200.
    const struct {
        const char* text;
        double width;
        bool inLines;
    } cases[] = {
        {"Your turn! Drag the glowing rat onto the marked square.", 150, false},
        {"Your turn! Drag the glowing rat onto the marked square.", 700, true},
        {"Now put this one here.", 160, false},
        {"Now put this one here.", 700, true},
        {"Je commence.", 700, true},
        // Five words read well in two lines of three and two, not in three.
        {"Your last rat goes here.", 150, false},
        {"Your last rat goes here.", 200, true},
        {"À toi ! Glisse le rat qui brille sur la case marquée.", 170, false},
    };
    for (const auto& sentence : cases) {
        const auto bubble =
            addAt(screens, make<UIBubble>(sentence.text, sentence.width, 600, UIBubble::RIGHT_DOWN), 400, 300);
        EXPECT_EQ(bubble->setsInLines(), sentence.inLines) << sentence.text << " in " << sentence.width;
    }
}

TEST_F(TutorialWidgets, ABubbleGrowsAfterHalfASecondAndAShrinkCancelsTheGrowth) {
    const auto bubble = addAt(screens, make<UIBubble>("Hello", 240, 300, UIBubble::RIGHT_DOWN), 400, 300);
    // Without the last constructor argument the bubble starts at full scale; with true, as further
    // down, it starts at 0 and has to grow.
    EXPECT_EQ(bubble->scaleX(), 1);
    hear(*bubble, UIBubble::SHOWN);
    hear(*bubble, UIBubble::HIDDEN);
    bubble->show();
    // The status changes as soon as show() is called, while the SHOWN event comes later, between
    // 0.7 and 0.9 seconds.
    EXPECT_EQ(bubble->status(), "shown");
    Loop::runFor(0.7);
    EXPECT_TRUE(heard.empty());
    Loop::runFor(0.2);
    EXPECT_THAT(heard, ElementsAre("shown"));

    const auto growing = addAt(screens, make<UIBubble>("Hi", 240, 300, UIBubble::LEFT_UP, true), 400, 300);
    EXPECT_EQ(growing->scaleX(), 0);
    hear(*growing, UIBubble::SHOWN);
    hear(*growing, UIBubble::HIDDEN);
    // The first bubble has left "shown" in the shared list, which would hide whether the second
    // one reports it.
    heard.clear();
    growing->show();
    // Hiding at 0.2 seconds falls inside the half-second wait before the growth. One more second
    // is then enough for a growth that was not cancelled to report "shown", so a lone "hidden"
    // proves the cancelling.
    Loop::runFor(0.2);
    growing->hide();
    Loop::runFor(1);
    EXPECT_THAT(heard, ElementsAre("hidden"));
    EXPECT_EQ(growing->status(), "hidden");

    // A hidden bubble still accepts a new direction and new words.
    growing->update(UIBubble::BOTTOM_LEFT);
    growing->updateTxt("Again", true);
    EXPECT_EQ(growing->direction(), UIBubble::BOTTOM_LEFT);
    bubble->destroy();
    // The second call must have no effect, as owners may destroy a bubble more than once.
    bubble->destroy();
}

TEST_F(TutorialWidgets, ABubbleTakesAsMuchOfItsRoomAsItsWordsNeedAndFitsAgainToNewWords) {
    const std::string sentence = "Bienvenue dans mes égouts ! Je suis le professeur Zuvo, et voici mon laboratoire.";
    const auto bubble = addAt(screens, make<UIBubble>("Hello", 360, 300, UIBubble::RIGHT_DOWN), 400, 300);
    // This pointer is read again after updateTxt(), so the bubble has to keep the same text field
    // and change its content instead of replacing it.
    const TextField* message = bubble->fittedText();
    ASSERT_NE(message, nullptr);
    // The room offered is 360 by 300, but one short word has to take far less of it.
    EXPECT_LT(bubble->fittedBox().width, 240);
    EXPECT_LT(bubble->fittedBox().height, 150);
    EXPECT_EQ(message->lineCount(), 1);

    bubble->updateTxt(sentence, true);
    const Rect box = bubble->fittedBox();
    EXPECT_GT(box.width, 240);
    EXPECT_LE(box.width, 360);
    EXPECT_LE(box.height, 300);
    EXPECT_EQ(message->shownFontSize(), message->fontSize()) << "the words keep their size";
    EXPECT_LE(message->lineCount(), 4);
    // Where it stands is its middle, whatever its size.
    EXPECT_NEAR(bubble->stageBounds().center().x, 400, 25);
}

TEST_F(TutorialWidgets, APulseGrowsByItsFactorAndGivesTheScaleBackWhenStopped) {
    const auto picture = addSprite(screens);
    picture->setScale(0.8);
    const auto pulse = make<UIFtuEffect>(picture);
    Loop::runFor(0.5);
    // Half a second is the peak: 0.8 times 1.02 gives 0.816. After a full second the scale is back
    // at 0.8.
    EXPECT_NEAR(picture->scaleX(), 0.816, 1e-3);
    Loop::runFor(0.5);
    EXPECT_NEAR(picture->scaleY(), 0.8, 1e-3);
    // This stops the pulse in the middle of its second beat, at 1.2 seconds. The exact comparison
    // that follows requires the starting scale to be put back as it was, and the later one that no
    // animation goes on changing it.
    Loop::runFor(0.2);
    pulse->destroy();
    EXPECT_EQ(picture->scaleX(), 0.8);
    Loop::runFor(0.5);
    EXPECT_EQ(picture->scaleX(), 0.8);
}

TEST_F(TutorialWidgets, CoinsFlyOneAfterTheOtherAndSayOnceThatTheyAreAllThere) {
    const auto coins = addAt(screens, make<GiveCurrency>(1, 30), 480, 320);
    hear(*coins, GiveCurrency::COMPLETE);
    Loop::runFor(0.3);
    // The coins exist before play() is called; they are removed by the time the flight is
    // complete.
    EXPECT_EQ(coins->numChildren(), GiveCurrency::COINS);
    coins->play({-400, -300});
    // The end is expected between 1.3 and 1.5 seconds after play(). The list must then hold
    // exactly one entry, so a report for each coin would fail.
    Loop::runFor(1.3);
    EXPECT_TRUE(heard.empty());
    Loop::runFor(0.2);
    EXPECT_THAT(heard, ElementsAre("GiveCurrency.complete"));
    EXPECT_EQ(coins->numChildren(), 0);
}

TEST_F(TutorialWidgets, TheStarterCardsLandInTwoRowsAndMissingValuesReadAsZero) {
    const auto params = *Xml::parse(R"(<params>
        <card cid="95"><values><v>5</v><v>3</v><v>10</v></values><elements><e>3</e></elements></card>
        <card cid="1"/><card cid="4"/><card cid="7"/><card cid="10"/></params>)");
    const auto cards = addAt(screens, make<GiveCards>(params), 365, 192);
    ASSERT_EQ(cards->cards().size(), 5u);
    const Ref<Card> first = cards->cards()[0]->card();
    // Card 95 gets the id "950".
    EXPECT_EQ(first->id, "950");
    EXPECT_EQ(first->getValue(2), 10);
    // Three values are given, so index 3 has none and reads as 0. Cards without a values element
    // have to load as well.
    EXPECT_EQ(first->getValue(3), 0);
    EXPECT_EQ(first->getElement(0), 3);
    // Taken before play(), so that the expected position rests on the size the card had at the
    // start.
    const double w = cards->cards()[1]->width();
    cards->play();
    Loop::runFor(1.5);
    EXPECT_NEAR(cards->cards()[1]->x(), 1.2 * w, 1);
    EXPECT_NEAR(cards->cards()[1]->rotation(), radians(2), 1e-6);
    // Card 3 lies lower than card 1, which shows the second row.
    EXPECT_GT(cards->cards()[3]->y(), cards->cards()[1]->y());
    takeProblems(); // the rats' own pictures are not loaded here
}

TEST_F(TutorialWidgets, TheFormRefusesItsExampleAndSendsOneNicknameAtATime) {
    // The first letter may take more than one byte in UTF-8, so changing a single byte would not
    // do. A leading space is left alone and the letter after it stays small.
    EXPECT_EQ(capitalizeFirst("émile"), "Émile");
    EXPECT_EQ(capitalizeFirst("bob"), "Bob");
    EXPECT_EQ(capitalizeFirst(" bob"), " bob");

    std::vector<std::string> sent;
    const auto form = make<UIChangePseudo>(addSprite(screens));
    form->addEvent(UIChangePseudo::CHANGE_PSEUDO, [&](const std::string& name) { sent.push_back(name); });
    form->initialize();
    // The input field is there only after the loop has settled.
    Loop::settle();
    ASSERT_NE(form->input(), nullptr);
    EXPECT_EQ(form->input()->text(), form->proposal());
    // The field still holds the proposed example, so nothing is sent.
    form->send();
    EXPECT_TRUE(sent.empty());

    form->input()->dispatchEvent(TextInput::FOCUS_IN);
    EXPECT_EQ(form->input()->text(), "");
    form->input()->setText("zoé");
    // ENTER sends the name with its first letter raised, and the form then waits for an answer:
    // the send() that follows adds nothing.
    form->input()->dispatchEvent(TextInput::ENTER);
    form->send();
    EXPECT_THAT(sent, ElementsAre("Zoé"));
    // A refusal lets the form send again. The text is kept, so the same name goes out a second
    // time.
    form->refused();
    form->send();
    EXPECT_THAT(sent, ElementsAre("Zoé", "Zoé"));
    form->destroy();
    form->destroy();
}

} // namespace
} // namespace game
