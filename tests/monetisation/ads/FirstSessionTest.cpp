#include "economy/progress/ProgressLevelService.h"
#include "engine/core/Time.h"
#include "framework/locator/ServiceLocator.h"
#include "game_support/GameTest.h"

namespace pindra::tests {
namespace {

using testing::Each;
using testing::Ge;
using testing::Not;

class FirstSessionTest : public GameTest {
protected:
    struct Interstitial {
        Seconds closable;
        int levelNumber; // The level that comes next.
    };

    // Plays a new installation as fast as the levels' solutions allow, taking every plain reward and building on the
    // island as it asks. Gives each interstitial as it could be closed.
    std::vector<Interstitial> PlayUpTo(int lastLevel) {
        std::vector<Interstitial> interstitials;
        while (ResolveService<economy::ProgressLevelService>().LevelNumber() <= lastLevel) {
            if (Time::RealNow() > 1h) {
                ADD_FAILURE() << "the player got stuck";
                break;
            }
            const Json state = State();
            const auto has = [&](std::string_view button) {
                return std::ranges::find(state["buttons"], Json(button)) != state["buttons"].end();
            };
            const auto next = std::ranges::find_if(Onwards, has);
            if (has("AdClose")) {
                // No rewarded video is ever asked for.
                interstitials.push_back(
                    {Time::RealNow(), ResolveService<economy::ProgressLevelService>().LevelNumber()});
                Play("press AdClose");
            } else if (state["screen"] == "GameScreen" && state["popups"].empty() && !state["puzzle"].is_null() &&
                       state["puzzle"]["result"].is_null()) {
                Play("solve");
            } else if (state["screen"] == "MetaLocationsScreen" && has("SpendCurrency")) {
                Play("hold SpendCurrency 3; press TabMain");
            } else if (next != Onwards.end()) {
                Play(fmt::format("press {}", *next));
            } else {
                Play("wait 0.5");
            }
        }
        return interstitials;
    }

private:
    static constexpr std::array<std::string_view, 4> Onwards{"RegularReward", "Get", "Play", "Close"};
};

} // namespace

// However fast the levels go: the first comes once level 5 is won, and the next three minutes after the last. A player
// who taps as soon as the board has settled wins the first five in about a minute and a half.
TEST_F(FirstSessionTest, ANewPlayerMeetsAnInterstitialOnlyAfterLevelFiveAndAtMostEveryThreeMinutes) {
    Play("until Accept; press Accept; until GameScreen");
    const std::vector<Interstitial> interstitials = PlayUpTo(20);
    ASSERT_THAT(interstitials, Not(testing::IsEmpty()));

    EXPECT_GE(interstitials.front().levelNumber, 6);
    std::vector<Seconds> gaps;
    for (std::size_t i = 1; i < interstitials.size(); ++i)
        gaps.push_back(interstitials[i].closable - interstitials[i - 1].closable);
    EXPECT_THAT(gaps, Not(testing::IsEmpty()));
    EXPECT_THAT(gaps, Each(Ge(Seconds(180))));
}

} // namespace pindra::tests
