#include "engine/core/Application.h"
#include "engine/storage/DataFolder.h"
#include "sdk/analytics/AnalyticsTest.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/analytics/IAnalyticsManager.h"
#include "sdk/analytics/telvio/Telvio.h"
#include "sdk/analytics/telvio/TelvioService.h"
#include "sdk/analytics/vendors/AppsFlyerAnalyticsService.h"
#include "sdk/analytics/vendors/FirebaseAnalyticsService.h"
#include "services/StandInBehaviour.h"
#include "services/analytics/IFacebook.h"
#include "services/analytics/ITelvioPlatform.h"
#include "services/device/EditorWrapperUserData.h"

#include <fmt/ranges.h>

namespace pindra::tests {
namespace {

using namespace sdk;
using testing::Contains;
using testing::Each;
using testing::Not;

// The keys come in the order in which the object holds them, so a comparison fails when a field
// moves as well as when one is missing or new.
std::string KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items())
        keys.push_back(member.key());
    return fmt::to_string(fmt::join(keys, " "));
}

TEST_F(AnalyticsTest, TheFirstStartReportsTheDeviceTheTimingsAndTheInstall) {
    services::INativeUserData::Use<services::EditorWrapperUserData>();
    LoadSdk();
    FinishStartUp();

    const std::vector<Json> records = TakeRecords();
    // Stops the test here when the count is wrong, because the records are read by index below.
    ASSERT_EQ(records.size(), 3);

    const Json& device = records[0]["properties"];
    EXPECT_EQ(NameOf(records[0]), "Telvio application_start");
    EXPECT_EQ(KeysOf(device),
              "brand manufacturer model os api battery_level battery_status is_rooted is_emulator gpu_name gpu_vendor "
              "graphics_api gpu_is_multithreaded gpu_size cpu_name cpu_vendor cpu_type cpu_cores cpu_frequency_max "
              "ram_free ram_total screen_orientation dpi screen_width screen_height brightness storage_main_free "
              "storage_main_total storage_sd_free storage_sd_total locale time time_zone conn_carrier conn_type "
              "headphones_plugged is_gdpr_zone pindra_version sdk_version");
    // Comparing the dumped array checks the types along with the values: the battery level and the
    // screen width are text, is_emulator is a real boolean, and gpu_is_multithreaded is the word
    // "False".
    EXPECT_EQ(Json({device["battery_level"], device["is_emulator"], device["gpu_is_multithreaded"],
                    device["screen_width"], device["time"], device["is_gdpr_zone"]})
                  .dump(),
              R"(["-1.00",true,"False","540","2027-03-01 12:00:00",-1])");

    const Json& timings = records[1]["properties"];
    EXPECT_EQ(NameOf(records[1]), "Telvio vossel_sdk_init");
    EXPECT_EQ(KeysOf(timings), "time_since_startup sdk_init_time modules_info");
    EXPECT_EQ(KeysOf(timings["modules_info"]["AnalyticsModule"]),
              "AppMetrica AppsFlyer Telvio GameAnalytics Facebook Firebase init_time");

    // The conversion data is what marks the install. The second run below receives nothing new, so
    // it ends with two records.
    EXPECT_EQ(NameOf(records[2]), "Telvio conversion_info");
    EXPECT_EQ(KeysOf(records[2]["properties"]), "_service af_message af_status is_first_launch");

    Restart();
    LoadSdk();
    FinishStartUp();
    EXPECT_THAT(TakeEventNames(), ElementsAre("Telvio application_start", "Telvio vossel_sdk_init"));
}

TEST_F(AnalyticsTest, ConversionDataIsCleanedAndPassedOnOnlyWhenItChanges) {
    StartSdk();
    auto& listener = Vossel::Require<AppsFlyerListener>();
    // None of these leaves anything to report: the first is blank, the second is not an object,
    // and the third is empty once its advertising identifier is removed.
    for (const char* const nothingToTell : {" ", "[1]", R"({"idfa":"x"})"})
        listener.OnConversionDataSuccess(nothingToTell);
    listener.OnConversionDataSuccess(
        R"({"Cost":[1.5,null],"ADVERTISING_ID":"x","is_first_launch":true,"ad":{"n":-2}})");
    // Holds the same data with its keys in another order and another is_first_launch. Neither
    // counts as a change, so one event is expected for both calls.
    listener.OnConversionDataSuccess(R"({"ad":{"n":-2},"Cost":[1.5,null],"is_first_launch":false})");
    // The advertising identifier is gone and the keys are sorted without regard to case, which
    // puts "ad" before "Cost".
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Telvio conversion_info {"_service":"AppsFlyer","ad":{"n":-2},)"
                                          R"("Cost":[1.5,null],"is_first_launch":true})"));

    // The CRC-32 of "[a, b]". Every installed game holds a hash made this way.
    listener.OnConversionDataSuccess(R"({"a":"b"})");
    // The hash is kept as a signed number, so a checksum with its highest bit set is negative.
    // Changing the sign or the text that is hashed would make unchanged data look new to installed
    // games.
    EXPECT_EQ(AppsFlyerListener::LastReceivedConversionHash(), -480152224);

    // Broken data is logged and must not throw into the caller.
    listener.OnConversionDataSuccess("{broken");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error while parsing AppsFlyer conversion!")));
}

