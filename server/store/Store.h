// The server's one SQLite file. Everything is read and changed through a `Transaction`.
#pragma once

#include "platform/storage/Database.h"
#include "server/store/Account.h"

#include <functional>
#include <stdexcept>

namespace server {

/// The file could not be read or written. The transaction that meets it changes nothing.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Transaction;

class Store {
public:
    /// A file that does not hold together throws `platform::DamagedFile` and stays as it is: without it, every
    /// returning player would silently get a new account, and only the one who hosts may choose that.
    static Result<Store> open(const std::filesystem::path& file);

    /// Run by each commit: the first with the transaction's changes made but not yet committed, the second once
    /// they are on disk.
    std::function<void(Transaction&)> beforeCommit;
    std::function<void()> afterCommit;

private:
    friend class Transaction;
    explicit Store(Database database) : _database(std::move(database)) {}

    Database _database;
};

/// The kinds of secret by which an account is known.
struct Credential {
    static constexpr std::string_view DEVICE = "device";
    /// In the path of remote calls.
    static constexpr std::string_view SESSION = "session";
    /// In the login of the duel link.
    static constexpr std::string_view TOKEN = "token";
};

/// All or nothing, and one at a time. Accounts are changed in place, and those that changed are written by `commit`;
/// a transaction that ends without it leaves no trace. Every operation may throw `StoreError`.
class Transaction {
public:
    explicit Transaction(Store& store);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// On disk when it returns.
    void commit();

    /// Null for an unknown id. Asking again gives the same object.
    Account* find(int accountId);
    /// For an id that is known to exist.
    Account& get(int accountId);
    /// A blank account with a new id.
    Account& create();
    std::vector<int> accountIds();
    /// The place in the ranking of all accounts, from 1.
    int positionOf(const Account& account);

    /// Null for an unknown secret.
    Account* identify(std::string_view kind, std::string_view secret);
    /// Only a digest of the secret is kept, and only an account's latest few of each kind.
    void addCredential(std::string_view kind, std::string_view secret, const Account& account);

    /// For a feature's own tables, which are listed in Store.cpp.
    Value::List execute(std::string_view sql, const Value::List& parameters = {});

private:
    struct Loaded {
        Account account;
        Bytes asStored;
    };

    Store& _store;
    Database& _database;
    std::map<int, Loaded> _loaded;
    bool _committed = false;
};

} // namespace server
