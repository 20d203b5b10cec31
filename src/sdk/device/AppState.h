#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pindra::sdk {

class IAppStateListener {
public:
    virtual ~IAppStateListener() = default;

    Event<> OnAppForeground;
    Event<> OnAppBackground;
};

// Hears of it from the native layer.
class AppStateListenerAndroid final : public Component, public IAppStateListener {
private:
    void OnCreate() override;
};

// For platforms without a native listener.
class AppStateListenerFocus final : public Component, public IAppStateListener {
private:
    void OnFocus(bool hasFocus) override { (hasFocus ? OnAppForeground : OnAppBackground).Raise(); }
};

// Whether the app is in the foreground.
namespace AppState {

// Only the first call of a run counts.
void Initialize(SceneObject& sdkObject);

// Both throw `AbsentError` before `Initialize`.
Event<>& OnForeground();
Event<>& OnBackground();

} // namespace AppState

// Hands a component's hooks to plain objects.
class IAppEventsDispatcher {
public:
    virtual ~IAppEventsDispatcher() = default;

    Event<bool> OnFocus;
    Event<bool> OnPause;
    Event<> OnDispatcherDestroy;
};

class AppEventsDispatcher final : public Component, public IAppEventsDispatcher {
private:
    void OnFocus(bool hasFocus) override { IAppEventsDispatcher::OnFocus.Raise(hasFocus); }
    void OnPause(bool isPaused) override { IAppEventsDispatcher::OnPause.Raise(isPaused); }
    void OnDestroy() override { OnDispatcherDestroy.Raise(); }
};

} // namespace pindra::sdk
