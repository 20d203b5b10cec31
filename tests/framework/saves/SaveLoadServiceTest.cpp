/*
 * Runs the save service through whole app lives: Boot restarts the engine, loads the records for
 * Purse and Diary, and returns the live Purse data. Changing a reactive property saves its record,
 * and the fixture notes the key of each write, so tests can tell a needed write from a superfluous
 * one. Other tests plant a text in the preferences before booting and then check what was read,
 * kept or set aside. Preferences outlast a restart, while the service and its subscriptions are
 * set up anew.
 */
#include "framework/saves/SaveLoadService.h"

#include "engine/storage/Preferences.h"
#include "framework/saves/SaveModel.h"
#include "framework/saves/versions/AppUtils.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

// The defaults matter: -1 coins cannot be confused with a stored 0, and a fresh Owner is null, not
// an empty string.
struct Purse : SaveDataVersioned {
    std::string_view SaveKey() const override { return "Purse"; }

    ReactivePropertyInt Coins{-1};
    ReactivePropertyBool IsOpen;
    ReactivePropertyString Owner;
    ReactivePropertyDateTimeNullable Until;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (Coins, IsOpen, Owner, Until))

struct Diary : SaveDataVersioned {
    std::string_view SaveKey() const override { return "Diary"; }

    ReactivePropertyInt Day{1};
};
BOOST_DESCRIBE_STRUCT(Diary, (), (Day))

class PurseConverter : public VersionConverterMockNullToV0 {
    // Fills in "Coins" from the plain integer that an earlier format kept under that key.
    void UpgradeProperties(Json& record) const override { CopyOlderInt(record, "Coins"); }
};

constexpr char FreshPurse[] = R"({"Coins":{"Value":-1},"IsOpen":{"Value":false},"Owner":{"Value":null},)"
                              R"("Until":{"Value":null},"Version":"1.0","SaveKey":"Purse"})";

struct SaveLoadServiceTest : EngineTest {
    // The time zone belongs to the whole process, so it is put back for the tests that follow.
    ~SaveLoadServiceTest() override { SetZone("UTC"); }

    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ when told to by this call.
        tzset();
    }

    Purse& Boot() {
        Restart();
        written.clear();
        // Restart drops the earlier subscription, so it is made again on each boot, and before
        // Load, so that writes made while loading are noted too.
        Preferences::Flushed().Subscribe(Lifetime::Endless(), [this](const std::vector<std::string>& keys) {
            written.insert(written.end(), keys.begin(), keys.end());
        });
        saves.emplace().Load({SaveRecord::Of<SaveModelVersioned<Purse>, PurseConverter>("Purse"),
                              SaveRecord::Of<SaveModelVersioned<Diary>, VersionConverterMockNullToV0>("Diary")});
        // The reference points into the current service's model. The next Boot replaces that
        // service, so take the reference again after each one.
        return saves->GetSaveModel<SaveModelVersioned<Purse>>()->Data();
    }

    std::optional<SaveLoadService> saves;
    std::vector<std::string> written;
};

TEST_F(SaveLoadServiceTest, WritesAtFirstStartAndOnEachRealChangeUntilUnloaded) {
    Boot();
    EXPECT_THAT(written, ElementsAre("Purse", "Diary"));
    EXPECT_EQ(Preferences::GetString("Purse"), FreshPurse);

    Purse& purse = Boot();
    // Equal to the current value, so it is no change and writes nothing.
    purse.Coins.SetValue(-1);
    EXPECT_THAT(written, IsEmpty());
    // An empty string differs from the initial null, so this counts as a change and is written.
    purse.Owner.SetValue("");
    purse.IsOpen.SetValue(true);
    saves->UnLoad();
    purse.Coins.SetValue(5);
    // The two entries are the changes to Owner and IsOpen. The coins set after UnLoad are not
    // written.
    EXPECT_THAT(written, ElementsAre("Purse", "Purse"));
    EXPECT_FALSE(saves->GetSaveModel<SaveModelVersioned<Purse>>());
}

TEST_F(SaveLoadServiceTest, ATimeIsStoredWithItsOffsetAndReadsAsTheSameInstantElsewhere) {
    SetZone("Asia/Kolkata");
    // FromLocal depends on the zone in force, so the zone has to be set first.
    const DateTime until = DateTime::FromLocal({2027, 3, 1, 12, 0, 0}) + 250ms;
    Boot().Until.SetValue(until);
    EXPECT_THAT(Preferences::GetString("Purse"), HasSubstr(R"("Until":{"Value":"2027-03-01T12:00:00.25+05:30"})"));

    SetZone("America/New_York");
    EXPECT_EQ(Boot().Until.Value(), until);
}

