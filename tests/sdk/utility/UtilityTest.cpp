/*
 * Checks the SDK's small helpers one by one: number formatting, collection building, screen
 * reports and templates made by path. The number and collection tests only call functions, while
 * the others need the engine that the fixture runs.
 */
#include "engine/core/Screen.h"
#include "sdk/device/ScreenOrientationService.h"
#include "sdk/device/ScreenUtility.h"
#include "sdk/utility/CSharpUtility.h"
#include "sdk/utility/ResourcesUtility.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using namespace sdk::CSharpUtility;
using testing::Pair;

using SdkUtilityTest = EngineTest;

TEST_F(SdkUtilityTest, NumbersRoundATieToTheEvenDigit) {
    // 2.5 and 3.5 lie halfway and go to the even neighbours 2 and 4.
    EXPECT_EQ(ToStringInvariant(2.5f, 0), "2");
    EXPECT_EQ(ToStringInvariant(3.5f, 0), "4");
    EXPECT_EQ(ToStringInvariant(1.5f), "1.50");
    // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13.
    EXPECT_EQ(RoundToDecimal(0.125, 2), 0.12f);
}

struct Sides {
    static constexpr const char* Left = "left";
    static constexpr const char* Right = "right";
};
// Describes the members to Boost, which gives GetAllConstants a list to read.
BOOST_DESCRIBE_STRUCT(Sides, (), (Left, Right))

TEST_F(SdkUtilityTest, BuildsCollections) {
    const std::vector<std::pair<int, char>> pairs{{1, 'a'}, {2, 'b'}};
    auto map = ToSortedDictionary(pairs, std::greater());
    const auto more = ToDictionary(std::vector<std::pair<int, char>>{{2, 'x'}, {3, 'c'}});
    // The greater comparator puts the highest key first. Key 2 is in both maps and keeps 'b'; with
    // true as the last argument, below, it takes 'x'.
    EXPECT_THAT(Add(map, more), ElementsAre(Pair(3, 'c'), Pair(2, 'b'), Pair(1, 'a')));
    EXPECT_EQ(Add(map, more, true)[2], 'x');
    EXPECT_THAT((GetAllConstants<std::string, Sides>()), ElementsAre("left", "right"));
}

TEST_F(SdkUtilityTest, TurningTheScreenReportsTheOrientationThenTheSize) {
    // Upright before the service exists, so that the later resize is a turn.
    Screen::Resize(540, 960);
    auto& service = CreateObject().AddComponent<sdk::ScreenOrientationService>();
    std::vector<std::string> heard;
    // The size handler is subscribed first and still heard second, so the order comes from the
    // service.
    service.OnScreenSizeChanged.Subscribe(service, [&](Vec2 size) { heard.push_back(fmt::to_string(size.x)); });
    service.OnOrientationChanged.Subscribe(service,
                                           [&](auto now) { heard.push_back(sdk::EnumNameUtility::GetName(now)); });

    // The safe area runs from (40, 10) to (930, 520), with y counted upwards: right is 960 - 930 =
    // 30 and top is 540 - 520 = 20.
    Screen::Resize(960, 540, {{40, 10}, {930, 520}});
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("LandscapeLeft", "960"));
    EXPECT_EQ(sdk::ScreenUtility().GetScreenInsets().ToString(), "Top: 20, Right: 30, Bottom: 10, Left: 40");
}

TEST_F(SdkUtilityTest, InstantiatesATemplateByPath) {
    struct Widget : Component {};
    using sdk::ResourcesUtility::LoadAndInstantiateAsset;
    sdk::ResourcesUtility::Register("Vossel/Widget", [](SceneObject& root) { root.AddComponent<Widget>(); });

    EXPECT_EQ(LoadAndInstantiateAsset<Widget>("Vossel/Widget")->Object().Name(), "Widget");
    // A path that nobody registered gives null and an error that names it.
    EXPECT_EQ(LoadAndInstantiateAsset<Widget>("Vossel/Other"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Vossel/Other")));
}

} // namespace
} // namespace pindra::tests
