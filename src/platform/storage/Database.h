// One SQLite file. Values reach a statement only as bound parameters.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace platform {

class Database {
public:
    /// What becomes of a file that is no database, or one whose pages do not hold together.
    enum class OnDamage {
        /// It is set aside, and a new one is made in its place.
        SetAside,
        /// It is left as it was, and `DamagedFile` is thrown.
        Refuse,
    };

    /// Creates the file and its folders when missing, each its owner's alone, and checks the whole of the file first.
    static Result<Database> open(const std::filesystem::path& path, OnDamage onDamage = OnDamage::SetAside);

    /// Moves the file and its journal to free names ending in ".damaged", under which they still open together.
    static void setAside(const std::filesystem::path& path, std::string_view reason);

    /// Runs one statement, with `parameters` bound to its "?" marks in order, and gives its rows as records by column
    /// name. Lists and records are bound as JSON text. Outside a transaction a change is on disk when this returns.
    Result<Value::List> execute(std::string_view sql, const Value::List& parameters = {});

    std::int64_t lastInsertId() const;
    /// How many rows the last statement changed.
    int changedRows() const;

private:
    explicit Database(sqlite3* connection);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace platform
