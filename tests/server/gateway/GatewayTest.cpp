/*
 * Drives a running server from outside, with signed player calls and raw bytes on loopback
 * sockets, then compares the answers with the account the server holds. A refused call is checked
 * twice, by its answer and by the unchanged account, since an answer alone would not show a
 * partial write. Where lasting storage matters, the server is restarted between the write and the
 * read. The last two tests work on the database file itself: one overwrites part of it, the other
 * kills a writing child process and looks at what was committed.
 */
#include "platform/net/Socket.h"
#include "platform/storage/Files.h"
#include "platform/time/Loop.h"
#include "server/Catalogue.h"
#include "server/LocalServer.h"
#include "server/gateway/CallWatch.h"
#include "server/store/Fields.h"
#include "server/store/Store.h"
#include "tests/support/server/TestServer.h"

#include <fmt/format.h>

#include <csignal>
#include <sys/wait.h>

namespace server {
namespace {

using test::TestPlayer;
using testing::HasSubstr;

// The test framework builds a new fixture for each test, so no accounts carry over from one to the
// next. The sockets are declared after the server and are therefore destroyed before it.
class Gateway : public testing::Test {
protected:
    /// Sends raw bytes; gives what came back, followed by "closed" once the server has hung up.
    std::shared_ptr<std::string> sendRaw(std::string_view bytes) {
        // Shared with the handlers, because the connection outlives this method: a caller that
        // keeps the pointer sees later data, and a later "closed", appear in the same string.
        const auto reply = std::make_shared<std::string>();
        // Serves both closing and failing, so "closed" tells that the connection ended, not how.
        const Callback<> onEnd = [reply] { *reply += "closed"; };
        const auto socket = sockets.emplace_back(make<Socket>());
        socket->setHandlers(
            {.onData = [reply](ByteView data) { *reply += asText(data); }, .onClose = onEnd, .onError = onEnd});
        socket->connect("127.0.0.1", server->port());
        // The loop runs here so that the connection can come up before the write, and again after
        // it so that the reply can arrive before the string is returned.
        Loop::settle();
        socket->write(asBytes(bytes));
        Loop::settle();
        return reply;
    }

