/*
 * Checks how assets are found, loaded and released, and how localized texts fall back when a term
 * is bad. Files put in place by OverrideAsset stand in for data, and errors that were logged on
 * purpose are collected with TakeErrors.
 */
#include "engine/assets/AssetReference.h"
#include "engine/assets/Localization.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using AssetsTest = EngineTest;

TEST_F(AssetsTest, AnotherFolderReplacesDataButNotArt) {
    OverrideAsset("levels/001.json", "mine");
    EXPECT_EQ(Assets::Read("levels/001.json"), "mine");
    EXPECT_EQ(Assets::Path("shaders/a.frag"), Assets::ProjectFolder() / "shaders/a.frag");

    options.assetsFolder /= "nowhere";
    EXPECT_THROW(Restart(), StartupError);
}

TEST_F(AssetsTest, ALoadFailsRecoversOutlivesItsTaskAndIsReleased) {
    const AssetReference<int> reference("levels/number.json");
    reference.LoadAsync().Forget();
    EXPECT_TRUE(reference.IsPending());
    RunFrames();
    EXPECT_EQ(reference.Status(), AssetStatus::Failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("number.json")));

    OverrideAsset("levels/number.json", "7");
    // Stops the waiting task at once; the load itself goes on and is finished a frame later.
    reference.LoadAsync().Start().Stop();
    RunFrames();
    // This copy shares ownership, so the value outlives Release, which empties only the reference.
    const auto kept = reference.Asset();
    ASSERT_TRUE(kept);

    reference.Release();
    EXPECT_FALSE(reference.Asset());
    EXPECT_EQ(*kept, 7);
}

TEST_F(AssetsTest, AMissingOrIllFormedTermIsLoggedAndStillGivesAText) {
    OverrideAsset("text/en.json", R"({"level": "Level {0}", "broken": "{1}"})");
    Restart();
    EXPECT_EQ(Localization::Format("level", 4), "Level 4");
    EXPECT_EQ(Localization::Format("broken", 4), "{1}");
    EXPECT_EQ(Localization::Text("absent"), "absent");
    // Asked for twice, but the log below holds a single error for it.
    EXPECT_EQ(Localization::Text("absent"), "absent");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("absent")));
}

} // namespace
} // namespace pindra::tests
