/*
 * Passes the native layer's foreground and background notices on to events that are reached
 * through free functions. `Initialize` has to come first, as it creates the listener that owns
 * both events.
 */
#include "sdk/device/AppState.h"

#include "engine/scene/SceneObject.h"
#include "sdk/Vossel.h"
#include "services/platform/INativePlatform.h"

namespace pindra::sdk {

namespace {

RunLocal<Ref<IAppStateListener>> appStateListener;

} // namespace

void AppStateListenerAndroid::OnCreate() {
    auto& native = services::INativePlatform::Get();
    native.OnForeground.Subscribe(*this, [this] {
        // Logged before the event, so this line precedes whatever the subscribers log.
        LogInfo("AppStateListenerAndroid: App state: Foreground");
        OnAppForeground.Raise();
    });
    native.OnBackground.Subscribe(*this, [this] {
        LogInfo("AppStateListenerAndroid: App state: Background");
        OnAppBackground.Raise();
    });
}

void AppState::Initialize(SceneObject& sdkObject) {
    // An existing listener is kept, and with it everyone subscribed to its events.
    if (!*appStateListener)
        *appStateListener = sdkObject.AddComponent<AppStateListenerAndroid>();
}

Event<>& AppState::OnForeground() {
    return (*appStateListener)->OnAppForeground;
}

Event<>& AppState::OnBackground() {
    return (*appStateListener)->OnAppBackground;
}

} // namespace pindra::sdk
