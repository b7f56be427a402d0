/*
 * Keeps unsent events in an SQLite table, one row each, with the number of tries left. A batch is
 * read oldest first, and taking it spends a try for each row in it. The caller deletes the rows
 * with remove once the post succeeds; otherwise they come up again until their tries run out.
 */
#include "fw/tools/insights/InsightsStore.h"

#include "fw/Consts.h"
#include "platform/data/Json.h"

namespace fw {
namespace {

InsightsSender senderOf(const Value& row) {
    return {row["uid"].toText(), row["did"].toText(), row["aid"].toInt()};
}

InsightsEvent eventOf(const Value& row) {
    // The payload was stored as JSON text. A JSON null becomes undefined, the mark of an event
    // without a payload.
    const Value payload = decodeJson(row["ev"].toText()).valueOr({});
    return {row["eid"].toInt(), payload.isNull() ? Value() : payload, row["ts"].toInt64()};
}

} // namespace

InsightsStore::InsightsStore(int applicationId) {
    _storage.openDB("insights" + std::to_string(applicationId));
    _storage.request("CREATE TABLE IF NOT EXISTS events (eventId INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT, "
                     "did TEXT, aid INTEGER, eid INTEGER, ev TEXT, ts INTEGER, life INTEGER)");
}

void InsightsStore::add(const InsightsPost& unsent) {
    const InsightsSender& sender = unsent.sender;
    for (const InsightsEvent& event : unsent.events) {
        _storage.request("INSERT INTO events (uid, did, aid, eid, ev, ts, life) VALUES (?, ?, ?, ?, ?, ?, ?)",
                         {sender.uid, sender.did, sender.aid, event.eid, encodeJson(event.ev), event.ts,
                          Consts::INSIGHT_EVENT_LIFETIME});
    }
}

std::optional<InsightsStore::Batch> InsightsStore::takeBatch() {
    const Value::List rows = _storage.request("SELECT * FROM events ORDER BY eventId LIMIT ?", {Value(BATCH_SIZE)});
    if (rows.empty())
        return std::nullopt;

    // A post names one sender, so the oldest row's sender decides. Of rows A, A, B, A the batch
    // takes the three A's; B keeps its tries and waits.
    Batch batch{{senderOf(rows.front())}};
    // One transaction groups the batch's updates, instead of a separate commit for each row.
    _storage.request("BEGIN");
    for (const Value& row : rows) {
        if (senderOf(row) != batch.post.sender)
            continue;
        spendTry(row);
        batch.post.events.push_back(eventOf(row));
        batch.rowIds.push_back(row["eventId"].toInt64());
    }
    _storage.request("COMMIT");
    return batch;
}

void InsightsStore::spendTry(const Value& row) {
    const std::int64_t life = row["life"].toInt64() - 1;
    // The last try deletes the row before the post's outcome is known; the batch still carries the
    // event. A life of 3 becomes 2, then 1, and the third batch removes the row.
    if (life == 0)
        _storage.request("DELETE FROM events WHERE eventId = ?", {row["eventId"]});
    else
        _storage.request("UPDATE events SET life = ? WHERE eventId = ?", {life, row["eventId"]});
}

void InsightsStore::remove(const std::vector<std::int64_t>& rowIds) {
    // json_each unfolds the one bound list into rows, so the statement is the same for any number
    // of ids. Ids already deleted by their last try simply match nothing.
    _storage.request("DELETE FROM events WHERE eventId IN (SELECT value FROM json_each(?))", {Value::listOf(rowIds)});
}

} // namespace fw