    test::TestServer server;
    std::vector<Ref<Socket>> sockets;
};

TEST_F(Gateway, ANewPlayerGetsWhatTheGameNeedsToStart) {
    TestPlayer ann{server->gatewayUrl()};
    // Asked before any login, so it must work without a session. The port in the answer is that of
    // the duels, not the one this call went to, and version 1.3.1 is answered with 1.3.
    EXPECT_EQ(ann.call("getConfig", {"1.3.1"}),
              Value::list({Value::record({{"ip", "127.0.0.1"}, {"port", server->duelPort()}, {"version", "1.3"}})}));

    const Value login = ann.call("loginWithDid", {"ann's phone", "android"});
    // Until here ann knows just the address of the gateway; her id, compared below, comes from the
    // login answer taken over here.
    const Value user = ann.adopt(login);
    EXPECT_EQ(login.at(3), "");
    EXPECT_EQ(user.alias(), "GameUser");
    EXPECT_EQ(Value::list({user["currentBoss"], user["rank"], user["cards"], user["dateRegister"]}),
              Value::list({1, 10, 9, "2023-11-14 22:13:20"}));

    Value uids = Value::list();
    const Value cards = ann.call("getCards");
    for (const Value& card : cards.items()) {
        // 6553f100 is 1700000000 in hexadecimal, the Unix second of the registration date above,
        // 2023-11-14 22:13:20 UTC. So a uid begins with the time at which its card was made.
        EXPECT_THAT(card["uid"].toText(), testing::StartsWith("6553f100"));
        EXPECT_EQ(card["oo"], ann.id);
        uids.push(card["uid"]);
    }
    // The first deck of a new player holds all the cards, in the order of getCards.
    EXPECT_EQ(ann.call("getDecks").at(0)["cards"], uids);
    EXPECT_THAT(ann.call("getLibrary").toText(), testing::StartsWith("01001001"));
    EXPECT_TRUE(ann.call("getBonuses").at(3).has("_credit_2"));
    EXPECT_TRUE(ann.call("getStaticData")["ranks"].isList());
    EXPECT_EQ(ann.call("getLightUser")["credit_1"], user["credit_1"]);
    EXPECT_NE(server.logIn("bob's phone").id, ann.id);
}

TEST_F(Gateway, WhatAPlayerStoresComesBackWholeAfterARestart) {
    const TestPlayer ann = server.logIn("ann");
    // A fraction, a null and a date, partly nested, show whether types survive the storing and not
    // just the text.
    const Value data = Value::record({{"z", Value::list({1.5, nullptr})}, {"when", Value::date(7)}});
    const Value uid = ann.call("getCards").at(4)["uid"];
    EXPECT_EQ(ann.call("setData", {data}), true);
    // The quote, bracket and dashes would break an SQL statement that had the name pasted into it.
    // The spaces at both ends are trimmed: the name read back below has neither.
    EXPECT_EQ(ann.call("changePseudo", {" Änn'); -- "}), true);
    EXPECT_EQ(ann.call("setDeck", {0, Value::list({uid})}), true);
    ann.call("setFirstTimeUser", {Value::record({{"step", 2}, {"complete", 1}})});
    EXPECT_EQ(ann.call("getUser")["ftu"]["complete"], 0);
    // This record has no "complete", yet 1 is expected after the restart: a new record is merged
    // into the stored one, so a member that is not sent keeps its value. Just before, getUser
    // still gave 0 for it.
    ann.call("setFirstTimeUser", {Value::record({{"step", 3}})});

    // ann does not log in again, so her session has to outlive the restart along with her data.
    server.restart();
    const Value user = ann.call("getUser");
    EXPECT_EQ(user["data"], data);
    EXPECT_EQ(user["firstname"], "Änn'); --");
    EXPECT_EQ(user["decks"].at(0)["cards"], Value::list({uid}));
    EXPECT_EQ(user["ftu"], Value::record({{"step", 3}, {"complete", 1}}));
    EXPECT_EQ(server.logIn("ann").id, ann.id);
}

TEST_F(Gateway, BadCallsChangeNothing) {
    const TestPlayer ann = server.logIn("ann");
    // The whole account in written form, so that a change to any written field shows in the
    // comparison at the end.
    const Value before = Fields::write(server.account(ann));
    const Value mine = ann.call("getCards").at(0)["uid"];
    const Value theirs = server.logIn("bob").call("getCards").at(0)["uid"];
    // One empty record wrapped 62 times makes 63 records inside one another, a depth that setData
    // refuses.
    Value deep = Value::record();
    for (int level = 0; level < 62; ++level)
        deep = Value::record({{"in", deep}});

    // These are 24 characters, one fewer than the 25 letters refused below, but 72 bytes in UTF-8.
    // The string is not empty, though it would look so on the screen.
    std::string zeroWidthSpaces;
    for (int count = 0; count < 24; ++count)
        zeroWidthSpaces += "\u200b";

    const Value badArgument = "fault Client.BadArgument";
    // Two kinds of refusal are told apart. False answers a readable request that the rules turn
    // down, such as a name with a Cyrillic first letter that looks Latin, or a deck with another
    // player's card or the same card twice. The fault answers arguments of the wrong kind, number
    // or size: "\xC3" is the first byte of a UTF-8 pair without its second, and 0.5 is no deck
    // number.
    for (const auto& [name, arguments, answer] : std::vector<std::tuple<std::string, Value::List, Value>>{
             {"changePseudo", {"  "}, false},
             {"changePseudo", {std::string(25, 'a')}, false},
             {"changePseudo", {"a\nb"}, false},
             {"changePseudo", {zeroWidthSpaces}, false},
             {"changePseudo", {"\u0410lice"}, false},
             {"changePseudo", {"\xC3"}, badArgument},
             {"changePseudo", {}, badArgument},
             {"setData", {"text"}, badArgument},
             {"setData", {deep}, badArgument},
             {"setData", {Value::record({{"big", std::string(40000, 'x')}})}, badArgument},
             {"setDeck", {0, Value::list({mine, theirs})}, false},
             {"setDeck", {0, Value::list({mine, mine})}, false},
             {"setDeck", {0.5, Value::list()}, badArgument},
             {"loginWithDid", {"", "android"}, badArgument},
             {"dropTables", {}, "fault Client.UnknownCall"},
         }) {
        EXPECT_EQ(ann.call(name, arguments), answer) << name;
    }

    // Each forger is a copy of ann with one thing wrong, so the fault shows which check turned the
    // call down: first the signature, then, signed properly again, the session.
    TestPlayer forger = ann;
    forger.signingString = "guessed";
    EXPECT_EQ(forger.call("changePseudo", {"Eve"}), "fault Client.BadSignature");
    forger = ann;
    forger.sessionId = ann.token;
    EXPECT_EQ(forger.call("changePseudo", {"Eve"}), "fault Client.BadSession");
    EXPECT_TRUE(forger.call("loginWithDid", {"ann", "android"}).isList()) << "a stale session must not bar a new login";
    // This also covers the second login as ann just above, which must leave the account as it was.
    EXPECT_EQ(Fields::write(server.account(ann)), before);
}

// A fault changes nothing; null and a value of another type stand in for the answer of a call that did its work.
TEST_F(Gateway, APlannedWrongAnswerReplacesTheNextAnswerOfItsCallOnly) {
    const TestPlayer ann = server.logIn("ann");
    CallWatch& watch = server->calls();
    const std::string name = server.account(ann).firstname;
    watch.plan("changePseudo", WrongAnswer::Fault);
    EXPECT_EQ(ann.call("changePseudo", {"Eve"}), "fault Server.Error");
    EXPECT_EQ(server.account(ann).firstname, name);
    watch.plan("changePseudo", WrongAnswer::Null);
    EXPECT_TRUE(ann.call("changePseudo", {"Eve"}).isNull());
    EXPECT_EQ(server.account(ann).firstname, "Eve");
    // Two plans wait at the same time; each is held for its own call and used whatever the order
    // of the calls.
    watch.plan("getCards", WrongAnswer::OtherType);
    watch.plan("getLibrary", WrongAnswer::OtherType);
    EXPECT_EQ(ann.call("getCards"), "unexpected");
    EXPECT_TRUE(ann.call("getLibrary").isRecord());
    // The plan was used up by the call before, so the true list is back.
    EXPECT_TRUE(ann.call("getCards").isList());
    // One fault, one null and two of another type; the last getCards was answered truly and does
    // not count.
    EXPECT_EQ(watch.wrongAnswersGiven(), 4);
}

// A stranger's made-up names, signed or not, are answered but never kept.
TEST_F(Gateway, TheCallWatchKeepsOnlyTheNamesOfTheServersCalls) {
    const TestPlayer ann = server.logIn("ann");
    TestPlayer forger = ann;
    forger.signingString = "guessed";
    for (int name = 0; name < 3; ++name) {
        EXPECT_EQ(ann.call(fmt::format("madeUp{}", name)), "fault Client.UnknownCall");
        EXPECT_EQ(forger.call(fmt::format("forged{}", name)), "fault Client.BadSignature");
    }
    EXPECT_TRUE(ann.call("getUser").isRecord());
    // A known name is kept even when the call itself is refused, so getCards appears below
    // although nobody made it with a good signature. The names stand in the order in which they
    // were first called, not in that of the alphabet.
    EXPECT_EQ(forger.call("getCards"), "fault Client.BadSignature");
    EXPECT_THAT(server->calls().answered(), testing::ElementsAre("loginWithDid", "getUser", "getCards"));
}

TEST_F(Gateway, JunkAndStalledConnectionsHurtOnlyThemselves) {
    // Announces 50 bytes and sends 4, so the server goes on waiting for the other 46 while the
    // rest of the test runs.
    const auto stalled = sendRaw("POST / HTTP/1.1\r\nContent-Length: 50\r\n\r\nhalf");
    // Bytes that are no HTTP, a request line of 20,000 characters without an end, and a body
    // announced as almost a gigabyte. An answer may come first, but each connection must end.
    for (const std::string& junk : {std::string("\x01\x02 junk\r\n\r\n"), "GET /" + std::string(20000, 'a'),
                                    std::string("POST / HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n")}) {
        EXPECT_THAT(*sendRaw(junk), testing::EndsWith("closed"));
    }
    // Three requests in one write must be split by their lengths: the 3 bytes "abc" belong to the
    // second, and its 400 does not keep the third from being answered.
    const std::string pipelined = *sendRaw("GET /amf/162/ HTTP/1.1\r\n\r\n"
                                           "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc"
                                           "POST /api HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
    // The expression has to match the whole text, so a "closed" at the end would fail it: the
    // connection stays open after a 400.
    EXPECT_THAT(pipelined, testing::MatchesRegex("HTTP/1.1 200.*HTTP/1.1 400.*HTTP/1.1 200.*\r\n\r\n"));

    EXPECT_NE(server.logIn("ann").id, 0);
    EXPECT_EQ(*stalled, "");
    Loop::runFor(31);
    // Nothing was sent in the meantime, so the server gave up on the request by itself, and
    // without an answer.
    EXPECT_EQ(*stalled, "closed");
}

TEST_F(Gateway, APreparedAccountStandsAtItsBossWithTheRewardsSoFar) {
    const Account account = server.account(server.logIn("ann", {.boss = 16, .credit2 = 3}));
    // To stand at boss 16 means to have beaten 15, one card for each: 9 starting cards and 15
    // rewards make 24, while the deck stays at 9. The map was not given, so 3 follows from the
    // boss.
    EXPECT_EQ(std::tuple(account.currentBoss, account.map, account.credit2, account.cards.size(), account.deck.size()),
              std::tuple(16, 3, 3, 9U + 15U, 9U));
    EXPECT_EQ(account.ftu["complete"], 1);
}

TEST_F(Gateway, StartingFailsInOneLine) {
    const test::TemporaryFolder other;
    // The options of the running server, changed step by step. The same folder fails first
    // although the port is taken too, and a new folder gets as far as the port. The third start
    // still has the taken port but reports the folder, so the folder is checked before the port.
    ServerOptions options = server.options();
    EXPECT_THAT(LocalServer::start(options).error(), HasSubstr("already running"));
    options.dataDirectory = other.path();
    EXPECT_THAT(LocalServer::start(options).error(), HasSubstr("Address already in use"));
    ASSERT_TRUE(saveFile(other.path() / "file", {}));
    // Its parent is a plain file, so the folder cannot be created.
    options.dataDirectory = other.path() / "file/data";
    EXPECT_THAT(LocalServer::start(options).error(), HasSubstr("Cannot write to the data folder"));
}

TEST(Store, ADamagedStoreStopsTheServerAndIsKeptAsItWas) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "server.db";
    {
        // The inner scope closes the store before its file is read, damaged and opened by the
        // server.
        Store store = *Store::open(file);
        Transaction transaction(store);
        for (int account = 0; account < 40; ++account)
            transaction.create();
        transaction.commit();
    }
    // Over the head of the page in the middle.
    constexpr std::size_t PAGE = 4096;
    Bytes content = *readFile(file);
    ASSERT_GE(content.size(), 4 * PAGE);
    // Whole-number division finds the start of a page: 40,960 bytes are 10 pages, half of that is
    // 5, and 5 * 4096 = 20,480. With the four pages asserted above, the place is at least the
    // third page, so the first one stays whole.
    std::fill_n(content.begin() + static_cast<std::ptrdiff_t>(content.size() / PAGE / 2 * PAGE), 64, 0xA5);
    ASSERT_TRUE(saveFile(file, content));

    ServerOptions options{.dataDirectory = folder.path(), .signingString = "s"};
    const std::string failure = LocalServer::start(options).error();
    EXPECT_THAT(failure, HasSubstr(file.string() + " is damaged"));
    EXPECT_THAT(failure, HasSubstr("move it away"));
    // Byte for byte the damaged content: the failed start neither repaired nor rewrote it.
    EXPECT_EQ(*readFile(file), content);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "server.db.damaged"));
}

