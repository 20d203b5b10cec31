/*
 * Holds the SDK's run-wide container and drives its start-up. The container is built on first use,
 * so installers can be added before the component exists. OnCreate then binds the helpers that
 * live on its object, and OnStart launches the coroutine that runs the installers, starts the
 * modules and marks the SDK ready.
 */
#include "sdk/Vossel.h"

#include "engine/scene/Scenes.h"
#include "sdk/device/AppState.h"
#include "sdk/device/AppUtility.h"
#include "sdk/device/ScreenOrientationService.h"
#include "sdk/device/ScreenUtility.h"
#include "sdk/logging/Logger.h"
#include "sdk/settings/Settings.h"
#include "sdk/startup/InitObserver.h"
#include "sdk/startup/ModulesInitializer.h"
#include "sdk/utility/RoutineRunner.h"
#include "sdk/web/WebPresenters.h"

namespace pindra::sdk {

namespace {

RunLocal<std::optional<ServiceLocator>> serviceLocator;
RunLocal<bool> isSdkInitialized;

// The event is emptied before its old listeners are called, so one that subscribes during the call
// lands in the fresh event and is not called by this raise.
void RaiseOnce(Event<>& event) {
    std::exchange(event, {}).Raise();
}

} // namespace

bool Vossel::IsInitialized() {
    return *isSdkInitialized;
}

void Vossel::SetInitialized(bool isInitialized) {
    *isSdkInitialized = isInitialized;
}

ServiceLocator& Vossel::GetServiceLocator() {
    // The settings come first, so that they outlast the container that refers to them.
    Settings& settings = Settings::Instance();
    if (!*serviceLocator) {
        ServiceLocator& locator = serviceLocator->emplace();
        locator.Bind<AppUtility>().AsSingleton();
        // Installers are only queued here; they run at ProcessInstallers in CoInitialize.
        locator.AddInstaller(std::make_unique<LoggerInstaller>(settings.logging));
        locator.AddInstaller(std::make_unique<SettingsInstaller>(settings));
        locator.AddInstaller(std::make_unique<ModulesInitializerInstaller>());
    }
    return **serviceLocator;
}

IWebPresenter* Vossel::WebPresenter() {
    return Resolve<IWebPresenter>();
}

IModulesInitializer* Vossel::ModulesInitializer() {
    return Resolve<IModulesInitializer>();
}

void Vossel::OnCreate() {
    SetInstance(this);

    // These bindings are made before CoInitialize processes the installers, so the installers can
    // resolve them.
    ServiceLocator& locator = GetServiceLocator();
    locator.Bind<Vossel>().FromInstance(*this);
    locator.Bind<MainThreadDispatcher>().FromInstance(Object().AddComponent<MainThreadDispatcher>());
    locator.Bind<ScreenUtility>().AsSingleton();
    locator.Bind<IAppEventsDispatcher>().FromInstance(Object().AddComponent<AppEventsDispatcher>());
    locator.Bind<IRoutineRunner>().FromInstance(Object().AddComponent<RoutineRunner>());
    locator.Bind<IScreenOrientationService>().FromInstance(Object().AddComponent<ScreenOrientationService>());
    if (!Settings::Instance().core.useInAppWebPresenter)
        locator.Bind<IWebPresenter>().FromInstance(Object().AddComponent<NativeWebPresenter>());

    AppState::Initialize(Object());
    // The container refers to components on this object, so it must survive scene changes.
    Scenes::KeepAcrossLoads(Object());
    // Raised after the binds, so listeners can already resolve the helpers.
    OnInstanceCreated->Raise();
}

void Vossel::OnStart() {
    CoInitialize().Forget();
}

Task<> Vossel::CoInitialize() {
    ServiceLocator& locator = GetServiceLocator();
    locator.Bind<IInitObserver>().AsSingleton<InitObserver>();
    IInitObserver& observer = locator.Require<IInitObserver>();
    observer.InitStarted();
    RaiseOnce(*OnInitializationStarted);

    // The modules initializer required below is bound by an installer, so this has to come first.
    locator.ProcessInstallers();
    co_await locator.Require<IModulesInitializer>().InitializeAllModules();
    co_await EndOfFrame();

    observer.InitCompleted();
    // Set before the event, so that a listener asking IsInitialized already gets true.
    SetInitialized(true);
    RaiseOnce(*OnInitialized);
}

} // namespace pindra::sdk
