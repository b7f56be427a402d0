/*
 * Opens the SQLite store, brings its tables up to date, and lets a transaction work on accounts as
 * objects in memory. An account is decoded when first asked for and then shared by all who ask for
 * its id in that transaction; changes to it reach its row at commit. Credentials and received
 * trades are written at once, but inside the same transaction, so ending it without a commit
 * undoes them too. A failed statement throws `StoreError`, which unwinds to that rollback.
 */
#include "server/store/Store.h"

#include "platform/data/Amf3.h"
#include "platform/data/Digest.h"
#include "server/store/Fields.h"
#include "server/store/Names.h"
#include "server/store/ReceivedTrades.h"

namespace server {
namespace {

// Run at every opening. A table that exists already is left as it is, so a column added here also
// needs an upgrade step for older stores, as `folded` has.
constexpr std::string_view SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, ranking INTEGER NOT NULL, record BLOB)",
    "CREATE INDEX IF NOT EXISTS accounts_by_ranking ON accounts (ranking)",
    "CREATE TABLE IF NOT EXISTS credentials (kind TEXT NOT NULL, digest TEXT NOT NULL,"
    " account INTEGER NOT NULL REFERENCES accounts, UNIQUE (kind, digest))",
    "CREATE INDEX IF NOT EXISTS credentials_by_account ON credentials (account, kind)",
    "CREATE TABLE IF NOT EXISTS received_trades (receiver INTEGER NOT NULL, sender INTEGER NOT NULL,"
    " state INTEGER NOT NULL, record BLOB NOT NULL, PRIMARY KEY (receiver, sender))",
    "CREATE TABLE IF NOT EXISTS new_accounts (address TEXT PRIMARY KEY, day INTEGER NOT NULL, count INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS new_members (address TEXT PRIMARY KEY, day INTEGER NOT NULL, count INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS members (nid TEXT PRIMARY KEY, firstname TEXT COLLATE NOCASE,"
    " lastname TEXT COLLATE NOCASE, portrait INTEGER, account INTEGER, fictional INTEGER, salt TEXT, password TEXT,"
    " folded TEXT)",
    "CREATE TABLE IF NOT EXISTS member_tokens (digest TEXT PRIMARY KEY, nid TEXT NOT NULL REFERENCES members)",
    "CREATE TABLE IF NOT EXISTS member_posts (nid TEXT NOT NULL REFERENCES members, kind TEXT, params TEXT, at "
    "INTEGER)",
    "CREATE TABLE IF NOT EXISTS member_friends (nid TEXT NOT NULL REFERENCES members,"
    " friend TEXT NOT NULL REFERENCES members, UNIQUE (nid, friend))",
    "CREATE TABLE IF NOT EXISTS member_holders (nid TEXT NOT NULL REFERENCES members, holder TEXT NOT NULL,"
    " UNIQUE (nid, holder))",
};

/// Once every member has the key of its name, which older stores lack.
constexpr std::string_view MEMBER_INDICES[] = {
    "CREATE INDEX IF NOT EXISTS members_by_name ON members (folded)",
    "CREATE INDEX IF NOT EXISTS members_fictional ON members (fictional)",
};

// Counted for each account and kind apart.
constexpr int CREDENTIALS_KEPT = 8;

/// Older servers kept the copies of the trades that an account received in its record too.
void moveOutReceivedTrades(Transaction& transaction, Account& account) {
    ReceivedTrades received(transaction);
    for (auto entry = account.trades.begin(); entry != account.trades.end();) {
        if (entry->second.sender == account.id) {
            ++entry;
            continue;
        }
        // The row written here and the shortened record, which commit finds changed, are saved
        // together or not at all.
        received.put(account.id, entry->second);
        entry = account.trades.erase(entry);
    }
}

/// Older stores compared names by their ASCII case only, and kept no key for them.
void keyMemberNames(Transaction& transaction) {
    // A store created by the schema above has the column from the start and stops here.
    if (!transaction.execute("SELECT 1 FROM pragma_table_info('members') WHERE name = 'folded'").empty())
        return;
    transaction.execute("ALTER TABLE members ADD COLUMN folded TEXT");
    for (const Value& row : transaction.execute("SELECT rowid AS id, firstname, lastname FROM members")) {
        const std::string name = row["firstname"].toText() + " " + row["lastname"].toText();
        transaction.execute("UPDATE members SET folded = ? WHERE rowid = ?", {nameKey(name), row["id"]});
    }
}

} // namespace

Result<Store> Store::open(const std::filesystem::path& file) {
    auto database = Database::open(file, Database::OnDamage::Refuse);
    if (!database)
        return Failure{database.error()};
    Store store(std::move(*database));
    try {
        Transaction transaction(store);
        for (const std::string_view statement : SCHEMA)
            transaction.execute(statement);
        // Must come between the two loops: the table has to exist, and the index on `folded`
        // cannot be made before the column is there.
        keyMemberNames(transaction);
        for (const std::string_view statement : MEMBER_INDICES)
            transaction.execute(statement);
        transaction.commit();
    } catch (const StoreError& error) {
        return Failure{"Cannot write " + file.string() + ": " + error.what()};
    }
    return store;
}