/// Moves a pill from one account to the other again and again, and tells `answered` after each commit.
[[noreturn]] void transferForEver(const std::filesystem::path& file, int answered) {
    // Opened in the child, after the fork; the parent has no store open at that moment, so no open
    // database is shared by two processes.
    Store store = *Store::open(file);
    while (true) {
        Transaction transaction(store);
        // Both changes are in one transaction, so the sum of the two balances is the same after
        // each commit. A sum that differs would mean half a transfer.
        --transaction.get(1).credit1;
        ++transaction.get(2).credit1;
        transaction.commit();
        // The mark follows the commit, so a mark that was read proves a transfer that was
        // committed. _exit leaves without running the exit handlers copied from the test process.
        if (write(answered, "+", 1) != 1)
            _exit(1);
    }
}

TEST(Store, AKillLosesNothingAnsweredAndHalvesNothing) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "server.db";
    {
        Store store = *Store::open(file);
        Transaction transaction(store);
        transaction.create();
        transaction.create();
        transaction.commit();
    }
    int answers = 0;
    for (int round = 1; round <= 8; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0)
            transferForEver(file, ends[1]);
        // The parent has to close its own writing end, or the read below would wait for ever after
        // the child's death instead of seeing the end of the pipe.
        close(ends[1]);
        char mark = 0;
        // Round 3 kills the child after its third mark, but the loop reads on until the pipe is
        // empty, because marks written before the kill count as answered too. The answers add up
        // over all the rounds.
        for (int seen = 1; read(ends[0], &mark, 1) == 1; ++seen, ++answers) {
            if (seen != round)
                continue;
            // The wait grows from 130 to 1040 microseconds, so that the kills fall at different
            // points of a transfer.
            usleep(round * 130);
            kill(child, SIGKILL);
        }
        close(ends[0]);
        // Waits until the child is really gone before the parent opens the same file.
        waitpid(child, nullptr, 0);

        Store store = *Store::open(file);
        Transaction transaction(store);
        // More than the answers is allowed: the kill may fall between a commit and its mark. Fewer
        // would be a lost transfer.
        EXPECT_GE(transaction.get(2).credit1, answers);
        EXPECT_EQ(transaction.get(1).credit1, -transaction.get(2).credit1);
    }
}

} // namespace
} // namespace server
