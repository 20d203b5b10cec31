#include "framework/app/App.h"

#include "engine/scene/SceneObject.h"

namespace pindra::framework {
namespace {

template <class Service>
void CallOnChildren(const SceneObject& root, void (Service::*operation)()) {
    const int count = root.ChildCount();
    for (int i = 0; i < count; ++i) {
        if (Service* const service = root.Child(i).GetComponent<Service>())
            (service->*operation)();
    }
}

} // namespace

void App::Load() {
    RegisterService<IAppService>(this);
}

void App::Setup() {
    CallOnChildren(Object(), &ILoadableAppService::Load);
}

void App::UnLoad() {
    CallOnChildren(Object(), &IUnLoadableAppService::UnLoad);
    UnRegisterService<IAppService>();
}

} // namespace pindra::framework