TEST_F(AnalyticsTest, TelvioHoldsWhatItIsSentBeforeItHasStarted) {
    LoadSdk();
    // A service of the test's own, so that the test decides when it is initialized.
    TelvioService telvio;
    telvio.SendEvent("first", {{"n", 1}});
    telvio.SetAbProperties("second", {});
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Sends what was held, in the order it came, before any later event. The properties of
    // "second" were held in the same queue as the event before them.
    telvio.Initialize(false);
    telvio.SendEvent("third", {});
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Telvio first {"n":1})", "Telvio second {}", "Telvio third {}"));
}

TEST_F(AnalyticsTest, EachTelvioInstanceHasItsOwnNameAndLog) {
    // Notes each call with the instance it was made for. The default instance has an empty name,
    // hence the quotes around it.
    struct Spy : services::TelvioDummy {
        void SetLibraryName(std::string_view instance, std::string_view name) override {
            calls.push_back(fmt::format("'{}' {}", instance, name));
        }
        void SetTrackingOptions(std::string_view instance, std::string_view json) override {
            calls.push_back(fmt::format("'{}' {}", instance, json));
        }
        Lines calls;
    };
    const Spy& bridge = services::ITelvioPlatform::Use<Spy>();
    // In a release build, the one log line expected below comes from the instance that had its log
    // enabled.
    Application::SetDevelopmentBuild(false);

    Telvio::GetInstance("other").EnableLog(true);
    // Asks for "other" a second time and must get the same instance: its library name is set once
    // in the expected calls.
    Telvio::GetInstance("other").SetTrackingOptions({{"city", false}});
    Telvio::Instance().SetTrackingOptions({});
    EXPECT_THAT(bridge.calls,
                ElementsAre("'other' telvio-pindra", R"('other' {"city":false})", "'' telvio-pindra", "'' {}"));
    EXPECT_THAT(logLines, ElementsAre(R"(TELVIO setting tracking options {"city":false})"));
}

TEST_F(AnalyticsTest, FacebookIsLimitedAndNeverActivatedWhenItDoesNotStart) {
    // Reports that its start is complete while still saying that it is not initialized. The limits
    // on data must be applied even so, and ActivateApp must not be called.
    struct NeverStarts : services::IFacebook {
        void Init(std::function<void()> onComplete) override { onComplete(); }
        bool IsInitialized() const override { return false; }
        void ActivateApp() override { calls.push_back("activate"); }
        void SetDataProcessingOptions(std::string_view option, int, int) override { calls.emplace_back(option); }
        void SetAdvertiserTrackingEnabled(bool isOn) override { calls.push_back(fmt::format("tracking {}", isOn)); }
        void SetAdvertiserIdCollectionEnabled(bool isOn) override { calls.push_back(fmt::format("id {}", isOn)); }
        Lines calls;
    };
    const NeverStarts& facebook = services::IFacebook::Use<NeverStarts>();
    StartSdk();
    EXPECT_THAT(facebook.calls, ElementsAre("LDU", "tracking false", "id false"));
    // The vendor logs its own error first, and then its service is reported as failed.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Facebook SDK is not initialized"), HasSubstr("status Failed")));
}

