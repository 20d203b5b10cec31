#pragma once

#include "framework/ui/panels/IPanel.h"
#include "meta/screen/UIMetaLocationStateController.h"

#include <optional>

namespace pindra::meta {

class FlyInstancer_02;
class MetaLocationsService;

// The interface over the carousel. `MetaLocationsService` opens it, and closing it leaves the meta game.
class UIMetaLocationsScreen final : public Component, public IDataConsumer {
public:
    using UIContext = MetaLocationsScreenContext;

    struct Parts {
        UIMetaLocationViews views;
        Ref<Label> textCurrencyCount;
        Ref<PressArea> spendCurrencyArea;
        Ref<FlyInstancer_02> flyInstancer;
        Ref<Label> textBuildingCounter;
        Ref<SceneObject> outOfViewSpot; // Where the counter waits until a building places it.
    };

    explicit UIMetaLocationsScreen(Parts parts);

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SubscribeToButtons();
    void OnLocationViewUpdated(const UILocationViewData& viewData);
    void OnLocationBuildingCounterUpdated(Vec2 screenPosition, int counter);
    void ParkBuildingCounter();
    Task<> CoSwitchUIStates(UIMetaLocationState nextState, UILocationViewData viewData);
    UIMetaLocationStateController& GetUIStateController(UIMetaLocationState state) const;

    Parts _parts;
    Ref<MetaLocationsService> _service;
    std::optional<int> _shownBuildingCounter;

    std::vector<std::unique_ptr<UIMetaLocationStateController>> _stateControllers;
    Ref<UIMetaLocationStateController> _currentStateController;

    // The state that shows, or that the running switch leads to.
    UIMetaLocationState _targetState = UIMetaLocationState::None;
    TaskHandle _switch;
};

} // namespace pindra::meta
