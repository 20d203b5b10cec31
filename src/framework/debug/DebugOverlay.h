#pragma once

#include "engine/core/RunLocal.h"
#include "framework/debug/DebugWindow.h"

namespace pindra::framework {

// The console that the launcher opens. It stays active while its window is hidden.
class DebugOverlay final : public Component, public HasInstance<DebugOverlay> {
public:
    static constexpr int GameTab = 7;

    explicit DebugOverlay(Ref<DebugWindow> window) : _window(window) {}

    void Open(int tab) {
        _window->ShowTab(tab);
        _window->Object().SetActive(true);
    }

    void Close() { _window->Object().SetActive(false); }

private:
    void OnCreate() override {
        SetInstance(this);
        _window->CloseClicked.Subscribe(this, &DebugOverlay::Close);
    }

    Ref<DebugWindow> _window;
};

} // namespace pindra::framework
