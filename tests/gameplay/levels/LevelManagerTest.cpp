/*
 * Checks which level the manager shows for an index, how it scales the board, and how it copes
 * with quick requests, remote settings and broken files. The fixture stands in for the file
 * reader, noting each file asked for and throwing for those listed as broken, and it also records
 * the names of the levels shown. Tests raise the load event and let time run, so the wait decides
 * whether a load, or the one done ahead, gets to finish.
 */
#include "gameplay/levels/LevelManager.h"

#include "engine/core/Screen.h"
#include "framework/locator/ServiceLocator.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/remote_config/RemoteConfigMessages.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using namespace gameplay;

// Names its levels by the id and a number from 0, so "a" with a count of 3 gives a0, a1 and a2.
LevelsSetupDataHandler Set(std::string id, int count, int repeatFrom = 30) {
    LevelsSetup setup{.RepeatFromElement = repeatFrom};
    for (int i = 0; i < count; ++i)
        setup.levels.push_back(fmt::format("{}{}", id, i));
    return {id, setup};
}

class LevelManagerTest : public EngineTest {
protected:
    LevelManager& Create(LevelSets sets) {
        const auto read = [this](const std::filesystem::path& file) -> Template {
            // Noted before the throw, so a failed read is in the list too.
            reads.push_back(file.filename());
            if (broken.contains(file.filename()))
                throw DataError(file.native(), "boxes", "expected at least one box");
            return [](SceneObject& root) { root.AddComponent<LevelDescriptor>(LevelDescriptor::Parts{}); };
        };
        LevelManager::CurrentLevelNameUpdated->Subscribe(Lifetime::Endless(),
                                                         [this](const std::string& name) { shown.push_back(name); });
        return CreateObject().AddComponent<LevelManager>(LevelManager::Parts{std::move(sets), read});
    }

    // With no wait the next request comes before this one has had time to finish.
    void Load(int index, Seconds wait = 0.2s) {
        GameEvent::LevelLoad->Raise(index, false);
        RunFor(wait);
    }

    std::set<std::string> broken;
    std::vector<std::string> reads;
    std::vector<std::string> shown;
};

TEST_F(LevelManagerTest, IndexesBeyondTheListRepeatItsTailOrAllOfAShortList) {
    // Count, index, expected level. With 40 levels the tail starts at 30, so index 51 is 11 past
    // the end and gives 30 + 11 % 10 = 31. Twelve levels have no element 30, so the whole list
    // repeats: 31 % 12 = 7. With exactly 30 the tail would be empty, and index 30 goes back to 0.
    const int cases[][3] = {{40, 29, 29}, {40, 39, 39}, {40, 40, 30}, {40, 51, 31}, {35, 39, 34},
                            {12, 11, 11}, {12, 12, 0},  {12, 31, 7},  {30, 30, 0},  {12, -1, 0}};
    for (const auto [count, index, expected] : cases)
        EXPECT_EQ(Create({Set("a", count)}).GetLevel(index).Name(), fmt::format("a{}", expected)) << index;
}

TEST_F(LevelManagerTest, ALevelShrinksOnATallScreenUnlessItHasWidthToSpare) {
    Screen::Resize(1080, 1920);
    EXPECT_EQ(LevelManager::GetScaleAdaptive(0), 1);
    Screen::Resize(1080, 2400, {{0, 0}, {1080, 2160}});
    // The safe area is 2160 high for a width of 1080, a ratio of 2 against 1920 / 1080 = 1.778,
    // which gives 0.889. GetScale below goes by the full height: 1920 / 2400 = 0.8.
    EXPECT_NEAR(LevelManager::GetScaleAdaptive(0), 0.88889f, 1e-5);
    EXPECT_EQ(LevelManager::GetScaleAdaptive(15), 1);
    EXPECT_NEAR(LevelManager::GetScale(), 0.8f, 1e-5);
}

