#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::economy {

// Reacts to a booster that waits for the player, as the hammer does. One that the puzzle answers within the frame of
// its request goes unnoticed.
class UIWidgetOnUseBooster : public Component {
private:
    virtual void DoOnEnable() {}
    virtual void DoOnDisable() {}
    virtual void DoUseBoosterRequest(const std::string& boosterId) = 0;
    virtual void DoUseBoosterResponse(const std::string& boosterId) = 0;

    void OnEnable() override;
    void OnDisable() override { DoOnDisable(); }
    Task<> AsyncHandleRequest(std::string boosterId);
    Task<> AsyncHandleResponse(std::string boosterId);

    bool _isHandledRequest = false;
    bool _isReceivedResponse = false;
};

// Hides a panel for as long as the booster waits.
class UIWidgetOnUseBoosterSetActivePanel final : public UIWidgetOnUseBooster {
public:
    explicit UIWidgetOnUseBoosterSetActivePanel(Ref<SceneObject> targetPanel) : _targetPanel(targetPanel) {}

private:
    // A level that ends with the hammer in hand sends no response.
    void DoOnEnable() override { _targetPanel->SetActive(true); }
    void DoUseBoosterRequest(const std::string&) override { _targetPanel->SetActive(false); }
    void DoUseBoosterResponse(const std::string&) override { _targetPanel->SetActive(true); }

    Ref<SceneObject> _targetPanel;
};

} // namespace pindra::economy
