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
        Error(const std::string& text, bool isFileAtFault, bool mayPass = false)
            : std::runtime_error(text), isFileAtFault(isFileAtFault), mayPass(mayPass) {}

        // Only for a file that opened and holds no preferences. Not for one that cannot be opened at all (a folder, a
        // link to nothing, no access), nor for one that opens and refuses to be written.
        bool isFileAtFault;

        // The cause may go away by itself: the disk is full or failing, or another program holds the database for a
        // while.
        bool mayPass;
    };

    // Opens or creates the file and makes sure that it takes writes, waiting up to `OpeningWaitMs` for a lock that
    // another program holds.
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

    static constexpr int OpeningWaitMs = 3000;

    // How long a write waits for another program's lock before it gives up for this time. It holds up the frame.
    static constexpr int WritingWaitMs = 40;

    // Nothing reaches the file, but the database must take the write.
    void TryWrite();

    int Check(int result, bool isFileAtFault = true) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);

    std::unique_ptr<sqlite3, Closer> _database;
};

} // namespace pindra::engine