Transaction::Transaction(Store& store) : _store(store), _database(store._database) {
    // Takes the write lock at the start, so no other connection can change what this transaction
    // reads before it writes. If this throws, the destructor does not run and there is nothing to
    // roll back.
    execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // It fails only when the error that brought us here has already rolled back.
    if (!_committed)
        (void)_database.execute("ROLLBACK");
}

void Transaction::commit() {
    for (const auto& [id, loaded] : _loaded) {
        // Nobody has to mark an account as changed: its encoding is compared with the bytes it was
        // loaded from. A newly created account has no such bytes, so it is written.
        Bytes record = encodeAmf3(Fields::write(loaded.account));
        if (record == loaded.asStored)
            continue;
        execute("UPDATE accounts SET ranking = ?, record = ? WHERE id = ?",
                {loaded.account.ranking, Value::bytes(std::move(record)), id});
    }
    // The hook's own statements join this transaction, and an exception from it cancels
    // everything. Accounts have been written by now, so a change it makes to one of them would not
    // be saved.
    if (_store.beforeCommit)
        _store.beforeCommit(*this);
    execute("COMMIT");
    // Set only once COMMIT has succeeded, so a failed one is still rolled back, while an error in
    // the hook below no longer undoes anything.
    _committed = true;
    if (_store.afterCommit)
        _store.afterCommit();
}

Value::List Transaction::execute(std::string_view sql, const Value::List& parameters) {
    auto rows = _database.execute(sql, parameters);
    if (!rows)
        throw StoreError(rows.error());
    return std::move(*rows);
}

Account* Transaction::find(int accountId) {
    // A second decoding would give two copies of one account, and the changes to one of them would
    // be lost. The pointer must not outlive the transaction, which owns the account.
    if (const auto known = _loaded.find(accountId); known != _loaded.end())
        return &known->second.account;
    const Value::List rows = execute("SELECT record FROM accounts WHERE id = ?", {accountId});
    if (rows.empty())
        return nullptr;

    const ByteView stored = rows.front()["record"].toBytes();
    const auto record = decodeAmf3(stored);
    if (!record)
        throw StoreError("Account " + std::to_string(accountId) + " is damaged: " + record.error());
    // The bytes are copied because `stored` only views `rows`, which end with this call.
    Loaded& loaded = _loaded[accountId] = {Account::read(*record), {stored.begin(), stored.end()}};
    // Needed before the move below, which tells the account's own proposals from received ones by
    // this id.
    loaded.account.id = accountId;
    moveOutReceivedTrades(*this, loaded.account);
    return &loaded.account;
}

Account& Transaction::get(int accountId) {
    Account* account = find(accountId);
    if (!account)
        throw StoreError("Account " + std::to_string(accountId) + " is missing");
    return *account;
}

Account& Transaction::create() {
    // The row comes first because the database chooses the id. Its record stays NULL until commit,
    // but `find` does not read it meanwhile, since the account is already in `_loaded`.
    execute("INSERT INTO accounts (ranking) VALUES (0)");
    const auto id = static_cast<int>(_database.lastInsertId());
    Account& account = _loaded[id].account;
    account.id = id;
    return account;
}

std::vector<int> Transaction::accountIds() {
    std::vector<int> ids;
    for (const Value& row : execute("SELECT id FROM accounts ORDER BY id"))
        ids.push_back(row["id"].toInt());
    return ids;
}

// Equal rankings share a position: among 50, 40, 40 and 30, both 40s are second and the 30 is
// fourth. The account's own row is left out because it may still hold a ranking from before this
// transaction's changes.
int Transaction::positionOf(const Account& account) {
    const auto rows =
        execute("SELECT count(*) AS ahead FROM accounts WHERE ranking > ? AND id != ?", {account.ranking, account.id});
    return rows.front()["ahead"].toInt() + 1;
}

// Only digests are stored, so the secret is hashed as in `addCredential` and looked up by that.
Account* Transaction::identify(std::string_view kind, std::string_view secret) {
    const auto rows =
        execute("SELECT account FROM credentials WHERE kind = ? AND digest = ?", {kind, sha256Hex(secret)});
    return rows.empty() ? nullptr : find(rows.front()["account"].toInt());
}

void Transaction::addCredential(std::string_view kind, std::string_view secret, const Account& account) {
    // A secret already known for this kind passes to the given account and becomes its newest.
    execute("INSERT OR REPLACE INTO credentials VALUES (?, ?, ?)", {kind, sha256Hex(secret), account.id});
    // A LIMIT of -1 means no limit, so this skips the newest eight and deletes the rest: adding a
    // ninth removes the oldest.
    execute("DELETE FROM credentials WHERE rowid IN"
            " (SELECT rowid FROM credentials WHERE account = ? AND kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
            {account.id, kind, CREDENTIALS_KEPT});
}

} // namespace server