TEST_F(LevelManagerTest, RemoteConfigurationChoosesTheSetAndItsFeatureLevels) {
    struct Schedule : Trackable, IFeatureSchedule {
        void SetAvailableAfterLevelNumber(std::string_view id, int level) override { levels[std::string(id)] = level; }
        std::map<std::string, int> levels;
    } schedule;
    RegisterService<IFeatureSchedule>(schedule);

    LevelsSetupDataHandler gentle = Set("gentle", 2);
    gentle.LevelsSetup.FeaturesSetup = {{"Rope", 20}};
    Create({Set("a", 2), {gentle}});
    // No one answers the request for settings yet, so the first set is used.
    Load(0);

    // Captured by reference, so changing it later changes the next answer. The id matches whatever
    // its case, and an unknown one falls back to the first set.
    std::string remote = "GENTLE";
    RegisterHandler<RequestRemoteConfigForLevelsMessage>(
        schedule, [&](const auto& request) { request.applyConfigValuesCallback(remote); });
    Load(1);
    remote = "unknown";
    Load(1);
    EXPECT_THAT(shown, ElementsAre("a0", "gentle1", "a1"));
    EXPECT_THAT(schedule.levels, ElementsAre(std::pair("Rope", 20)));
}

TEST_F(LevelManagerTest, QuickRequestsEndWithTheNewestLevel) {
    const LevelManager& manager = Create({Set("a", 9)});
    // Two requests without a pause and then one with a single frame, three times over, so that new
    // requests cut in at different stages of a load.
    for (int index = 0; index < 9; ++index)
        Load(index, index % 3 == 2 ? Seconds(1.0 / 60) : 0s);
    RunFor(1s);
    // Some levels may be skipped, but an older one must never appear after a newer one. The single
    // child shows that no replaced level stays behind.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(manager.CurrentLevelName(), "a8");
    EXPECT_EQ(manager.Object().ChildCount(), 1);
}

TEST_F(LevelManagerTest, ABrokenLevelIsReportedAndPassedOverAndNeverBlocksTheLoader) {
    int completions = 0;
    RegisterHandler<MessageGameLevelLoadCompleted>(Lifetime::Endless(), [&](const auto&) { ++completions; });
    Create({Set("a", 3)});

    broken = {"a0", "a1", "a2"};
    Load(0);
    EXPECT_EQ(TakeErrors().size(), 4);

    // Past the last level the search goes round to a0, which is now whole. This is the first load
    // to complete, so the failed one above has neither counted as done nor blocked this one.
    broken = {"a2"};
    Load(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a2: boxes: expected")));
    EXPECT_THAT(shown, ElementsAre("a0"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(GameManager::GameInProgress());
}

// As play would go on: past the last level comes the first of the repeated tail, and only then the levels before it.
TEST_F(LevelManagerTest, TheLevelThatPlayWouldComeToNextStandsInForABrokenOne) {
    Create({Set("a", 40)});
    // In an order in which no level that a case breaks has been loaded before.
    const struct {
        std::set<std::string> broken;
        int index;
        const char* shown;
    } cases[] = {
        {{"a30", "a31", "a32", "a33", "a34", "a35", "a36", "a37", "a38", "a39"}, 45, "a0"},
        {{"a39", "a30"}, 39, "a31"},
        {{"a39"}, 49, "a30"},
        {{"a5"}, 5, "a6"},
    };
    for (const auto& [brokenNow, index, expected] : cases) {
        broken = brokenNow;
        Load(index, 4s);
        EXPECT_EQ(shown.back(), expected) << index;
        TakeErrors();
    }
}

TEST_F(LevelManagerTest, TheNextLevelIsLoadedAheadAndOldOnesAreLetGo) {
    const LevelManager& manager = Create({Set("a", 9)});
    for (int index = 0; index < 4; ++index)
        Load(index, 4s);
    // Each file is read once although four levels were shown, and a4 was read without being asked
    // for. With a3 on show, the level before it is kept and a1 is let go.
    EXPECT_THAT(reads, ElementsAre("a0", "a1", "a2", "a3", "a4"));
    EXPECT_FALSE(manager.GetLevel(1).IsLoaded());
    EXPECT_TRUE(manager.GetLevel(2).IsLoaded());
}

} // namespace
} // namespace pindra::tests
