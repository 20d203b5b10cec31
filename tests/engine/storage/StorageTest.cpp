/*
 * Checks that preferences and data files survive restarts, kills, full disks and damaged or
 * unreachable files. A test typically writes through Preferences or DataFolder, brings on the
 * trouble, then calls Restart and reads the values back, so that what it sees came from storage
 * and not from memory. Failures the engine lives with are collected by TakeErrors, while those
 * that must stop it surface as a StartupError from Restart. FillTheDisk keeps the disk full for as
 * long as its result lives, hence the inner blocks.
 */
#include "engine/assets/JsonField.h"
#include "engine/core/ScopeExit.h"
#include "engine/storage/DataFolder.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pindra::tests {
namespace {

using StorageTest = EngineTest;
using testing::ThrowsMessage;

TEST_F(StorageTest, ValuesKeepTheirKindAcrossARestart) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 29 characters, the zero and two bytes for the é make 32.
    const std::string awkward("'; DROP TABLE preferences; --\0é", 32);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetString("empty", "");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("deleted", 1);
    Preferences::Flush();
    // Deleted after the flush, so the value is already stored and the removal has to reach the
    // file as well.
    Preferences::DeleteKey("deleted");

    Restart();
    EXPECT_EQ(Preferences::All(),
              (PreferenceMap{{"int", -7}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}}));
    // A string of digits is not converted and gives the default, whereas an int can be read as a
    // float.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("int"), -7);

    Preferences::DeleteAll();
    Restart();
    EXPECT_THAT(Preferences::All(), IsEmpty());
}

