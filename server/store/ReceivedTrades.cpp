/*
 * Reads and writes a table with one row per pair of receiver and sender, each holding a whole
 * trade encoded as AMF3. The state is stored a second time in a column of its own, so that SQL can
 * count and prune trades without decoding them. Every statement runs in the caller's transaction,
 * so nothing written here lasts unless that is committed.
 */
#include "server/store/ReceivedTrades.h"

#include "platform/data/Amf3.h"
#include "server/store/Fields.h"
#include "server/store/Store.h"

namespace server {
namespace {

/// The outcomes of trades that a receiver never answered (those that their senders took back) tell little.
constexpr int UNSEEN_OUTCOMES_KEPT = 20;
constexpr int WAITING = static_cast<int>(Trade::State::Waiting);

Trade tradeOf(const Value& row) {
    const auto record = decodeAmf3(row["record"].toBytes());
    if (!record)
        throw StoreError("A received trade is damaged: " + record.error());
    return Fields::read<Trade>(*record);
}

} // namespace

std::map<int, Trade> ReceivedTrades::of(int receiverId) {
    std::map<int, Trade> trades;
    for (const Value& row : _store.execute("SELECT record FROM received_trades WHERE receiver = ?", {receiverId})) {
        Trade trade = tradeOf(row);
        trades.emplace(trade.sender, std::move(trade));
    }
    return trades;
}

std::optional<Trade> ReceivedTrades::find(int receiverId, int senderId) {
    const auto rows =
        _store.execute("SELECT record FROM received_trades WHERE receiver = ? AND sender = ?", {receiverId, senderId});
    return rows.empty() ? std::nullopt : std::optional(tradeOf(rows.front()));
}

void ReceivedTrades::put(int receiverId, const Trade& trade) {
    const int state = static_cast<int>(trade.state);
    // A replaced row is deleted and inserted anew, so it gets the highest rowid and counts as the
    // latest in the pruning below.
    _store.execute("INSERT OR REPLACE INTO received_trades VALUES (?, ?, ?, ?)",
                   {receiverId, trade.sender, state, Value::bytes(encodeAmf3(Fields::write(trade)))});
    if (state == WAITING)
        return;
    // With 20 settled trades stored, a 21st drops the one with the lowest rowid. Waiting trades
    // are neither counted nor dropped.
    _store.execute("DELETE FROM received_trades WHERE receiver = ? AND state != ? AND rowid NOT IN (SELECT rowid FROM "
                   "received_trades WHERE receiver = ? AND state != ? ORDER BY rowid DESC LIMIT ?)",
                   {receiverId, WAITING, receiverId, WAITING, UNSEEN_OUTCOMES_KEPT});
}

void ReceivedTrades::erase(int receiverId, int senderId) {
    _store.execute("DELETE FROM received_trades WHERE receiver = ? AND sender = ?", {receiverId, senderId});
}

int ReceivedTrades::waiting(int receiverId) {
    // A count yields one row even when nothing matches, so `front()` has a row to read.
    const auto rows = _store.execute("SELECT count(*) AS waiting FROM received_trades WHERE receiver = ? AND state = ?",
                                     {receiverId, WAITING});
    return rows.front()["waiting"].toInt();
}

} // namespace server
