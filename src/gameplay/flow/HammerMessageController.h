#pragma once

#include "engine/scene/SceneObject.h"
#include "gameplay/core/PuzzleTypes.h"

namespace pindra::gameplay {

// Shows the hammer's hint for as long as the hammer is out.
class HammerMessageController final : public Component {
public:
    explicit HammerMessageController(Ref<SceneObject> messageObj) : _messageObj(messageObj) {}

    // Puts the hammer away unused.
    void OnClickClose();

private:
    void OnEnable() override;
    void UpdateVisibility(HammerState mode) { _messageObj->SetActive(mode != HammerState::Off); }

    Ref<SceneObject> _messageObj;
};

// Leads from the puzzle to the booster panel of the screen around it.
class BoosterPanelController final : public Component {
public:
    explicit BoosterPanelController(Ref<SceneObject> boosterPanel) : _boosterPanel(boosterPanel) {}

    Ref<SceneObject> BoosterPanel() const { return _boosterPanel; }

private:
    Ref<SceneObject> _boosterPanel;
};

} // namespace pindra::gameplay
