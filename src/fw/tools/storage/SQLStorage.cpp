/*
 * Opens a database file and runs statements on it, turning failures into empty results.
 */
#include "fw/tools/storage/SQLStorage.h"

#include "fw/tools/loggers/Log.h"
#include "platform/storage/Folders.h"

namespace fw {

void SQLStorage::openDB(const std::string& dbName) {
    // Drops the former database first, so a failed opening cannot leave requests running on the
    // old file.
    _connection.reset();
    if (auto database = Database::open(Folders::data() / (dbName + ".db")))
        _connection = std::move(*database);
}

Value::List SQLStorage::request(std::string_view sql, const Value::List& parameters) {
    if (!_connection)
        return {};
    auto rows = _connection->execute(sql, parameters);
    if (!rows)
        Log::e(rows.error(), this);
    return std::move(rows).valueOr({});
}

} // namespace fw
