#pragma once

#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

// For a view beneath the game screen that wants the context with which the puzzle had the screen opened.
class IUIOnGameScreenWithContext {
public:
    virtual ~IUIOnGameScreenWithContext() = default;
    virtual void OnEnableGameScreen(const std::any& uiContext) = 0;
    virtual void OnDisableGameScreen() = 0;
};

class UIGameScreen final : public Component, public IDataConsumer {
public:
    struct Parts {
        Ref<UIButtonDelayedClick> buttonRestart;
        Ref<UIButtonDelayedClick> buttonPause;
    };

    explicit UIGameScreen(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override { _cachedUIContext = data; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Parts _parts;
    std::any _cachedUIContext;
    std::vector<Ref<IUIOnGameScreenWithContext>> _gameScreenControllers;
};

} // namespace pindra::economy
