#pragma once

#include "engine/storage/Preferences.h"

#include <memory>
#include <span>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace pindra::engine {

// The SQLite database behind `Preferences`. Everything here throws `Error`.
class PreferenceFile {
public:
    struct Error : std::runtime_error {
        Error(const char* text, bool isFileAtFault) : std::runtime_error(text), isFileAtFault(isFileAtFault) {}

        // False when the file may well be sound: the disk is full, or another program has it locked.
        bool isFileAtFault;
    };

    explicit PreferenceFile(const std::filesystem::path& file);

    PreferenceMap ReadAll();

    // In one transaction. A key that `values` lacks is deleted.
    void Write(std::span<const std::string> keys, const PreferenceMap& values);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);

    std::unique_ptr<sqlite3, Closer> _database;
};

} // namespace pindra::engine
