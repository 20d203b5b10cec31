/*
 * Loads the economy settings from JSON and checks, across sections, that a booster id named in
 * them is one of the listed boosters. The check walks the whole tree instead of known sections, so
 * a reward added in a new place is covered as well.
 */
#include "economy/config/EconomicsConfig.h"

#include "economy/app/EconomicsApp.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"

namespace pindra::economy {

namespace {

// Rewards lie in many sections, and their views need the icon of every booster that they name.
void RequireListedBoosters(const JsonField& at, const BoostersConfig& boosters) {
    if (at.Value().is_array()) {
        for (std::size_t i = 0; i < at.ArraySize(); ++i)
            RequireListedBoosters(at[i], boosters);
    } else if (at.Value().is_object()) {
        // An object may leave the id out, but one that has it must name a listed booster.
        if (const JsonField id = at["BoosterId"]; id.Exists())
            id.Require(boosters.Find(id.AsString()) != nullptr, "an id of BoostersConfig.BoostersList");
        // The walk also goes on below an object with an id, as more rewards may be nested in it.
        for (const std::string_view name : at.MemberNames())
            RequireListedBoosters(at[name], boosters);
    }
}

} // namespace

EconomicsConfig EconomicsConfig::Load() {
    return ReadJsonFile<EconomicsConfig>(Assets::Path("config/economy.json"));
}

EconomicsConfig& EconomicsConfig::Current() {
    return ResolveService<EconomicsApp>().Config();
}

void EconomicsConfig::Validate(const JsonField& at) const {
    // Inside this method the name means the member, which hides the type of the same name.
    RequireListedBoosters(at, BoostersConfig);
}

} // namespace pindra::economy
