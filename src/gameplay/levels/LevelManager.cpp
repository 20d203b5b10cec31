/*
 * Keeps the list of levels in play, maps endless level indexes onto it and works out how far a
 * level shrinks on a tall screen. The default set fills the list on creation; each load then asks
 * for a set name, and the answer can replace the list. Questions about boxes and slots go to the
 * level that stands in the scene if there is one, otherwise to the loaded one.
 */
#include "gameplay/levels/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "framework/locator/ServiceLocator.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/levels/LevelDescriptor.h"

#include <algorithm>
#include <cctype>

namespace pindra::gameplay {

namespace {

constexpr float ReferenceAspect = 1.77778f;
// Slightly above the reference, so that rounding does not make a 9:16 screen count as tall.
constexpr float TallAspect = 1.78f;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because `std::tolower` is undefined for negative
    // values.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A 1080 by 2400 screen has a tallness of 1.25. Without a reserve the scale is 1 / 1.25 = 0.8,
// with 10 percent it is 1.1 / 1.25 = 0.88, and from 25 percent on it stays 1. A size without width
// or height also gives 1, before anything is divided by it.
float ScaleFor(Vec2 size, float widthReserve) {
    if (size.x <= 0 || size.y <= 0 || size.y / size.x <= TallAspect)
        return 1;
    const float tallness = size.y / size.x / ReferenceAspect;
    return std::min(tallness, 1 + widthReserve / 100) / tallness;
}

} // namespace

LevelManager::LevelManager(Parts parts) : _parts(std::move(parts)) {}

void LevelManager::OnCreate() {
    SetInstance(this);
    if (_parts.useLevelInScene) {
        _levelInScene = Scenes::All().GetComponentInChildren<LevelDescriptor>();
    } else {
        // Levels left in the scene are switched off, so that they do not show beside the one that
        // gets loaded.
        for (LevelDescriptor* level : Scenes::All().GetComponentsInChildren<LevelDescriptor>())
            level->Object().SetActive(false);
    }

    // For as long as remote configuration does not answer.
    if (_parts.sets.defaultSetup)
        UseLevels(_parts.sets.defaultSetup->LevelsSetup);

    GameEvent::LevelLoad->Subscribe(this, &LevelManager::OnLoadLevel);
    GameEvent::LevelUnload->Subscribe(this, &LevelManager::OnUnloadLevel);
}

void LevelManager::UpdateCurrentLevelsConfig(const std::string& setupName) {
    const LevelSets& sets = _parts.sets;
    const auto match = std::ranges::find_if(
        sets.setups, [&](const LevelsSetupDataHandler& set) { return EqualsIgnoringCase(set.SetupID, setupName); });
    // With neither a match nor a default, the list in use stays as it is.
    if (match == sets.setups.end() && !sets.defaultSetup)
        return;

    const LevelsSetup& setup = match != sets.setups.end() ? match->LevelsSetup : sets.defaultSetup->LevelsSetup;
    UseLevels(setup);
    if (IFeatureSchedule* const schedule = FindService<IFeatureSchedule>()) {
        for (const LevelFeatureDataHandler& feature : setup.FeaturesSetup)
            schedule->SetAvailableAfterLevelNumber(feature.FeatureId, feature.AvailableAfterLevelNumber);
    }
}

void LevelManager::UseLevels(const LevelsSetup& setup) {
    _repeatFromElement = setup.RepeatFromElement;
    _levels.clear();
    // `try_emplace` makes a reference only for a name not seen before; otherwise the existing one
    // is copied into the list.
    for (const std::string& name : setup.levels)
        _levels.push_back(_references.try_emplace(name, name, _parts.readLevel).first->second);
}

std::string LevelManager::CurrentLevelName() const {
    return _currentLevel ? _currentLevel->Object().Name() : "";
}

float LevelManager::LevelScale() const {
    return _currentLevel ? _currentLevel->LevelScale() : 1;
}

float LevelManager::ScrewsScale() const {
    return _currentLevel ? _currentLevel->ScrewsScale() : 1;
}

const LevelDescriptor* LevelManager::PlayedLevel() const {
    return _levelInScene ? _levelInScene.Get() : _currentLevel.Get();
}

const ScrewBoxConfig* LevelManager::GetBoxConfig(int boxNumber) const {
    const LevelDescriptor* const level = PlayedLevel();
    if (!level || boxNumber < 0 || boxNumber >= std::ssize(level->Boxes()))
        return nullptr;
    // Points into the level's own list, so it must not be kept beyond the life of that level.
    return &level->Boxes()[boxNumber];
}

int LevelManager::GetCurrentSlotCount() const {
    const LevelDescriptor* const level = PlayedLevel();
    return level ? level->EmptySlots() : 1;
}

const LevelReference& LevelManager::GetLevel(int levelNumber) const {
    // For an empty list the index comes back unwrapped and `at` throws.
    return _levels.at(GetLevelNumberRepeatedWithOffset(levelNumber, _repeatFromElement));
}

// With 50 levels and an offset of 30, index 50 gives 30 and 75 gives 30 + 45 % 20 = 35. With an
// offset of 60 the whole list repeats, so 75 gives 25. Negative indexes become 0. As `first` stays
// below the count, the divisor is at least 1.
int LevelManager::GetLevelNumberRepeatedWithOffset(int levelNumber, int offset) const {
    if (levelNumber < LevelCount() || _levels.empty())
        return std::max(levelNumber, 0);
    const int first = offset < LevelCount() ? offset : 0;
    return first + (levelNumber - first) % (LevelCount() - first);
}

int LevelManager::GetLevelNumberClamped(int levelNumber) const {
    // The lower bound is applied last, so an empty list gives 0 and not -1.
    return std::max(0, std::min(levelNumber, LevelCount() - 1));
}

void LevelManager::TestLevelNumeration() const {
    for (int index = 0; index < 200; ++index)
        Log::Info(">>> {0} - {1}", index, GetLevelNumberRepeatedWithOffset(index, _repeatFromElement));
}

float LevelManager::GetScaleAdaptive(float widthReserve) {
    const Vec2 safe = Screen::SafeArea().Size();
    // Each side falls back to the whole screen by itself when the safe area reports nothing for
    // it.
    return ScaleFor({safe.x > 0 ? safe.x : Screen::Size().x, safe.y > 0 ? safe.y : Screen::Size().y}, widthReserve);
}

float LevelManager::GetScale() {
    return ScaleFor(Screen::Size(), 0);
}

} // namespace pindra::gameplay
