/*
 * Opens popups both directly with a context and by playing up to them, and checks what they show,
 * what they grant and when they close. Scripts press buttons and wait, while wallets and services
 * tell what was really granted, so that a counter on screen can be told apart from the balance
 * behind it. Several tests depend on exact waits, because a reward is granted partway through its
 * popup's animation. Config changed while the game runs counts for popups opened afterwards.
 */
#include "economy/boosters/BoostersService.h"
#include "economy/lives/LivesService.h"
#include "economy/lose/UILosePopup.h"
#include "economy/progress/ProgressLevelService.h"
#include "economy/rewards/UIAcquireSingleRewardPopup.h"
#include "economy/views/ViewTest.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/tutorial/Tutorial.h"
#include "monetisation/store/PurchaseMessages.h"
#include "monetisation/store/StoreService.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::tests {

class PopupsTest : public ViewTest {
protected:
    // The popup decides when to call the grant. The callback holds its own copy of the reward, as
    // the argument is often a temporary that is gone by then.
    static void ShowReward(const RewardConfig& reward) {
        UI::Instance()->OpenPopup(PopupName::AcquireSingleRewardPopup,
                                  UIAcquireSingleRewardPopup::UIContext{reward, [reward] { reward.Acquire({}); }});
    }

    static void CloseReward() { UI::Instance()->ClosePopup(PopupName::AcquireSingleRewardPopup); }
    static int Hammers() { return ResolveService<BoostersService>().GetBoosterCount("BoosterHammer"); }

    // Whether anything that shows within an object of the first name overlaps anything within one of the second.
    static bool AreOverlapping(std::string_view above, std::string_view below) {
        // Collects the bounds of each shown graphic that is the named object or lies anywhere
        // beneath it. The walk up the parents stops at the first match, so a graphic is taken
        // once.
        const auto boundsWithin = [](std::string_view name) {
            std::vector<Rect> bounds;
            for (const ShownGraphic& shown : Canvas::ShownGraphics()) {
                for (const SceneObject* object = &shown.graphic->Object(); object; object = object->Parent()) {
                    if (object->Name() == name) {
                        bounds.push_back(shown.bounds);
                        break;
                    }
                }
            }
            return bounds;
        };
        // A name that shows nothing gives an empty list and thus no overlap, so a mistyped name
        // would look like a pass where none is expected.
        const std::vector<Rect> under = boundsWithin(below);
        return std::ranges::any_of(boundsWithin(above), [&](const Rect& one) {
            return std::ranges::any_of(under, [&](const Rect& other) { return !one.Intersection(other).IsEmpty(); });
        });
    }
};

TEST_F(PopupsTest, ARewardShowsOneKindAndIsGrantedWhole) {
    StartAt(1);
    ShowReward({.CoinsCount = 50, .Boosters = {{"BoosterHammer", 2}}});
    Play("wait 0.6");
    EXPECT_THAT(Texts(), AllOf(Contains("+50"), Not(Contains("+2"))));
    EXPECT_EQ(Coins(), 100);
    Play("wait 0.1");
    // Both parts arrive together between 0.6 and 0.7 s, although only the coins were shown.
    EXPECT_EQ(std::pair(Coins(), Hammers()), std::pair(150, 2));
    // The counter still has the old balance: it catches up after the wallet has changed.
    EXPECT_THAT(Texts(), Contains("100"));
    Play("wait 1.5");
    EXPECT_THAT(Texts(), AllOf(Contains("150"), Not(Contains("100"))));
    CloseReward();

    ShowReward({.LivesInfinityInSec = 1800});
    Play("wait 0.9");
    EXPECT_THAT(Texts(), IsSupersetOf({"+30m", "Full"}));
    Play("wait 2");
    // Granted about 0.7 s after opening, infinity has run for some 2.2 s by now, and 1797.8 s
    // round up to 29:58.
    EXPECT_THAT(Texts(), Contains("29:58"));
    CloseReward();

    ShowReward({.Boosters = {{"BoosterHammer", 5}}});
    // Boosters alone are granted as the popup opens, without a frame in between: 2 + 5.
    EXPECT_EQ(Hammers(), 7);
    CloseReward();

    ShowReward({.CoinsCount = 1});
    CloseReward();
    Play("wait 1");
    EXPECT_EQ(Coins(), 151) << "a popup that is closed early still grants";
}

