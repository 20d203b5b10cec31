/*
 * Saves whether the player wants vibrations.
 */
#pragma once

#include "framework/saves/SaveModel.h"

namespace pindra::economy {

struct SaveDataVibrations : SaveDataVersioned {
    std::string_view SaveKey() const override { return SaveDataKey::SaveDataVibrations; }

    // They are on until the player switches them off.
    ReactivePropertyBool VibrationsIsOn{true};
};
BOOST_DESCRIBE_STRUCT(SaveDataVibrations, (), (VibrationsIsOn))

using SaveModelVibrations = SaveModelVersioned<SaveDataVibrations>;

} // namespace pindra::economy
