/*
 * Holds the table that gives a place its type of vibration, with one switch for a single place and
 * one for all vibrations.
 */
#pragma once

#include "economy/haptics/VibrationPlaceId.h"
#include "engine/assets/JsonField.h"
#include "gameplay/helpers/Haptics.h"

namespace pindra::economy {

struct VibrationTypeByPlaceId {
    // Used only as a check: a place missing from `All` is refused, and the index found is dropped.
    void Validate(const JsonField& at) const { at["PlaceId"].AsChoice(VibrationPlaceId::All); }

    std::string PlaceId;
    gameplay::VibrationType VibrationType = gameplay::VibrationType::None;
    bool IsDisabled = false;
};
BOOST_DESCRIBE_STRUCT(VibrationTypeByPlaceId, (), (PlaceId, VibrationType, IsDisabled))

// config/vibrations.json
struct VibrationsConfig {
    // This also silences vibrations that are asked for by type.
    bool IsDisableAllVibrations = false;

    // Only the first entry of a place counts.
    std::vector<VibrationTypeByPlaceId> VibrationByPlaceList;
};
BOOST_DESCRIBE_STRUCT(VibrationsConfig, (), (IsDisableAllVibrations, VibrationByPlaceList))

} // namespace pindra::economy