TEST_F(PopupsTest, EachLoseReasonShowsItsOwnSentenceAndNoOther) {
    StartAt(1);
    const std::map<std::string, std::string> sentences{{"Bomb", "The bomb went off!"},
                                                       {"NoMovesFrozen", "The ice blocks every move!"},
                                                       {"NoMovesShutter", "Shutters block every move!"},
                                                       {"NoMovesRope", "Ropes block every move!"},
                                                       {"OutOfSlots", "All the holes are full!"}};
    // Bomb comes a second time after another reason, to catch a sentence left over from the last
    // opening. The unlisted reason must show none of the five.
    for (const std::string reason :
         {"Bomb", "OutOfSlots", "Bomb", "NoMovesFrozen", "NoMovesShutter", "NoMovesRope", "Unlisted"}) {
        // With the debug flag the buttons merely close the popup, so no level is needed and, as
        // checked at the end, no coins are spent.
        UI::Instance()->OpenPopup(
            PopupName::LosePopup,
            UILosePopup::UIContext{.LoseReasonConfig =
                                       EconomicsConfig::Current().LoseConfig.GetLoseReasonConfig(reason),
                                   .DebugIsClosePopupOnAnyButton = true});
        Play("wait 0.5");
        for (const auto& [id, sentence] : sentences)
            EXPECT_THAT(Texts(), Contains(sentence).Times(id == reason ? 1 : 0)) << reason;
        Play(reason == "Bomb" ? "press GiveUp" : "press KeepPlaying");
        EXPECT_THAT(State()["popups"], IsEmpty());
    }
    EXPECT_EQ(Coins(), 100);
}

// Neither a purchase elsewhere nor one of another product at its place, as one from an earlier offer that the store
// delivers late, takes the offer away.
TEST_F(PopupsTest, TheLoseOfferLeavesOnlyWhenItIsBought) {
    StartAt(1);
    ResolveService<ProgressLevelService>().DebugForceSetLevel(8);
    // The call moves the offer's counters as well as asking, so two answers are dropped and the
    // third has to hold an offer.
    monetisation::OffersLoseHasLives& kind = ResolveService<monetisation::StoreService>().Offers().OffersLoseHasLives();
    (void)kind.TryGetOfferOrHandleCounters(), (void)kind.TryGetOfferOrHandleCounters();
    const std::optional<monetisation::Offer> offer = kind.TryGetOfferOrHandleCounters();
    ASSERT_TRUE(offer);
    const auto& product = offer->OfferConfig;
    UI::Instance()->OpenPopup(PopupName::LosePopup, UILosePopup::UIContext{.Offer = offer});
    // Each message matches the offer in one respect only: first the product but not the place,
    // then the place but not the product.
    DispatchMessage(monetisation::MessagePurchaseCompletedSuccessfully{product.ProductId, "store"});
    DispatchMessage(monetisation::MessagePurchaseCompletedSuccessfully{monetisation::StoreProductId::CoinsPack1_Mini,
                                                                       offer->OfferPurchasePlace});

    // This press works only if the offer has outlasted both messages.
    Play("press Purchase:rescue_offer; press StoreConfirm; until KeepPlaying");
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("KeepPlaying", "GiveUp"));
    // Just the offer's coins are added to the 100: the two bare messages above paid nothing.
    EXPECT_THAT(Texts(), Contains(std::to_string(100 + product.CoinsCount)));
}

TEST_F(PopupsTest, TheLosePopupComesBackOnItsStreakWarning) {
    options.run.initialPreferences = {{"VosselGDPR", 1}, {"LevelNumber", 12}};
    Play("press Join; press OpenMainScreen; press Play; until GameScreen");
    // A running streak gives the player something to lose, which is what brings up the warning.
    ResolveService<monetisation::WinStreakService>().Progression().SetCurrentScore(2);
    DispatchMessage(gameplay::MessageGameLevelLose{.loseReasonId = "OutOfSlots"});
    const auto showsOnlyTheWarning =
        AllOf(Contains(Localization::Text("streak.warning.text")), Not(Contains("All the holes are full!")));

    // The first press does not leave yet but swaps the reason for the warning; the second opens
    // the popup that asks again.
    Play("press GiveUp");
    EXPECT_THAT(Texts(), showsOnlyTheWarning);
    Play("press GiveUp; until Leave");
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("Leave", "Close"));
    // Backing out returns to the warning and not to the reason the popup began with.
    Play("press Close");
    EXPECT_THAT(Texts(), showsOnlyTheWarning);
}

