/*
 * Shows the hint while the hammer is out, and on closing refuses the booster request before the
 * mode goes off.
 */
#include "gameplay/flow/HammerMessageController.h"

#include "gameplay/core/GameEvent.h"
#include "gameplay/flow/GameManager.h"

namespace pindra::gameplay {

void HammerMessageController::OnEnable() {
    GameEvent::BoostHammerStateUpdate->Subscribe(WhileEnabled(), [this](HammerState mode) { UpdateVisibility(mode); });
    // Changes made before subscribing were missed, so the current mode is read once.
    UpdateVisibility(GameManager::HammerMode());
}

void HammerMessageController::OnClickClose() {
    GameManager::SendBoosterResponse(BoosterId::BoosterHammer, false);
    GameManager::SetHammerMode(HammerState::Off);
}

} // namespace pindra::gameplay
