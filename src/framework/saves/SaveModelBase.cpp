/*
 * Ties a save model to the data manager: registering has the record loaded before changes are
 * listened to, and disposing ends all listening before the model is unregistered.
 */
#include "framework/saves/SaveModelBase.h"

namespace pindra::framework {

void SaveModelBase::Register() {
    _dataManager->RegisterModel(*this);
    ValidateSubscription();
}

void SaveModelBase::ValidateSubscription() {
    if (SaveOnEveryValueChange())
        SubscribeOnDataChanges(_untilDisposed);
}

void SaveModelBase::Dispose() {
    // Raised while its listeners are still attached, as the clearing below drops them.
    DisposeEvent.Raise();
    _untilDisposed.Reset();
    SaveEvent.Clear();
    ValueChangedEvent.Clear();
    DisposeEvent.Clear();
    LifetimeDisposable.reset();
    _dataManager->UnRegisterModel(*this);
}

} // namespace pindra::framework
