/*
 * Checks the tutorial scripts in the content folder against the game's own data and rules. One
 * test reads every script for its first id, its sentences in four languages and its closing step;
 * another checks the hands dealt and plays the main duel to its end. The last plays two lesson
 * duels. `playDuel` turns a script's codes into the events that the game commands handle, and the
 * tests then read the outcome from `ModelGame` or from the board updates they listened to.
 */
#include "platform/data/Archive.h"
#include "platform/data/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/tutorial/TutorialCommands.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/Deck.h"
#include "tests/plugins/application/GameTest.h"

#include <ranges>
#include <set>

namespace game {
namespace {

// Both the read and the parse are dereferenced directly, so the path must name a file that exists
// under the content folder and is well formed.
Xml bakedXml(const std::string& path) {
    return *Xml::parse(asText(*readFile(Folders::content() / path)));
}

struct Script {
    std::string file;
    int firstId; ///< -1 for the main script, numbered by place
};

const Script SCRIPTS[] = {{"ftu", -1},      {"ftuBoss2", 900},    {"ftuDegrad", 100},
                          {"ftuMap2", 200}, {"ftuEvilZuvo", 700}, {"ftuLabo", 1000}};

// The card definitions must be in the model before a duel is played or a hand is checked, so the
// constructor loads them for each test.
struct ShippedScripts : GameTest {
    ShippedScripts() {
        model<ModelData>().cards = CardDefinitions(*Xml::parse(asText(*readFile("content/data/Cards.xml"))));
    }

    /// Plays a duel's steps as the interpreter and the board would, dropping each card that the script marks.
    void playDuel(const Xml& script) {
        for (const Xml& step : script.children("step")) {
            const Xml code = step.child("code");
            const std::string type = code.attribute("type");
            // An end code closes the duel: it is raised and the rest of the script is left
            // unplayed.
            if (type == "end_game" || type == "endGame2" || type == "endGame3")
                return raise(TutorialEvent::NEXT_FTU_GAME, code);
            // The turn is handed over before the card is dropped, and a card follows just when the
            // turn belongs to player 0.
            if (type == "game2_next") {
                raise(TutorialEvent::NEXT_FTU_GAME, code);
                if (code.child("player").intText() == 0)
                    dropFirstFreeCard();
            } else if (type.starts_with("game")) {
                raise(TutorialEvent::INIT_FTU_GAME, code);
                // The script names a card by number, and the id of the card in hand is that text
                // with a 0 appended: 141 becomes "1410".
                if ((type == "game1_play" || type == "game1_finish") && code.child("player").intText() == 0)
                    raise(TutorialEvent::PLACE_CARD_FTU, CardPlacement{.player = 0,
                                                                       .idCard = code.child("card").text() + "0",
                                                                       .pos = code.child("box").intText()});
            }
        }
    }

    void dropFirstFreeCard() {
        ModelGame& game = model<ModelGame>();
        const Ref<Card> card = game.getRandomCard(0);
        // A null card fails the test here and leaves this helper before `card->id` is read; the
        // duel's loop itself goes on.
        ASSERT_NE(card, nullptr);
        raise(TutorialEvent::PLACE_CARD_FTU,
              CardPlacement{.player = 0, .idCard = card->id, .pos = game.getFreeBoxes().at(0)});
    }
};

TEST_F(ShippedScripts, EachLessonStartsAtItsIdAndSaysOnlyWhatIsWrittenInFourLanguages) {
    // Sentence names are kept for each language, and those with empty text are left out, so a
    // sentence that one language lacks fails under that language.
    std::map<std::string, std::set<std::string>> keys;
    for (const std::string language : {"en", "fr", "es", "pt"}) {
        const Xml table = Archive::read(Folders::content() / ("xml/" + language + "/i18n.bin"))->xml("ftu.xml");
        for (const Xml& string : table.children("string"))
            if (!string.text().empty())
                keys[language].insert(string.attribute("name"));
    }
    for (const Script& script : SCRIPTS) {
        SCOPED_TRACE(script.file);
        const Xml steps = bakedXml("xml/" + script.file + ".xml");
        ASSERT_FALSE(steps.children("step").empty());
        // The main script has no id of its own to compare, which -1 marks.
        if (script.firstId >= 0) {
            EXPECT_EQ(steps.children("step").front().intAttribute("n"), script.firstId);
        }
        for (const Xml& bubble : steps.descendants("bubble")) {
            for (const auto& [language, names] : keys) {
                // The word "nothing" is exempt from the lookup, as a bubble may carry it without a
                // sentence.
                if (bubble.text() != "nothing") {
                    EXPECT_TRUE(names.contains(bubble.text())) << bubble.text() << " in " << language;
                }
            }
        }
        const Xml last = steps.children("step").back();
        EXPECT_TRUE(last.hasAttribute("savePoint") || last.hasAttribute("endPush")) << "the lesson must close";
    }
}

TEST_F(ShippedScripts, EveryScriptedDuelDealsDistinctCardsAndTheFirstIsWonByTheScriptedMoves) {
    for (const Script& script : SCRIPTS) {
        for (const Xml& code : bakedXml("xml/" + script.file + ".xml").descendants("code")) {
            for (const char* hand : {"playerCards", "opponentCards"}) {
                // The set is new for each hand, so a repeat counts within one hand; the same card
                // may be dealt to both players.
                std::set<std::string> ids;
                for (const Xml& card : code.child(hand).children("card")) {
                    EXPECT_NE(model<ModelData>().cards.find(card.intText()), nullptr) << card.intText();
                    EXPECT_TRUE(ids.insert(card.text()).second) << script.file << " deals " << card.text() << " twice";
                }
            }
        }
    }
    playDuel(bakedXml("xml/ftu.xml"));
    ASSERT_TRUE(model<ModelGame>().result);
    EXPECT_TRUE(model<ModelGame>().result->win);
    EXPECT_EQ(model<ModelGame>().result->nbWinCards, 8);
}

TEST_F(ShippedScripts, TheDegradationLessonDegradesAndTakesWithCard141AndTheElixirDuelIsLost) {
    const Xml degradation = bakedXml("xml/ftuDegrad.xml");
    /// The cell, the attacker's cell and the new holder of each update, as it came.
    std::vector<std::array<int, 3>> updates;
    context->eventDispatcher().addEventListener(GameLBEvent::UPDATE_BOARD_CARD, [&](const BoardCardUpdate& update) {
        updates.push_back({update.pos, update.slotEnemy, update.card->holder});
    });
    playDuel(degradation);
    ASSERT_FALSE(updates.empty());
    // The first update is for cell 4, attacked from cell 1, and leaves the card with player 0.
    EXPECT_EQ(updates.front(), (std::array{4, 1, 0}));

    // This duel needs a deck of the player's own. Nine definitions are cloned into it, so that
    // what the duel does to a card leaves the definitions as they were.
    model<MyUserModel>().decks = Decks{make<Deck>()};
    for (const Ref<Card>& card : model<ModelData>().cards.all() | std::views::take(9))
        model<MyUserModel>().decks->front()->cards.push_back(card->clone());
    playDuel(bakedXml("xml/ftuEvilZuvo.xml"));
    ASSERT_TRUE(model<ModelGame>().result);
    EXPECT_FALSE(model<ModelGame>().result->win);
    EXPECT_EQ(model<ModelGame>().getOpponent()->firstname, "Zuvo");
}

} // namespace
} // namespace game
