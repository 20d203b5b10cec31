/*
 * Covers the library's own ways of saving: converting a record between versions, packing values
 * into preferences, and writing JSON files and arrays. The tests are independent of each other,
 * and each pairs a normal round trip with input that is missing or unusable. Where a fallback
 * comes back, the collected errors tell a quiet case from a reported one.
 */
#include "engine/storage/Preferences.h"
#include "framework/saves/DataSaver.h"
#include "framework/saves/library/FileJsonSaver.h"
#include "framework/saves/library/JsonUtils.h"
#include "framework/saves/library/VersionValidator.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using LibrarySavesTest = EngineTest;

// Holds only a view of the version text, so that text must outlive the record. The tests pass
// string literals.
struct LevelRecord : SaveDataBase {
    explicit LevelRecord(std::string_view version) : version(version) {}
    std::string_view SaveKey() const override { return SaveDataConstants::LevelSaveData; }
    std::string_view Version() const override { return version; }

    std::string_view version;
};

TEST_F(LibrarySavesTest, TheValidatorWalksBothWaysAndLeavesAnUnversionedTextAlone) {
    const auto convert = [](std::string_view text, std::string_view version) {
        return VersionValidator().CheckVersionAndGetConvertedJson(LevelRecord(version), Json::parse(text)).dump();
    };
    const std::string newest = convert(R"({"Level":{"Value":4},"Version":"1.0"})", "1.3");
    EXPECT_EQ(newest, R"({"Level3":{"Value":300},"Version":"1.3"})");
    // Going up and back down is not a round trip: the 4 that the record began with returns as 0.
    EXPECT_EQ(convert(newest, "1.0"), R"({"Level":{"Value":0},"Version":"1.0"})");
    // Without a version there is no starting point for a conversion, so even the request for 1.3
    // changes nothing.
    EXPECT_EQ(convert(R"({"Level":{"Value":4},"Version":null})", "1.3"), R"({"Level":{"Value":4},"Version":null})");
}

TEST_F(LibrarySavesTest, TheSaverPacksDateTimesAndReportsAnEmptyObject) {
    PrefsDataSaver saver;
    const DateTime epoch = DateTime::UnixEpoch(), fallback = DateTime::Max();
    saver.SaveDateTime("time", epoch);
    // The number is 621355968000000000, the 100-nanosecond ticks from the year 1 to 1970, minus 2
    // to the power of 63, which amounts to setting the top bit.
    EXPECT_EQ(Preferences::GetString("time"), "-8602016068854775808");
    EXPECT_EQ(saver.LoadDateTime("time", fallback), epoch);
    // A valid number that yields no usable time, so the fallback is returned.
    saver.SaveString("time", "-1");
    EXPECT_EQ(saver.LoadDateTime("time", fallback), fallback);

    EXPECT_EQ(saver.LoadObject("object", 3), 3);
    saver.SaveString("object", "null");
    EXPECT_EQ(saver.LoadObject("object", 3), 3);
    // One error for two fallbacks: a missing key is normal and stays quiet, while a stored "null"
    // is reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("from key \"object\"")));
}

TEST_F(LibrarySavesTest, JsonFilesAndWrappedArraysComeBackAsTheyWent) {
    FileJsonSaver::SaveJsonToFile(std::vector{1, 2}, "dropped/list.json");
    // The folder given when saving is dropped, so the bare file name finds the file again.
    // Deleting with a folder in front works the same way.
    EXPECT_THAT(FileJsonSaver::LoadJsonFromFile<std::vector<int>>("list.json"), ElementsAre(1, 2));
    FileJsonSaver::DeleteFile("Resources/list.json");
    // Deleting a file that is already gone must not fail.
    FileJsonSaver::DeleteFile("Resources/list.json");
    EXPECT_THROW(FileJsonSaver::LoadJsonFromFile<int>("list.json"), DataError);

    // A missing resource gives a default value and an error, whereas the missing file above
    // throws. The reported path has lost its extension.
    EXPECT_EQ(FileJsonSaver::LoadJsonFromResources<int>("config/none.txt"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to load JSON file: config/none<")));

    EXPECT_EQ(JsonUtils::ToJson<int>({}), R"({"Items":[]})");
    EXPECT_THAT(JsonUtils::FromJson<int>(JsonUtils::ToJson<int>({4, 5}, true)), ElementsAre(4, 5));
}

} // namespace
} // namespace pindra::tests
