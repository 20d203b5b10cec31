#include "economy/app/EconomicsApp.h"

namespace pindra::economy {

void EconomicsApp::OnCreate() {
    _parts.app->Load();
    RegisterService<EconomicsApp>(this);
}

void EconomicsApp::OnDestroy() {
    UnRegisterService<EconomicsApp>();
    _parts.app->UnLoad();
}

void EconomicsApp::Setup() {
    _parts.app->Setup();
    _analytics = ResolveService<monetisation::AnalyticsWrapperService>();
}

} // namespace pindra::economy
