#pragma once

// Turns a level index into a level on the screen. Indexes count from 0 and have no end: beyond the list of the chosen
// level set they repeat its tail. Loads run one at a time, and of those that wait the newest always gets its turn.
// The next level's template is loaded ahead, and old ones are let go.

#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "gameplay/levels/LevelsSetup.h"

#include <deque>
#include <map>

namespace pindra::gameplay {

class LevelDescriptor;

using LevelReference = AssetReference<Template>;

class LevelManager final : public Component, public HasInstance<LevelManager> {
public:
    struct Parts {
        LevelSets sets;

        // Gives a template whose root gets a `LevelDescriptor`, or throws.
        LevelReference::Loader readLevel;

        // Plays the level that already stands in the scene instead of loading one.
        bool useLevelInScene = false;
    };

    static inline RunLocal<Event<const std::string&>> CurrentLevelNameUpdated;

    explicit LevelManager(Parts parts);

    // Absent between levels.
    Ref<LevelDescriptor> CurrentLevel() const { return _currentLevel; }
    std::string CurrentLevelName() const;

    // From the start of a load until its completion has been announced.
    bool IsLoading() const { return _loadingInProgress; }

    // The scale of the level's root: its own, and less on a tall screen.
    float TotalScale() const { return _totalLevelScale; }
    float LevelScale() const;
    float ScrewsScale() const;

    // Null past the end of the queue.
    const ScrewBoxConfig* GetBoxConfig(int boxNumber) const;
    int GetCurrentSlotCount() const;

    // The list must not be empty.
    const LevelReference& GetLevel(int levelNumber) const;

    // A list that does not reach beyond `offset` repeats from its start.
    int GetLevelNumberRepeatedWithOffset(int levelNumber, int offset) const;
    int GetLevelNumberRepeated(int levelNumber) const { return GetLevelNumberRepeatedWithOffset(levelNumber, 0); }
    int GetLevelNumberClamped(int levelNumber) const;
    void TestLevelNumeration() const;

    // The camera shows a fixed height, so a level shrinks on a screen taller than 9:16, unless it has `widthReserve`
    // percent of its width to spare. The first measures the safe area, the second the whole screen.
    static float GetScaleAdaptive(float widthReserve);
    static float GetScale();

private:
    static constexpr std::size_t QueueLimit = 3;

    void OnCreate() override;
    void OnLoadLevel(int levelNumberToLoad, bool isRestart) { AsyncLoad(levelNumberToLoad, isRestart).Forget(); }
    void OnUnloadLevel();

    void UpdateCurrentLevelsConfig(const std::string& setupName);
    void UseLevels(const LevelsSetup& setup);

    Task<> AsyncLoad(int levelNumberToLoad, bool isRestart);
    std::vector<int> StandInOrder(int levelNumberToLoad) const;
    Task<> AsyncInstantiateFirstGoodLevel(int levelNumberToLoad);
    Task<> AsyncPreload(LevelReference reference);
    Task<> AsyncRelease(LevelReference exception);
    Task<std::shared_ptr<const Template>> AsyncLoadTemplate(LevelReference reference);
    void PlaceLevel();

    const LevelDescriptor* PlayedLevel() const;
    int LevelCount() const { return static_cast<int>(_levels.size()); }

    Parts _parts;
    std::map<std::string, LevelReference> _references; // By name, so that sets share what is loaded.
    std::vector<LevelReference> _levels;
    int _repeatFromElement = 30;
    std::deque<LevelReference> _trackingQueue; // Loaded templates, the oldest first.

    Ref<LevelDescriptor> _currentLevel;
    Ref<LevelDescriptor> _levelInScene;
    Ref<SceneObject> _tutorial;
    float _totalLevelScale = 1;

    int _lastRegisteredLoadNumber = 0;
    int _loadNumberInProgress = 0;
    bool _loadingInProgress = false;
};

} // namespace pindra::gameplay