TEST_F(PopupsTest, OutOfLivesHidesASwitchedOffAdAndClosesForInfiniteLives) {
    StartAt(7, {{"Lives", 0}});
    // Changed before the popup opens, which is when its buttons are chosen.
    EconomicsConfig::Current().AdsConfig.RewardedRefillLives.IsEnabled = false;
    Play("press Play; wait 2");
    EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("RefillPerCoins", "Close"));

    ResolveService<LivesService>().Timer().TryApplyInfinity(60);
    // No frame has run since the grant, so the popup closes within that very call.
    EXPECT_FALSE(UI::Instance()->IsPopupShown(PopupName::OutOfLivesPopup));
}

TEST_F(PopupsTest, TheCoinsOfAPopupOverALevelCoverNothingOfIt) {
    StartAt(5, {{"Lives", 1}, {"SaveDataAds", R"({"IsNoAdsActivated": {"Value": true}, "Version": "1.0"})"}});
    Play("press Play; until Restart; wait 1");
    // Guards the checks below: were nothing found under these names, the absence of an overlap
    // would prove nothing.
    ASSERT_TRUE(AreOverlapping("Restart", "Top")) << "the test finds the button";

    Play("press BoosterExtraHole; until AcquireBoosterPopup");
    // TopBar holds the popup's coins and Top what the level shows up there, so the level's part
    // has to give way while a popup is open.
    EXPECT_FALSE(AreOverlapping("TopBar", "Top"));
    Play("press Close; wait 1");

    ShowReward({.CoinsCount = 50}); // As after an interstitial before a restart, with a reward.
    Play("wait 1");
    EXPECT_FALSE(AreOverlapping("TopBar", "Top"));
    CloseReward();
    Play("wait 2");

    DispatchMessage(gameplay::MessageGameLevelLose{.loseReasonId = "OutOfSlots"});
    Play("until LosePopup");
    EXPECT_FALSE(AreOverlapping("TopBar", "Top"));
    Play("press KeepPlaying; wait 1");

    // The last life goes on the first restart, and the out-of-lives popup opens over the level at the second.
    for (int restart = 0; restart < 2; ++restart)
        Play("screw 0; settle; press Restart; until LoseLivePopup; press Restart; wait 2");
    Play("until OutOfLivesPopup");
    EXPECT_FALSE(AreOverlapping("TopBar", "Top"));
    Play("press Close; wait 1");
    EXPECT_TRUE(AreOverlapping("Restart", "Top")) << "the button is back";
}

// The level is the first that contains the feature, so the config has it available after level -
// 1. Rope at 16, for instance, is listed with 15.
struct FeatureCard {
    std::string levelSet, id;
    int level;
};

// The card that brings in a feature opens once, before the first level of the set that has it, and says what the
// hint on that level's board says.
class FeatureCardTest : public PopupsTest, public testing::WithParamInterface<FeatureCard> {};

TEST_P(FeatureCardTest, OpensOnceBeforeItsFirstLevelWithTheWordsOfTheBoard) {
    const auto& [levelSet, id, level] = GetParam();
    // The level set is picked by remote config, which has to be on disk before the game starts.
    // The default set needs no file.
    if (levelSet != "default")
        WriteDataFile("remote-config.json", fmt::format(R"({{"new_lvl": "{}"}})", levelSet));
    // Earlier features count as seen and this one does not: for Rope at level 16 the last seen is
    // 14, and the feature comes after 15.
    StartAt(level, {{"LastSeenFeatureUnlockOnLevelNumber", level - 2}});
    const auto& features = EconomicsConfig::Current().ProgressFeaturesConfig.ProgressFeatureList;

    if (UI::Instance()->CurrentScreenId() == ScreenName::WinStreakScreen)
        Play("press OpenMainScreen"); // Past the win streak's greeting.
    Play("press Play; until ProgressFeatureUnlockedPopup");
    // Compares with the shipped config, so moving a feature to another level without updating the
    // table below fails here.
    ASSERT_THAT(features,
                Contains(AllOf(testing::Field(&ProgressFeatureEntryConfig::FeatureId, id),
                               testing::Field(&ProgressFeatureEntryConfig::AvailableAfterLevelNumber, level - 1))));
    std::string card = Localization::Text("feature.hint." + id);
    ASSERT_THAT(Texts(), Contains(card)) << "the card has a hint of its own";

    // The hint on the board is drawn in the scene.
    const Ref<gameplay::TutorialRoot> tutorial = gameplay::TutorialRoot::Instance();
    ASSERT_TRUE(tutorial);
    const auto* const hint = tutorial->Object().GetComponentInChildren<TextMesh>();
    ASSERT_TRUE(hint) << "the level has a hint";
    // The card breaks its lines where the board's hint has spaces, so only the wording is
    // compared.
    std::ranges::replace(card, '\n', ' ');
    EXPECT_EQ(card, hint->Text());

    Play("press Close; wait 1");
    EXPECT_EQ(State()["popups"], Json::array());
    // Starts again on what was saved, so that the card can stay away only because it was stored as
    // seen.
    Start();
    Play("until MainScreen; wait 0.5");
    // The win streak's greeting may or may not come first on this start.
    if (std::ranges::count(Buttons(), "OpenMainScreen") > 0)
        Play("press OpenMainScreen");
    Play("press Play; until GameScreen; wait 1");
    EXPECT_EQ(State()["popups"], Json::array()) << "once";
}

