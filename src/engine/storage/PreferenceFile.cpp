#include "engine/storage/PreferenceFile.h"

#include "engine/core/ScopeExit.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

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

// SQLite tells a folder, a link to nothing and a file without access apart neither from one another nor from a missing
// folder, and none of them says anything of what the file holds.
void RequireOpenable(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found && !fs::is_symlink(file, error))
        return; // It is made.

    const auto refuse = [](std::string_view why) {
        throw PreferenceFile::Error(fmt::format("it cannot be opened ({}), and is left as it is", why), false);
    };
    if (status.type() == fs::file_type::not_found)
        refuse("it is a link to something that is not there");
    if (status.type() == fs::file_type::directory)
        refuse("it is a folder");
    if (status.type() != fs::file_type::regular)
        refuse("it is no plain file");
    const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        refuse(std::strerror(errno));
    close(descriptor);
}

} // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& file) {
    RequireOpenable(file);
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    _database.reset(database);
    Check(result, false);
    sqlite3_busy_timeout(_database.get(), OpeningWaitMs);

    // A commit that has reached the write-ahead log survives the process, without the cost of waiting for the disk.
    // The log goes into the database every few dozen commits and is cut back then, so that it stays near the size of
    // the database rather than growing to megabytes beside a few kilobytes.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "PRAGMA wal_autocheckpoint = 32; PRAGMA journal_size_limit = 131072;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    TryWrite();
    sqlite3_busy_timeout(_database.get(), WritingWaitMs);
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

void PreferenceFile::TryWrite() {
    const ScopeExit rollBack([this] {
        if (!sqlite3_get_autocommit(_database.get()))
            sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    });
    Check(sqlite3_exec(_database.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), false);
    const Statement statement = Prepare("REPLACE INTO preferences VALUES ('', 0)");
    Check(sqlite3_step(statement.get()), false);
}

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

int PreferenceFile::Check(int result, bool isFileAtFault) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const int kind = result & 0xff;
    isFileAtFault = isFileAtFault && (kind == SQLITE_NOTADB || kind == SQLITE_CORRUPT || kind == SQLITE_ERROR);
    // Not a refusal of the database's own: the disk is full or failed for a moment, which SQLite does not tell apart
    // from a drive that has gone, or another program holds the file for a while.
    const bool mayPass = kind == SQLITE_BUSY || kind == SQLITE_LOCKED || kind == SQLITE_FULL || kind == SQLITE_IOERR;
    throw Error(sqlite3_errmsg(_database.get()), isFileAtFault, mayPass);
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