TEST_F(StorageTest, AKillKeepsWhatWasFlushedAndNothingOfAnOpenTransaction) {
    // A running engine holds a lock on the data folder, so this one quits before the child process
    // of EXPECT_EXIT starts its own.
    Quit();
    const auto playUntilKilled = [this] {
        Restart();
        {
            // The inner transaction ends first, and the change belongs to the outer one until that
            // ends too.
            const Preferences::Transaction outer;
            const Preferences::Transaction inner;
            Preferences::SetInt("coins", 500);
        }
        const Preferences::Transaction unfinished;
        Preferences::SetInt("coins", 1000);
        // Flushing does not store the 1000, as its transaction is still open.
        Preferences::Flush();
        // SIGKILL cannot be caught, so no destructor gets to finish the transaction.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 500);
}

// A report of a change waits until the change is in storage: it flushes for itself, or waits for the transaction, or
// for the disk to have room again, and the reports keep their order.
TEST_F(StorageTest, WhatWaitsForTheSavingFollowsIt) {
    std::vector<std::string> told;
    // Makes a report that notes its name and checks that a flush from within it succeeds.
    const auto tell = [&](std::string what) {
        return [&told, what = std::move(what)] {
            told.push_back(what);
            EXPECT_TRUE(Preferences::Flush()) << "nothing is left to save";
        };
    };
    Preferences::SetInt("coins", 1);
    Preferences::AfterSaved(tell("at once"));
    EXPECT_THAT(told, ElementsAre("at once"));

    {
        const Preferences::Transaction together;
        Preferences::SetInt("coins", 2);
        Preferences::AfterSaved(tell("first"));
        // A report may write and ask for a report in turn. That one joins the end of the queue,
        // behind "second", which was asked for earlier.
        Preferences::AfterSaved([&] {
            Preferences::SetInt("lives", 5);
            Preferences::AfterSaved(tell("of its own write"));
        });
        Preferences::AfterSaved(tell("second"));
        EXPECT_THAT(told, ElementsAre("at once"));
    }
    EXPECT_THAT(told, ElementsAre("at once", "first", "second", "of its own write"));

    {
        const auto full = FillTheDisk();
        Preferences::SetInt("coins", 3);
        Preferences::AfterSaved(tell("once there is room"));
        RunFor(2s);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save the preferences")));
    // Two seconds of a full disk add no report; the fifth comes after the block has made room.
    EXPECT_EQ(told.size(), 4u);
    RunFor(2s);
    EXPECT_EQ(told.back(), "once there is room");
}

// Each file must get a name of its own: were ".unreadable" used twice, the second would replace
// the first.
TEST_F(StorageTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    for (const char* rubbish : {"this is no database", "nor is this"}) {
        Quit();
        WriteDataFile("preferences.db", rubbish);
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unreadable")));
    }
    EXPECT_EQ(ReadDataFile("preferences.db.unreadable"), "this is no database");
    EXPECT_EQ(ReadDataFile("preferences.db.unreadable2"), "nor is this");

    Preferences::SetInt("level", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(StorageTest, AFullDiskIsLoggedOnceAndSavingResumes) {
    DataFolder::Write("store.json", "old");
    {
        const auto full = FillTheDisk();
        // Three rounds fail in both places, but each place logs its trouble once.
        for (int level = 1; level <= 3; ++level) {
            Preferences::SetInt("level", level);
            EXPECT_FALSE(Preferences::Flush());
            EXPECT_FALSE(DataFolder::Write("store.json", "new"));
            RunFor(1s);
        }
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences"), HasSubstr("store.json")));
    // The failed writes left the old contents whole.
    EXPECT_EQ(DataFolder::Read("store.json"), "old");

    std::vector<std::string> saved;
    const Subscription listener = Preferences::Flushed().Subscribe([&](const auto& keys) { saved = keys; });
    RunFor(2s);
    // The levels 1 to 3 were set under one key, so the save that finally succeeds names it once,
    // with the last value.
    EXPECT_THAT(saved, ElementsAre("level"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

// Only a file that opens and holds no preferences is damaged. What cannot be opened at all may hold the player's
// progress, and he can mend it.
TEST_F(StorageTest, ASaveThatCannotBeOpenedIsLeftAsItIsAndStopsTheStart) {
    namespace fs = std::filesystem;
    const fs::path file = DataFolder::Path("preferences.db");
    Preferences::SetInt("level", 7);
    Quit();
    const struct {
        // Names the case and is also the text the error must contain.
        const char* why;
        std::function<void()> make;
        std::function<void()> undo;
    } cases[] = {
        {"a folder", [&] { fs::rename(file, file.native() + ".kept"), fs::create_directory(file); },
         [&] { fs::remove(file), fs::rename(file.native() + ".kept", file); }},
        {"a link to something that is not there",
         [&] { fs::rename(file, file.native() + ".kept"), fs::create_symlink("/nowhere/preferences.db", file); },
         [&] { fs::remove(file), fs::rename(file.native() + ".kept", file); }},
        {"Permission denied", [&] { fs::permissions(file, fs::perms::none); },
         [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }},
    };
    for (const auto& each : cases) {
        if (each.why == std::string_view("Permission denied") && geteuid() == 0)
            continue; // Nothing keeps root out; the folder and the link stand for it.
        each.make();
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StartupError>(HasSubstr(each.why)));
        // symlink_status does not follow links, so a dangling link moved aside would be found as
        // well.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file.native() + ".unreadable"))) << each.why;
        // Puts the save back, as the next case and the final restart need the real file.
        each.undo();
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 7);
}

// A flush that fails for a cause that may pass is not reported at once, and one that lasts is.
TEST_F(StorageTest, SavingIsReportedStoppedOnlyOnceAFullDiskLasts) {
    std::vector<bool> reported;
    const Subscription listener =
        Preferences::SavingChanged().Subscribe([&](bool isSaving) { reported.push_back(isSaving); });
    {
        const auto full = FillTheDisk();
        Preferences::SetInt("coins", 3);
        RunFor(3s);
        // Three seconds of failure still count as saving, and six do not, so the limit lies in
        // between.
        EXPECT_TRUE(Preferences::IsSaving());
        RunFor(3s);
        EXPECT_FALSE(Preferences::IsSaving());
    }
    RunFor(2s);
    EXPECT_TRUE(Preferences::IsSaving());
    // The listener hears changes only: nothing on subscribing, then one stop and one resumption.
    EXPECT_THAT(reported, ElementsAre(false, true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save the preferences")));
}

// Beside a database of a few kilobytes, a log of many commits stays within a small multiple of that.
TEST_F(StorageTest, TheWriteAheadLogStaysSmall) {
    // The commits write about 1.5 MB of values over one key, so a log that only grew would far
    // exceed the 256 KB allowed below.
    for (int i = 0; i < 3000; ++i) {
        Preferences::SetString("record", std::string(500, static_cast<char>('a' + i % 26)));
        ASSERT_TRUE(Preferences::Flush());
    }
    EXPECT_LE(std::filesystem::file_size(DataFolder::Path("preferences.db-wal")), 256u << 10);
}

TEST_F(StorageTest, AFolderThatIsHeldOrCannotBeMadeStopsTheStart) {
    // A lock taken with flock belongs to the opened file, so a second descriptor conflicts with
    // the engine's even within one process.
    const int otherCopy = open(options.dataFolder.c_str(), O_RDONLY);
    EXPECT_NE(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    Quit();
    ASSERT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StartupError>(HasSubstr("another copy")));
    // Closing gives up the lock, leaving the next start to fail for its own reason.
    close(otherCopy);

    // No folder can be made beneath a regular file.
    options.dataFolder /= "preferences.db/beneath-a-file";
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StartupError>(HasSubstr("cannot write to the data folder")));
}

TEST_F(StorageTest, InitialPreferencesComeFromAnObjectOfNumbersAndStrings) {
    WriteDataFile("good.json", R"({"a": 1, "b": 0.5, "c": "x"})");
    options.initialPreferences = Preferences::ReadFile(DataFolder::Path("good.json"));
    Restart();
    EXPECT_EQ(Preferences::All(), (PreferenceMap{{"a", 1}, {"b", 0.5f}, {"c", "x"}}));

    // A bool is neither a number nor a string, so the file is refused.
    WriteDataFile("bad.json", R"({"a": true})");
    EXPECT_THROW(Preferences::ReadFile(DataFolder::Path("bad.json")), DataError);
}

} // namespace
} // namespace pindra::tests
