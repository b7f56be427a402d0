#pragma once

#include "fw/Prelude.h"
#include "platform/storage/Database.h"

namespace fw {

/// One SQL database file of the data folder.
class SQLStorage {
public:
    /// Opens `dbName` + ".db", creating it when missing. If that fails, the store stays closed.
    void openDB(const std::string& dbName);

    /// Runs one statement with `parameters` bound to its "?" marks, and gives its rows as records.
    /// A closed store gives none, and so does a statement that fails, which is logged.
    Value::List request(std::string_view sql, const Value::List& parameters = {});

private:
    std::optional<Database> _connection;
};

} // namespace fw
