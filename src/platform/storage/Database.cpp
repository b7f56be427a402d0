/*
 * Opens an SQLite file, checks it and runs statements on it, converting between `Value` and
 * SQLite's column types. `open` makes the file private, looks for damage and applies the settings;
 * a damaged file either raises `DamagedFile` or is moved away, followed by one more try. `execute`
 * prepares, binds, steps and collects in one go, so no statement stays open between calls.
 * Ordinary errors come back as a `Failure`.
 */
#include "platform/storage/Database.h"

#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>

namespace platform {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// The journal of "x.db" is "x.db-wal", with its index "x.db-shm".
constexpr std::string_view COMPANIONS[] = {"-wal", "-shm"};

/// Reads every page and index; the first fault found, or nothing.
constexpr const char* CHECK = "PRAGMA integrity_check(1)";
constexpr std::string_view WHOLE = "ok";

// SQLite keeps the journal mode in the file, but `synchronous` and `foreign_keys` belong to the
// connection, so they are set at every open.
constexpr const char* SET_UP = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                               "SELECT count(*) FROM sqlite_schema;";

int bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.isNullish())
        return sqlite3_bind_null(statement, index);
    if (value.isBool() || value.isNumber() || value.isDate()) {
        // Numbers without a fraction are bound as integers: 3.0 goes in as 3, while 2.5 goes in as
        // a double.
        const bool whole = static_cast<double>(value.toInt64()) == value.toNumber();
        return whole ? sqlite3_bind_int64(statement, index, value.toInt64())
                     : sqlite3_bind_double(statement, index, value.toNumber());
    }
    const std::string text = value.toText();
    // `text` dies with this call, so SQLite is told to make its own copy.
    return value.isBytes()
               ? sqlite3_bind_blob64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT)
               : sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Integers come back as doubles, which are exact up to 2 to the power of 53.
Value readColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return nullptr;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, column);

    // The pointer is asked for before the length, as the first call may convert the content and
    // change its size. An empty blob gives a null pointer with length 0.
    const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const ByteView content(first, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    return type == SQLITE_TEXT ? Value(asText(content)) : Value::bytes({content.begin(), content.end()});
}

Value readRow(sqlite3_stmt* statement) {
    Value row = Value::record();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.set(sqlite3_column_name(statement, column), readColumn(statement, column));
    }
    return row;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return path.string() + std::string(suffix);
}

/// The journal takes the file's permissions, so a file made here first keeps both from other users.
void makePrivately(const std::filesystem::path& path) {
    // Without `O_TRUNC`, a file that is there keeps its content. The mode counts only for a new
    // file, hence `keepPrivate` for an older one.
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    keepPrivate(path);
    for (const std::string_view suffix : COMPANIONS)
        keepPrivate(withSuffix(path, suffix));
}

int collectFirstAnswer(void* answer, int, char** values, char**) {
    *static_cast<std::string*>(answer) = values[0] ? values[0] : "";
    return 0;
}

/// What is wrong with the file, or nothing when it holds together.
std::optional<std::string> damageOf(sqlite3* connection) {
    std::string answer;
    const int status = sqlite3_exec(connection, CHECK, collectFirstAnswer, &answer, nullptr);
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT)
        return sqlite3_errstr(status);
    // Other errors, such as a locked file, are not damage: they yield nothing here, and it is left
    // to the set-up in `open` to fail with a status of its own.
    if (status == SQLITE_OK && answer != WHOLE) {
        std::ranges::replace(answer, '\n', ' ');
        return answer;
    }
    return std::nullopt;
}

} // namespace

// Takes ownership of the handle. SQLite may supply one even when opening failed, and that one has
// to be closed too.
Database::Database(sqlite3* connection) : _connection(connection, sqlite3_close) {}

Result<Database> Database::open(const std::filesystem::path& path, OnDamage onDamage) {
    const auto failure = [&path](std::string_view reason) {
        return Failure{"Cannot open " + path.string() + ": " + std::string(reason)};
    };
    if (const std::error_code error = makePrivateFolders(path.parent_path()))
        return failure(error.message());
    // A file is made with its first page: one left empty has lost all that it held.
    std::error_code absent;
    // Must come before `makePrivately`, which itself creates an empty file. A missing file is not
    // a regular file, so it passes and is created. With `SetAside` an empty file simply becomes a
    // new database.
    const bool emptied = onDamage == OnDamage::Refuse && std::filesystem::is_regular_file(path, absent) &&
                         std::filesystem::file_size(path, absent) == 0;
    if (emptied)
        throw DamagedFile(path, "empty");
    // Two rounds at most: the second works on the new file made after the damaged one was moved
    // away.
    for (bool retried = false;; retried = true) {
        makePrivately(path);
        sqlite3* connection = nullptr;
        int status = sqlite3_open(path.c_str(), &connection);
        Database database(connection);
        // `sqlite3_open` hardly looks at the content, so a text file opens without error; it is
        // the check that answers `SQLITE_NOTADB`, which becomes the reason.
        std::optional<std::string> damage = status == SQLITE_OK ? damageOf(connection) : std::nullopt;
        if (status == SQLITE_OK && !damage)
            status = sqlite3_exec(connection, SET_UP, nullptr, nullptr, nullptr);
        if (status == SQLITE_OK && !damage)
            return database;
        // A file that could not be opened for some other reason, such as a lock, stays in place.
        if (!damage && status != SQLITE_NOTADB && status != SQLITE_CORRUPT)
            return failure(sqlite3_errstr(status));
        const std::string reason = damage.value_or(sqlite3_errstr(status));
        if (onDamage == OnDamage::Refuse)
            throw DamagedFile(path, reason);
        if (retried)
            return failure(reason);
        // Closed before the move, since closing can still write to the file and remove the journal
        // under its old name.
        database._connection.reset();
        setAside(path, reason);
    }
}

void Database::setAside(const std::filesystem::path& path, std::string_view reason) {
    if (const auto aside = platform::setAside(path, reason)) {
        // SQLite finds a journal by the name of its database, so if "x.db" becomes "y.damaged",
        // "x.db-wal" has to become "y.damaged-wal". A companion that does not exist fails to
        // rename, which does no harm.
        for (const std::string_view suffix : COMPANIONS)
            std::rename(withSuffix(path, suffix).c_str(), withSuffix(*aside, suffix).c_str());
    }
}

Result<Value::List> Database::execute(std::string_view sql, const Value::List& parameters) {
    sqlite3_stmt* prepared = nullptr;
    // Compiles only the first statement in `sql`; the text after it is not run.
    int status = sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    const Statement statement(prepared, sqlite3_finalize);
    // SQLite counts parameters from 1. One value more than there are marks gives `SQLITE_RANGE`
    // and a failure before anything runs; marks left without a value are null.
    for (std::size_t index = 0; status == SQLITE_OK && index < parameters.size(); ++index) {
        status = bind(prepared, static_cast<int>(index) + 1, parameters[index]);
    }
    if (status == SQLITE_OK)
        status = sqlite3_step(prepared);

    Value::List rows;
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared)) {
        rows.push_back(readRow(prepared));
    }
    // An error partway through discards the rows read so far. The message is fetched before
    // `statement` is finalized on the way out.
    if (status != SQLITE_DONE)
        return Failure{sqlite3_errmsg(_connection.get())};
    return rows;
}

std::int64_t Database::lastInsertId() const {
    // Zero while this connection has inserted nothing.
    return sqlite3_last_insert_rowid(_connection.get());
}

int Database::changedRows() const {
    // Counts for the latest insert, update or delete; a select in between does not reset it.
    return sqlite3_changes(_connection.get());
}

} // namespace platform
