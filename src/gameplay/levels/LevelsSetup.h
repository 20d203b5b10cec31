#pragma once

// The level sets of config/levels.json. Remote configuration chooses among them by name.

#include "engine/assets/JsonField.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/core/ScrewBoxConfig.h"

#include <boost/describe/class.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pindra::gameplay {

// Moves a feature's announcement to where this set first uses the feature.
struct LevelFeatureDataHandler {
    std::string FeatureId;
    int AvailableAfterLevelNumber = 0;

    static constexpr std::array RequiredFields{"FeatureId", "AvailableAfterLevelNumber"};
};
BOOST_DESCRIBE_STRUCT(LevelFeatureDataHandler, (), (FeatureId, AvailableAfterLevelNumber))

struct LevelsSetup {
    std::vector<std::string> levels; // Asset names, such as "levels/001.json".
    int RepeatFromElement = 30;      // The index at which play resumes after the last level.
    std::vector<LevelFeatureDataHandler> FeaturesSetup;

    void Validate(const JsonField& at) const {
        at["levels"].Require(!levels.empty(), "at least one level");
        at["RepeatFromElement"].Require(RepeatFromElement >= 0, "0 or more");
    }
};
BOOST_DESCRIBE_STRUCT(LevelsSetup, (), (levels, RepeatFromElement, FeaturesSetup))

struct LevelsSetupDataHandler {
    std::string SetupID;
    gameplay::LevelsSetup LevelsSetup;
};
BOOST_DESCRIBE_STRUCT(LevelsSetupDataHandler, (), (SetupID, LevelsSetup))

struct LevelSets {
    std::optional<LevelsSetupDataHandler> defaultSetup;
    std::vector<LevelsSetupDataHandler> setups;

    static constexpr std::array RequiredFields{"defaultSetup"};
};
BOOST_DESCRIBE_STRUCT(LevelSets, (), (defaultSetup, setups))

// What a level set needs of whoever announces features, who registers itself in the locator under this type.
class IFeatureSchedule {
public:
    virtual ~IFeatureSchedule() = default;

    // For the first feature with this id, for the rest of the run. An unknown id changes nothing.
    virtual void SetAvailableAfterLevelNumber(std::string_view featureId, int levelNumber) = 0;
};

// The older form of a level, in which the boxes were kept apart from the board.
struct LevelPackage {
    Template level;
    int emptySlots = 0;
    std::vector<ScrewBoxConfig> boxes;
};

} // namespace pindra::gameplay
