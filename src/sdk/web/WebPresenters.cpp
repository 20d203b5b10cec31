/*
 * Opens web pages either through the platform or in a web view laid over the game. `Configure`
 * adds the installer, which binds the in-app presenter as `IWebPresenter`. From then on
 * `_presenter` tells whether a page is open: `Show` sets it, the view's close event clears it, and
 * the screen size handler checks it.
 */
#include "sdk/web/WebPresenters.h"

#include "engine/core/Screen.h"
#include "engine/host/Platform.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Vossel.h"
#include "sdk/device/ScreenOrientationService.h"
#include "services/web/IWebBrowser.h"

namespace pindra::sdk {

void NativeWebPresenter::Show(const std::string& url) {
    Platform::OpenLink(url);
}

void InAppWebPresenter::Show(const std::string& url) {
    // A second page is refused, not queued, and raises no event.
    if (_presenter) {
        LogInfo("Can't open url '{}', cause web view already displayed!", url);
        return;
    }

    _presenter = services::IWebBrowser::Get().AddWebView(Object());
    // Both handlers are attached before `Load`, so that nothing the page reports while loading is
    // missed.
    _presenter->OnShouldClose.Subscribe(*this, [this] {
        // Cleared before the event is raised, so that a listener of `OnClosed` can open another
        // page at once.
        _presenter = nullptr;
        OnClosed.Raise();
    });
    // The address is captured by value, because the handler runs after `Show` has returned and its
    // parameter may be gone.
    _presenter->OnPageErrorReceived.Subscribe(*this, [url](int status, const std::string& message) {
        LogInfo("URL '{}' load failed with status '{}', error: '{}'", url, status, message);
    });

    _presenter->ShowToolbar({.background = Color::White(), .buttonText = Color::Black(), .doneButtonText = "CLOSE"});
    _presenter->SetZoomEnabled(true);
    _presenter->SetFrame({Vec2(0), Screen::Size()});
    _presenter->Load(url);
    _presenter->Show();
    OnShowed.Raise();
}

// The frame is set in pixels of the screen at opening, so an open page has to be given the new
// size when the screen changes.
void InAppWebPresenter::OnStart() {
    Vossel::Require<IScreenOrientationService>().OnScreenSizeChanged.Subscribe(*this, [this](Vec2 size) {
        if (_presenter)
            _presenter->SetFrame({Vec2(0), size});
    });
}

// There is nothing to wait for, so the module counts as initialised at once and doesn't hold back
// the start-up.
Task<> WebPresenterModuleInstaller::Initialize() {
    MarkInitialized();
    co_return;
}

void WebPresenterModuleInstaller::InstallModule() {
    // The presenter is a component, so it is added to the `Vossel` component's own object and
    // bound as a ready instance.
    Locator().Bind<IWebPresenter>().FromInstance(Vossel::Instance()->Object().AddComponent<InAppWebPresenter>());
}

void WebPresenterConfiguration::Configure() {
    Vossel::AddInstaller<WebPresenterModuleInstaller>();
}

} // namespace pindra::sdk