TEST_F(SaveLoadServiceTest, AnOlderKeyIsMigratedOnlyOnce) {
    Preferences::SetInt("Coins", 250);
    Boot().Coins.SetValue(Preferences::GetInt("Coins") + 1);
    // The older key still holds 250, so a second migration would show up as 250 here.
    EXPECT_EQ(Boot().Coins.Value(), 251);

    // A record without a version is migrated again: the coins come from the older key, and the
    // member that is present keeps its value.
    Preferences::SetString("Purse", R"({"IsOpen":{"Value":true}})");
    const Purse& purse = Boot();
    EXPECT_EQ(purse.Coins.Value(), 250);
    EXPECT_TRUE(purse.IsOpen.Value());
}

TEST_F(SaveLoadServiceTest, KeepsTheValuesOfATextWithStrangeMembersOrANewerVersion) {
    for (const char* text : {R"({"Version":"1.0","Extra":[1],"Coins":{"Value":7,"Was":6}})",
                             R"({"Coins":{"Value":7},"Gems":{"Value":1},"Version":"2.0","SaveKey":"Purse"})"}) {
        Preferences::SetString("Purse", text);
        EXPECT_EQ(Boot().Coins.Value(), 7);
        // Loading does not rewrite the text, so members that this version does not know are not
        // lost.
        EXPECT_EQ(Preferences::GetString("Purse"), text);
    }
}

TEST_F(SaveLoadServiceTest, AnUnreadableRecordIsKeptAsideAndStopsNothing) {
    std::string earlier;
    // One bad member spoils the whole record: the coins of 7 next to a wrong IsOpen are not used
    // either. 4000000000 is beyond the largest int, 2147483647. A newer version is accepted as
    // such, but not with a time that cannot be read.
    for (const char* text :
         {"{not json", "[1]", "null", R"({"Coins":5})", R"({"Coins":{"Value":7},"IsOpen":{"Value":"yes"}})",
          R"({"Coins":{"Value":4000000000},"Version":"1.0"})", R"({"Until":{"Value":"soon"},"Version":"2.0"})",
          R"({"Coins":{"Value":7},"Version":"0.9"})", R"({"Coins":{"Value":7},"Version":"x"})",
          R"({"Coins":{"Value":7},"Version":""})", R"({"Version":1})"}) {
        SCOPED_TRACE(text);
        Preferences::SetString("Purse", text);
        Preferences::SetString("Diary", R"({"Day":{"Value":9},"Version":"1.0"})");

        EXPECT_EQ(Boot().Coins.Value(), -1);
        EXPECT_EQ(saves->GetSaveModel<SaveModelVersioned<Diary>>()->Data().Day.Value(), 9);
        EXPECT_EQ(Preferences::GetString("Purse"), FreshPurse);
        EXPECT_EQ(Preferences::GetString("Purse.unreadable"), text);
        // A text set aside earlier moves one step further and is not overwritten. In the second
        // round "[1]" lies under the first key and "{not json" under the second. The exchange
        // hands over the previous text and remembers this one.
        EXPECT_EQ(Preferences::GetString("Purse.unreadable.unreadable"), std::exchange(earlier, text));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Purse")));
    }
}

TEST_F(SaveLoadServiceTest, VersionsCompareNumberByNumber) {
    EXPECT_EQ(AppUtils::CompareVersions("1.0", "1.0"), 0);
    EXPECT_EQ(AppUtils::CompareVersions("1.0", "1.0.1"), -1);
    // As numbers 2 comes before 10, while a comparison as text would put "1.10" first.
    EXPECT_EQ(AppUtils::CompareVersions("1.2", "1.10"), -1);
    EXPECT_EQ(AppUtils::CompareVersions("2", "1.9"), 1);
    // A part that is not a number gives -2, apart from the three ordinary results, and one error.
    EXPECT_EQ(AppUtils::CompareVersions("1.0", "x"), -2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("int.TryParse Error")));
    EXPECT_FALSE(AppUtils::IsVersionPlayable({1, 5, 0}, {2, 0, 0}));
    EXPECT_TRUE(AppUtils::IsVersionPlayable({1, 5, 0}, {1, 5, 1}));
}

} // namespace
} // namespace pindra::tests
