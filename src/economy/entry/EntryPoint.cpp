/*
 * Takes the game from its first scene to a running app through a chain of coroutine steps: wait
 * for the SDK wrapper, enter the main scene, set the app up and start it. `PindraEntryPoint` also
 * listens for remote configuration before its first wait, so that an announcement made before the
 * controller exists is remembered and passed on later. The hand-over has to come last, because it
 * destroys the object that the steps belong to.
 */
#include "economy/entry/EntryPoint.h"

#include "economy/app/EconomicsApp.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "gameplay/remote_config/RemoteConfigController.h"
#include "gameplay/remote_config/TelvioManager.h"
#include "monetisation/reminders/NotificationsService.h"
#include "sdk/remote_config/RemoteConfigService.h"
#include "sdk/wrapper/VosselWrapper.h"

namespace pindra::economy {

namespace {

// Keeps both for the rest of the run. In this order, so that the manager hears the controller's first announcement.
struct RemoteConfigBridges final : Component {
    gameplay::TelvioManager telvio;
    gameplay::RemoteConfigController controller;
};

} // namespace

void EntryPoint::OnCreate() {
    // The steps go on after the main scene is loaded, so their object has to outlast the first
    // scene.
    if (_options.isMultipleScenes)
        Scenes::KeepAcrossLoads(Object());
}

Task<> EntryPoint::CoEnterMainScene() {
    if (!_options.isMultipleScenes)
        co_return;

    co_await EndOfFrame();
    // With both scenes open, the entry scene is just unloaded; with the main scene alone, neither
    // branch runs.
    if (!Scenes::IsLoaded(_options.mainSceneName))
        co_await Scenes::AsyncLoad(_options.mainSceneName);
    else if (Scenes::IsLoaded(_options.entrySceneName))
        co_await Scenes::AsyncUnload(_options.entrySceneName);
    co_await EndOfFrame();
    Scenes::SetActive(_options.mainSceneName);
}

Task<> EntryPoint::CoHandOverToApp() {
    co_await WaitUntil(IsServiceRegistered<EconomicsApp>);
    const Ref<EconomicsApp> app = ResolveService<EconomicsApp>();
    app->Setup();
    // The app starts only after this step ends, but is already set up while it runs.
    co_await ResolveService<monetisation::NotificationsService>().CoHandlePermissionAndCompleteSetup();
    app->StartApp();
    Object().Destroy();
}

void PindraEntryPoint::SetupSettings() {
    Application::Settings() = {.targetFrameRate = 60, .verticalSyncCount = 0, .isMultiTouchEnabled = false};
}

void PindraEntryPoint::OnCreate() {
    EntryPoint::OnCreate();
    SetupSettings();
    // Subscribed before the start-up begins, so that its waits cannot miss an announcement. The
    // flag records only that one came.
    _earlyValues =
        sdk::RemoteConfigService::OnInitialized->Subscribe([this] { _isRemoteConfigReceivedBeforeSDKReady = true; });
    CoStartApp().Forget();
}

Task<> PindraEntryPoint::CoStartApp() {
    co_await WaitUntil(sdk::VosselWrapper::IsInitialized);
    co_await CoEnterMainScene();

    // Only from here on does the controller hear of values by itself.
    auto& bridges = Scenes::Persistent().CreateChild("RemoteConfig").AddComponent<RemoteConfigBridges>();
    // No wait lies between creating the controller and this line, so the two ways of listening
    // leave no gap.
    _earlyValues.End();

    // Values that came early are still held back until the defaults are set.
    co_await WaitUntil(sdk::RemoteConfigService::IsDefaultConfigSet);
    if (_isRemoteConfigReceivedBeforeSDKReady)
        bridges.controller.ProcessRemoteConfigReceivedEarly();

    co_await CoHandOverToApp();
}

void SampleEntryPoint::OnCreate() {
    EntryPoint::OnCreate();
    StartApp();
}

Task<> SampleEntryPoint::CoStartApp() {
    co_await WaitUntil(sdk::VosselWrapper::IsInitialized);
    co_await CoEnterMainScene();
    co_await CoHandOverToApp();
}

} // namespace pindra::economy