// Level set and feature together name each case, as in gentleBomb, because the same feature
// appears in both sets at different levels and test names must be unique.
INSTANTIATE_TEST_SUITE_P(AsTheyShip, FeatureCardTest,
                         testing::Values(FeatureCard{"default", "StarScrew", 11}, FeatureCard{"default", "Rope", 16},
                                         FeatureCard{"default", "Shutter", 22}, FeatureCard{"default", "Ice", 28},
                                         FeatureCard{"default", "Bomb", 35}, FeatureCard{"default", "SquareScrew", 45},
                                         FeatureCard{"gentle", "Bomb", 43}, FeatureCard{"gentle", "SquareScrew", 55}),
                         [](const auto& info) { return info.param.levelSet + info.param.id; });

// Three milestones due at once: each is paid while its own card shows it, whole, and only then the next card comes.
TEST_F(PopupsTest, TheStreakPaysEachMilestoneWhileItsCardShowsIt) {
    // With a score of 20 and the last seen at 5, the milestones at 10, 15 and 20 are all still to
    // be shown.
    StartAt(51, {{"SaveDataCoins", R"({"Coins": {"Value": 1410}, "Version": "1.0"})"},
                 {"SaveDataWinStreak", R"({"IsUserJoined": {"Value": true}, "CurrentScore": {"Value": 20},
                     "LastSeenScore": {"Value": 5}, "ActiveStateEndTime": {"Value": "2027-03-02T12:00:00"},
                     "Version": "1.0"})"}});
    std::vector<std::string> paid;
    // Runs at the very moment the balance changes and notes which card is on screen then. A
    // payment made too early, or all at once, would be recorded under the wrong card or under
    // none.
    const Subscription watch = ResolveService<CoinsService>().EventCoinsUpdated.Subscribe([&](int coins) {
        // Kept in a variable because the iterator found below points into it.
        const std::vector<std::string> texts = Texts();
        const auto shown = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with("row!"); });
        paid.push_back(fmt::format("{} on {}", coins, shown == texts.end() ? "nothing" : *shown));
    });

    Play("press OpenWinStreak; until WinStreakRewardPopup; wait 1");
    EXPECT_THAT(Texts(), IsSupersetOf({"10 wins in a row!", "100", "x1"}));
    Play("press Collect; until Collect; wait 1");
    EXPECT_THAT(Texts(), IsSupersetOf({"15 wins in a row!", "150", "x1"}));
    Play("press Collect; until Collect; wait 1");
    EXPECT_THAT(Texts(), IsSupersetOf({"20 wins in a row!", "300"}));
    EXPECT_EQ(std::ranges::count(Texts(), "x1"), 3 + 3) << "on the card, and on the track beneath it";
    Play("press Collect; wait 1");
    EXPECT_EQ(State()["popups"], Json::array());
    // The card rewards of 100, 150 and 300 add up step by step: 1410, 1510, 1660, 1960.
    EXPECT_THAT(paid,
                ElementsAre("1510 on 10 wins in a row!", "1660 on 15 wins in a row!", "1960 on 20 wins in a row!"));
}

TEST_F(PopupsTest, OutOfLivesSaysHowManyLivesEachButtonGives) {
    StartAt(7, {{"Lives", 0}});
    Play("press Play; wait 2");
    // Coins and ad each give one life by default, hence the same text twice.
    EXPECT_THAT(Texts(), AllOf(Contains("+1 Life").Times(2), Not(Contains("Free")), Not(Contains("Refill"))));

    // The popup has to be opened anew to take up the changed numbers, which also need the plural.
    Play("press Close; wait 1");
    LivesConfig& config = EconomicsConfig::Current().LivesConfig;
    config.RefillLivesPerCoins = 3;
    config.RefillLivesPerAds = 2;
    Play("press Play; wait 2");
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"+3 Lives", "+2 Lives"}), Not(Contains("+1 Life"))));
}

} // namespace pindra::tests
