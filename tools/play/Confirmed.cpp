/*
 * Turns the accounts of a store transaction into one line of text and uses that line in two ways.
 * The commit hooks append it to a journal file, first as pending and then as confirmed, and a
 * later command reads the journal back and compares it with the line made from the store as it is
 * now. Both sides go through fingerprintOf, so a change there makes older journals fail to match.
 * A separate command compares the game's own user model with the server's account and needs no
 * journal.
 */
#include "tools/play/Confirmed.h"

#include "core/UtilsDisplayGpu.h"
#include "platform/data/Amf3.h"
#include "platform/data/Digest.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/storage/Files.h"
#include "plugins/application/ApplicationContext.h"
#include "plugins/application/ApplicationGpu.h"
#include "plugins/application/model/MyUserModel.h"
#include "server/LocalServer.h"
#include "server/store/Fields.h"
#include "server/store/Store.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Player.h"
#include "tools/play/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace play {
namespace {

using ServerOf = std::function<server::LocalServer&()>;

/// Enough of a record to tell two of its states apart, in words a reader can follow.
std::string fingerprintOf(const server::Account& account) {
    // The digest covers the whole written record, so two states with equal credits and equal card
    // counts still differ when another written field has changed. The listed numbers are there so
    // that a failure can be read.
    const platform::Bytes record = platform::encodeAmf3(server::Fields::write(account));
    const std::string digest = platform::sha1Hex(platform::asText(record));
    return fmt::format("account {}: credit1 {}, credit2 {}, tokens {}, boss {}, {} cards, record {}", account.id,
                       account.credit1, account.credit2, account.lotteryTokens, account.currentBoss,
                       account.cards.size(), digest.substr(0, 12));
}

// Joins the accounts with "; " in the order that accountIds gives. The texts are compared whole,
// so that order must be the same when journaling and when checking. With no accounts the result is
// empty, which expectJournal prints as "no account yet".
std::string fingerprintOf(server::Transaction& transaction) {
    std::string line;
    for (const int id : transaction.accountIds())
        line += (line.empty() ? "" : "; ") + fingerprintOf(transaction.get(id));
    return line;
}

// The trailing space belongs to the prefix: allowedStates cuts off exactly this many characters to
// get the fingerprint back.
constexpr std::string_view PENDING = "pending ";
constexpr std::string_view CONFIRMED = "confirmed";

// Opens and closes the file on each call. Append mode keeps the lines of earlier runs, so a
// journal can go on across a restart.
void append(const std::string& file, std::string_view line) {
    std::ofstream(file, std::ios::app) << line << std::endl;
}

/// Writes the accounts as each commit is about to leave them, then that the commit is done. Each line is written at
/// once, so a kill cannot hold it back.
void journalCommits(server::LocalServer& server, const std::string& file) {
    // The file name is captured by copy because the hook outlives this call.
    server.store().beforeCommit = [file](server::Transaction& transaction) {
        append(file, std::string(PENDING) + fingerprintOf(transaction));
    };
    server.store().afterCommit = [file] { append(file, CONFIRMED); };
}

/// What the store may hold after the journal: the state of its last commit, or, when the game was killed during that
/// commit, the one before.
std::vector<std::string> allowedStates(const std::string& file) {
    // A file that is absent or empty leaves one allowed state, the empty text, which matches a
    // store without accounts.
    std::ifstream in(file);
    std::string line;
    std::string confirmed;
    std::string pending;
    bool isDone = true;
    while (std::getline(in, line)) {
        // A pending line counts only once this marker follows it. The lines "pending A",
        // "confirmed", "pending B" allow A and B; one more "confirmed" leaves only B.
        if (line == CONFIRMED) {
            confirmed = pending;
            isDone = true;
        } else if (line.starts_with(PENDING)) {
            pending = line.substr(PENDING.size());
            isDone = false;
        }
    }
    // The confirmed state comes first because expectJournal names the front one in its failure
    // message.
    return isDone ? std::vector{confirmed} : std::vector{confirmed, pending};
}

void expectJournal(server::LocalServer& server, const std::string& file) {
    const std::vector<std::string> allowed = allowedStates(file);
    server::Transaction transaction(server.store());
    // Made by the same function as the journal's lines, so plain text equality is enough to find
    // it among the allowed states.
    const std::string held = fingerprintOf(transaction);
    if (std::ranges::find(allowed, held) == allowed.end())
        throw StepFailure(fmt::format("the server confirmed\n    {}\n  and holds\n    {}", allowed.front(), held));
    fmt::print("{}{}\n", held.empty() ? "no account yet" : held, allowed.size() > 1 ? " (killed during a commit)" : "");
}

// Throws StepFailure until the application root is on the stage and has its context, so a script
// must let the game start first.
const game::MyUserModel& usersModel() {
    const auto root = core::UtilsDisplayGpu::findChild<game::ApplicationGpu>(platform::Display::stage(), "root");
    if (!root || !root->context())
        throw StepFailure("the game has no context yet");
    return *root->context()->injector().getInstance<game::MyUserModel>();
}

/// The player's record in the game against the account on the server.
void expectAgreement(server::LocalServer& server) {
    const game::MyUserVo& shown = *usersModel().myUser;
    server::Transaction transaction(server.store());
    // Looks up the account by the id that the game shows, so a game signed in under an id unknown
    // to the server fails here, before any figures are compared.
    const server::Account* held = transaction.find(shown.auid);
    if (!held)
        throw StepFailure(fmt::format("the server has no account {}", shown.auid));
    // Both texts use the same format, so one comparison checks all four figures and the failure
    // can print them as they are. The game keeps a number of cards where the server keeps the
    // cards themselves, so only the count is compared.
    const std::string game = fmt::format("credit1 {}, credit2 {}, boss {}, {} cards", shown.credit_1, shown.credit_2,
                                         shown.currentBoss, shown.cards);
    const std::string kept = fmt::format("credit1 {}, credit2 {}, boss {}, {} cards", held->credit1, held->credit2,
                                         held->currentBoss, held->cards.size());
    if (game != kept)
        throw StepFailure(fmt::format("the game shows {}, and the server holds {}", game, kept));
}

} // namespace

// The accessor is copied into each handler and called when a step runs, not while the commands are
// being added.
void addConfirmedCommands(CommandTable& commands, const ServerOf& server) {
    commands.add({"journal-commits FILE", "Appends the server's accounts to FILE after each of its commits",
                  [server](Player&, const Step& step) { journalCommits(server(), step.text(0)); }});
    commands.add({"expect-journal FILE", "The server holds the accounts as the last line of FILE has them",
                  [server](Player&, const Step& step) { expectJournal(server(), step.text(0)); }});
    commands.add({"expect-agreement", "The game shows the player's credits, boss and cards as the server holds them",
                  [server](Player&, const Step&) { expectAgreement(server()); }});
}

} // namespace play
