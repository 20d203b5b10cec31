#include "engine/storage/PreferenceFile.h"

#include "engine/core/ScopeExit.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

namespace pindra::engine {
namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
    case SQLITE_FLOAT:
    case SQLITE_NULL: // How SQLite keeps a float that is not a number.
        return static_cast<float>(sqlite3_column_double(row, column));
    default:
        return ColumnText(row, column);
    }
}

int BindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int parameter, const PreferenceValue& value) {
    if (const int* integer = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, parameter, *integer);
    if (const float* number = std::get_if<float>(&value))
        return sqlite3_bind_double(statement, parameter, *number);
    return BindText(statement, parameter, std::get<std::string>(value));
}

} // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    _database.reset(database);
    Check(result);

    // A commit that has reached the write-ahead log survives the process, without the cost of waiting for the disk.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceMap PreferenceFile::ReadAll() {
    PreferenceMap values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW)
        values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    return values;
}

void PreferenceFile::Write(std::span<const std::string> keys, const PreferenceMap& values) {
    const ScopeExit rollBack([this] {
        if (!sqlite3_get_autocommit(_database.get()))
            sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    });

    Execute("BEGIN");
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        const bool isSet = entry != values.end();
        const Statement statement =
            Prepare(isSet ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
        Check(BindText(statement.get(), 1, key));
        if (isSet)
            Check(BindValue(statement.get(), 2, entry->second));
        Check(sqlite3_step(statement.get()));
    }
    Execute("COMMIT");
}

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

int PreferenceFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const bool isFileAtFault =
        result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR || result == SQLITE_CANTOPEN;
    throw Error(sqlite3_errmsg(_database.get()), isFileAtFault);
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

} // namespace pindra::engine
