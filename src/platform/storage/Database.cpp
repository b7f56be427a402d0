#include "platform/storage/Database.h"

#include "platform/storage/Files.h"

#include <sqlite3.h>

namespace platform {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr const char* SET_UP = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                               "SELECT count(*) FROM sqlite_schema;";

int bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.isNullish())
        return sqlite3_bind_null(statement, index);
    if (value.isBool() || value.isNumber() || value.isDate()) {
        const bool whole = static_cast<double>(value.toInt64()) == value.toNumber();
        return whole ? sqlite3_bind_int64(statement, index, value.toInt64())
                     : sqlite3_bind_double(statement, index, value.toNumber());
    }
    const std::string text = value.toText();
    return value.isBytes()
               ? sqlite3_bind_blob64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT)
               : sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Value readColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return nullptr;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, column);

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

} // namespace

Database::Database(sqlite3* connection) : _connection(connection, sqlite3_close) {}

Result<Database> Database::open(const std::filesystem::path& path) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(path.parent_path(), reportedByOpen);
    for (bool retried = false;; retried = true) {
        sqlite3* connection = nullptr;
        int status = sqlite3_open(path.c_str(), &connection);
        Database database(connection);
        if (status == SQLITE_OK)
            status = sqlite3_exec(connection, SET_UP, nullptr, nullptr, nullptr);
        if (status == SQLITE_OK)
            return database;
        if (retried || (status != SQLITE_NOTADB && status != SQLITE_CORRUPT)) {
            return Failure{"Cannot open " + path.string() + ": " + sqlite3_errstr(status)};
        }
        database._connection.reset();
        setAside(path, sqlite3_errstr(status));
    }
}

Result<Value::List> Database::execute(std::string_view sql, const Value::List& parameters) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    const Statement statement(prepared, sqlite3_finalize);
    for (std::size_t index = 0; status == SQLITE_OK && index < parameters.size(); ++index) {
        status = bind(prepared, static_cast<int>(index) + 1, parameters[index]);
    }
    if (status == SQLITE_OK)
        status = sqlite3_step(prepared);

    Value::List rows;
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared)) {
        rows.push_back(readRow(prepared));
    }
    if (status != SQLITE_DONE)
        return Failure{sqlite3_errmsg(_connection.get())};
    return rows;
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

int Database::changedRows() const {
    return sqlite3_changes(_connection.get());
}

} // namespace platform
