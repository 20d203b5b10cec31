/*
 * Describes the mechanics that the player unlocks, with the level after which each becomes
 * available, and checks each entry against the known ids. An id ties together the configuration,
 * the lookups in code and the hint texts, so its spelling has to agree in all of them.
 */
#pragma once

#include "engine/assets/JsonField.h"
#include "engine/render/Sprite.h"

#include <boost/describe.hpp>

#include <array>
#include <vector>

namespace pindra::economy {

// The board mechanics that are introduced one after another.
namespace ProgressFeatureId {

inline constexpr char StarScrew[] = "StarScrew";
inline constexpr char Rope[] = "Rope";
inline constexpr char Shutter[] = "Shutter";
inline constexpr char Ice[] = "Ice";
inline constexpr char Bomb[] = "Bomb";
inline constexpr char SquareScrew[] = "SquareScrew";

} // namespace ProgressFeatureId

struct ProgressFeatureEntryConfig {
    // The icons are not in this list.
    static constexpr std::array RequiredFields{"FeatureId", "AvailableAfterLevelNumber"};

    void Validate(const JsonField& at) const {
        using namespace ProgressFeatureId;
        // A new mechanic needs its id here as well as a constant above, or its entry is refused.
        at["FeatureId"].RequireOneOf({StarScrew, Rope, Shutter, Ice, Bomb, SquareScrew});
        at["AvailableAfterLevelNumber"].Require(AvailableAfterLevelNumber >= 0, "0 or more");
    }

    std::string FeatureId;

    // Its popup belongs to the level after this one.
    int AvailableAfterLevelNumber = 0;

    Sprite IconSmall;
    Sprite IconBig;
};
BOOST_DESCRIBE_STRUCT(ProgressFeatureEntryConfig, (), (FeatureId, AvailableAfterLevelNumber, IconSmall, IconBig))

struct ProgressFeaturesConfig {
    std::vector<ProgressFeatureEntryConfig> ProgressFeatureList;
};
BOOST_DESCRIBE_STRUCT(ProgressFeaturesConfig, (), (ProgressFeatureList))

} // namespace pindra::economy