TEST_F(AnalyticsTest, VendorsThatFailToStartLeaveTheOthersWorking) {
    // Throws while starting, as a library that is not there would. Any event that still reaches it
    // afterwards fails the test.
    struct MissingLibrary : services::TelvioDummy {
        void Init(std::string_view, std::string_view, std::string_view) override {
            throw std::runtime_error("no library");
        }
        void LogEvent(std::string_view, std::string_view, std::string_view) override { ADD_FAILURE(); }
    };
    services::ITelvioPlatform::Use<MissingLibrary>();
    services::StandInBehaviour::Current().firebase = services::FirebaseBehaviour::Unavailable;
    StartSdk();

    // The event is dropped without an error: none of those expected below belongs to it.
    Vossel::Require<TelvioService>().SendEvent("dropped", {});
    CommonEvents::NotifyLevelCompleted(5, "", true);
    // The completed level still reaches the two working vendors that report it. AppsFlyer has the
    // level's number in the name of its event.
    EXPECT_THAT(TakeEventNames(), ElementsAre("AppMetrica game_complete_level", "AppsFlyer af_level_achieved5"));

    const auto& manager = Vossel::Require<IAnalyticsManager>();
    EXPECT_NE(manager.GetService<AppsFlyerAnalyticsService>(), nullptr);
    // A failed service is not handed out. Asking for it returns null and logs the last of the five
    // errors, so this line has to come before they are taken.
    EXPECT_EQ(manager.GetService<FirebaseAnalyticsService>(), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("no library"), HasSubstr("TelvioService initialized with status Failed"),
                            HasSubstr("Could not resolve all Firebase dependencies"),
                            HasSubstr("FirebaseAnalyticsService initialized with status Failed"),
                            HasSubstr("Service with type FirebaseAnalyticsService is empty")));
}

TEST_F(AnalyticsTest, WithoutVendorsEveryReportIsLost) {
    // Leaves no vendor to start, so the calls below have nobody to report to and must still return
    // normally.
    Settings().analytics = {};
    LoadSdk();
    FinishStartUp();
    CommonEvents::NotifyLevelStart(1);
    CommonEvents::LogStoreShow();
    CommonEvents::AddCurrencyIncome("coins", 5);
    // Also gives reports that are not sent at once the time to turn up.
    RunFor(31s);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, AJournalThatCannotBeWrittenCostsOneError) {
    // A folder with the journal's name makes it impossible to open the file for writing.
    std::filesystem::create_directory(DataFolder::Path(services::AnalyticsJournal::FileName));
    StartSdk();
    CommonEvents::NotifyLevelStart(1);
    // The start and the level both have events to write, but the failure is logged once and not
    // for each of them.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("analytics.jsonl")));
}

TEST_F(AnalyticsTest, TheJournalIsRotated) {
    using namespace services::AnalyticsJournal;
    // Two such records take four fifths of the limit and a third would pass it. So "a" and "b"
    // fill the first journal, "c" and "d" the second, and "e" begins the third.
    const Json large{{"text", std::string(SizeLimit * 2 / 5, 'x')}};
    for (const char* const event : {"a", "b", "c", "d", "e"})
        Record("Telvio", event, large);

    EXPECT_THAT(TakeEventNames(), ElementsAre("Telvio e"));
    // The previous file holds "c" and "d" alone: the second rotation replaced the first one's
    // file.
    EXPECT_EQ(std::ranges::count(ReadDataFile(PreviousFileName), '\n'), 2);
}

TEST_F(AnalyticsTest, NoSecretReachesTheLogOrTheJournal) {
    // A development build, so that the events themselves are written to the log and can be
    // searched.
    Application::SetDevelopmentBuild(true);
    // One word stands for every key and receipt, so a single search finds whichever of them leaks.
    Settings().telvio.androidApiKey = Settings().appMetrica.apiKey = Settings().appsFlyer.androidDevKey =
        Settings().facebook.clientToken = Settings().gameAnalytics.androidSecretKey = "SECRET";
    StartSdk();
    CommonEvents::LogPurchaseSuccess({.productId = "coins"}, {.receipt = "SECRET",
                                                              .googlePlayAppPublicKey = "SECRET",
                                                              .androidPurchaseSignature = "SECRET",
                                                              .androidPurchaseJson = "SECRET"});
    // Both outcomes of the receipt's validation are passed in, since either text could end up in
    // the log.
    Vossel::Require<AppsFlyerListener>().DidFinishValidateReceipt("SECRET");
    Vossel::Require<AppsFlyerListener>().DidFinishValidateReceiptWithError("SECRET");

    // Shows that the purchase was logged at all. Without this the next check would also pass on an
    // empty log.
    EXPECT_THAT(logLines, Contains(HasSubstr("Vossel:I: Telvio: iap_buy_ok: {")));
    EXPECT_THAT(logLines, Each(Not(HasSubstr("SECRET"))));
    EXPECT_THAT(ReadDataFile(services::AnalyticsJournal::FileName), Not(HasSubstr("SECRET")));
}

} // namespace
} // namespace pindra::tests
