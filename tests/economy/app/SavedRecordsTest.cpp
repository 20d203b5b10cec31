/*
 * Checks the text of the economy's saved records in the preferences, from the first start on. The
 * tests fill `options` before `Boot()`, then compare the stored JSON or ask the services for their
 * values. They cover the defaults, the move from single keys to records, numbers out of range and
 * the teardown. Some boot twice, to see what a later start makes of the records that an earlier
 * one left.
 */
#include "economy/app/EconomicsApp.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "game_support/EconomyTest.h"
#include "meta/currency/MetaCurrencyService.h"
#include "support/TimeZone.h"

namespace pindra::tests {
namespace {

using namespace economy;
using SavedRecordsTest = EconomyTest;

// Compares the whole text, so the order of the members counts as well as their values. The doubled
// braces in the format stand for single ones around the record.
void ExpectRecord(std::string_view key, std::string_view members) {
    EXPECT_EQ(Preferences::GetString(key), fmt::format(R"({{{},"Version":"1.0","SaveKey":"{}"}})", members, key));
}

TEST_F(SavedRecordsTest, ANewInstallWritesItsRecordsAndASecondStartNone) {
    Boot();
    ExpectRecord("SaveDataCoins", R"("Coins":{"Value":100})");
    ExpectRecord("SaveDataLives", R"("Lives":{"Value":5},"NextLiveRefillCompleteTime":{"Value":null},)"
                                  R"("LivesInfinityEndTime":{"Value":null},)"
                                  R"("LivesInfinityAppliedDurationInSec":{"Value":0})");
    ExpectRecord("SaveDataBoosters", R"("Boosters":{"BoosterExtraHole":0,"BoosterHammer":0,"BoosterDoubleToolbox":0},)"
                                     R"("LastSeenBoosterUnlockOnLevelNumber":{"Value":-1})");
    ExpectRecord("SaveDataProgressLevel", R"("LevelNumber":{"Value":1})");
    // The marks of what was last seen start differently: 0 for features, but -1 for boosters.
    ExpectRecord("SaveDataProgressFeatures", R"("LastSeenFeatureUnlockOnLevelNumber":{"Value":0})");
    ExpectRecord("SaveDataVibrations", R"("VibrationsIsOn":{"Value":true})");
    ExpectRecord("SaveDataAds", R"("IsNoAdsActivated":{"Value":false},"AdsPassedDelayInSec":{"Value":0})");
    ExpectRecord("SaveDataWinStreak", R"("IsUserJoined":{"Value":false},"ActiveStateEndTime":{"Value":null},)"
                                      R"("InactiveStateEndTime":{"Value":null},"CurrentScore":{"Value":0},)"
                                      R"("LastSeenScore":{"Value":0},"BestScore":{"Value":0},)"
                                      R"("HeldOccasionsCount":{"Value":0})");
    // Only the beginning is pinned down; the rest of this record may vary without failing the
    // test.
    EXPECT_THAT(
        Preferences::GetString("SaveDataOffers"),
        testing::StartsWith(R"({"OffersBlockedUntilTime":{"Value":null},"OffersMainDailyPoolIndex":{"Value":-1},)"));

    // A rewrite would drop the blank.
    for (const auto& [key, value] : Preferences::All()) {
        // A blank after the JSON leaves it valid, so the record still loads. `std::get` throws if
        // a record is stored as anything but a string.
        if (key.starts_with("SaveData"))
            options.initialPreferences[key] = std::get<std::string>(value) + " ";
    }
    const PreferenceMap marked = options.initialPreferences;
    // Without this count, an empty map would pass the superset check below and prove nothing. One
    // record more than the nine compared above is included.
    EXPECT_EQ(marked.size(), 10u);
    Boot();
    // A superset, because the second start may hold other keys besides the marked records.
    EXPECT_THAT(Preferences::All(), testing::IsSupersetOf(marked));
}

// The old values are of several kinds: plain numbers, a time wrapped in JSON, a text that cannot
// be read, and a 2 where the record has a boolean.
TEST_F(SavedRecordsTest, AnOlderInstallsSingleKeysMigrateOnce) {
    // Fixes the offset in the expected refill time: on 1 March this zone is at +01:00, whatever
    // the machine's own setting.
    const TimeZone zone(TimeZone::CentralEurope);
    // Five minutes before the migrated refill time, so that the refill is still ahead and the
    // lives stay at 2.
    options.startTime = DateTime::Parse("2027-03-01T12:00:00");
    options.initialPreferences = {
        {"Coins", 250},
        {"Lives", 2},
        {"NextLiveRefillCompleteTime", R"({"value":134483727000000000})"},
        {"LivesInfinityEndTime", "damaged"},
        {"BoosterHammer", 3},
        {"LastSeenBoosterUnlockOnLevelNumber", 7},
        {"IsNoAdsActivated", 2},
        {"AdsPassedDelayInSec", 40},
        {"LevelNumber", 17},
        {"LastSeenFeatureUnlockOnLevelNumber", 9},
    };
    Boot();
    // The old key turns up again with another value. The record must still say 250 afterwards,
    // which shows that a single key is not read once its record exists.
    options.initialPreferences = {{"Coins", 1}};
    Boot();

    ExpectRecord("SaveDataCoins", R"("Coins":{"Value":250})");
    // The refill time comes out as text with an offset, and the damaged time as null without
    // spoiling its neighbours.
    EXPECT_THAT(Preferences::GetString("SaveDataLives"),
                HasSubstr(R"({"Value":2},"NextLiveRefillCompleteTime":{"Value":"2027-03-01T12:05:00+01:00"},)"
                          R"("LivesInfinityEndTime":{"Value":null})"));
    // The migrated booster comes first and those without an old key follow with 0, unlike the
    // order in a new install.
    ExpectRecord("SaveDataBoosters", R"("Boosters":{"BoosterHammer":3,"BoosterExtraHole":0,"BoosterDoubleToolbox":0},)"
                                     R"("LastSeenBoosterUnlockOnLevelNumber":{"Value":7})");
    ExpectRecord("SaveDataAds", R"("IsNoAdsActivated":{"Value":true},"AdsPassedDelayInSec":{"Value":40})");
    ExpectRecord("SaveDataProgressLevel", R"("LevelNumber":{"Value":17})");
    ExpectRecord("SaveDataProgressFeatures", R"("LastSeenFeatureUnlockOnLevelNumber":{"Value":9})");
}

// As a record from an older version or another device may hold them. Each number comes back within its range at once.
TEST_F(SavedRecordsTest, NumbersOutOfTheirRangeAreBroughtIntoItAtLoad) {
    // The records are also incomplete: none has a `SaveKey`, and the boosters lack one entry.
    // `BoosterExtraHole` is within its range and must come through unchanged.
    options.initialPreferences = {
        {"SaveDataCoins", R"({"Coins":{"Value":-7},"Version":"1.0"})"},
        {"SaveDataLives", R"({"Lives":{"Value":99},"Version":"1.0"})"},
        {"SaveDataBoosters", R"({"Boosters":{"BoosterHammer":-2,"BoosterExtraHole":4},"Version":"1.0"})"},
        {"SaveDataProgressLevel", R"({"LevelNumber":{"Value":-3},"Version":"1.0"})"},
        {"SaveDataMetaLocations", R"({"MetaCurrency":{"Value":-5},"Version":"1.0"})"},
        {"SaveDataWinStreak", R"({"CurrentScore":{"Value":-4},"LastSeenScore":{"Value":999},)"
                              R"("BestScore":{"Value":-9},"Version":"1.0"})"},
    };
    Boot();
    EXPECT_EQ(ResolveService<CoinsService>().Coins(), 0);
    EXPECT_EQ(ResolveService<LivesService>().Lives(), 5);
    EXPECT_EQ(ResolveService<BoostersService>().GetBoosterCount("BoosterHammer"), 0);
    EXPECT_EQ(ResolveService<BoostersService>().GetBoosterCount("BoosterExtraHole"), 4);
    EXPECT_EQ(ResolveService<ProgressLevelService>().LevelNumber(), 1);
    EXPECT_EQ(ResolveService<meta::MetaCurrencyService>().MetaCurrency(), 0);
    // `LastSeenScore` is held to a limit of its own, 20, and not to the current score, which is 0
    // here.
    EXPECT_THAT(Preferences::GetString("SaveDataWinStreak"),
                HasSubstr(R"("CurrentScore":{"Value":0},"LastSeenScore":{"Value":20},"BestScore":{"Value":0})"));
    // The stored text is checked besides the service's value, so a correction made only in memory
    // would fail.
    EXPECT_THAT(Preferences::GetString("SaveDataCoins"), HasSubstr(R"({"Value":0})"));
}

TEST_F(SavedRecordsTest, TeardownEndsTheServicesAndTheirTimers) {
    Boot();
    // One life below the full five, so that a refill is pending when the app is destroyed.
    ResolveService<LivesService>().RemoveLives(1);
    ResolveService<EconomicsApp>().Object().Destroy();
    // Gives a timer that outlived its service the time to fire.
    RunFor(1s);
    EXPECT_FALSE(IsServiceRegistered<CoinsService>());
    EXPECT_FALSE(IsServiceRegistered<IAppService>());
}

} // namespace
} // namespace pindra::tests
