#pragma once

#include "engine/scene/Component.h"
#include "sdk/startup/AbstractModuleInstaller.h"
#include "sdk/web/IWebPresenter.h"

namespace pindra::services {
class WebView;
}

namespace pindra::sdk {

// Hands the address to the system's browser.
class NativeWebPresenter final : public Component, public IWebPresenter {
public:
    void Show(const std::string& url) override;
};

// Shows one page at a time over the whole screen, until the player closes it.
class InAppWebPresenter final : public Component, public IWebPresenter, public IWebView {
public:
    void Show(const std::string& url) override;

private:
    void OnStart() override;

    Ref<services::WebView> _presenter;
};

// Without it the `Vossel` component binds the native presenter.
class WebPresenterModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::WebPresenter; }
    Task<> Initialize() override;

private:
    bool IsModuleNeedToBeInstalled() const override { return Core().useInAppWebPresenter; }
    void InstallModule() override;
};

namespace WebPresenterConfiguration {

void Configure();

} // namespace WebPresenterConfiguration
} // namespace pindra::sdk
