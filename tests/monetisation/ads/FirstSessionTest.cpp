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
    // Plays a new installation as fast as the levels' solutions allow, taking every plain reward and building on the
    // island as it asks. Gives the moments at which each interstitial could be closed.
    std::vector<Seconds> PlayUpTo(int lastLevel) {
        std::vector<Seconds> interstitials;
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
                interstitials.push_back(Time::RealNow()); // No rewarded video is ever asked for.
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

TEST_F(FirstSessionTest, ANewPlayerMeetsAnInterstitialAtMostEveryThreeMinutes) {
    Play("until Accept; press Accept; until GameScreen");
    const std::vector<Seconds> interstitials = PlayUpTo(20);
    ASSERT_GE(interstitials.size(), 2u);

    // The first of a launch waits only for level 5 to be won, which a quick player does well within three minutes.
    std::vector<Seconds> gaps;
    for (std::size_t i = 1; i < interstitials.size(); ++i)
        gaps.push_back(interstitials[i] - interstitials[i - 1]);
    EXPECT_THAT(gaps, Each(Ge(Seconds(180))));
}

} // namespace pindra::tests
