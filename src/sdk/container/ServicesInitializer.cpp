/*
 * Starts a group of services in priority order and collects their reports through an event. A
 * report takes its service off the pending list, and the group finishes when that list is empty.
 * Successes and failures also keep the list of available services current, before and after the
 * finish.
 */
#include "sdk/container/ServicesInitializer.h"

#include "sdk/Vossel.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <map>

namespace pindra::sdk {

namespace {

bool AddOnce(std::vector<IInitializable*>& services, IInitializable* service) {
    if (std::ranges::count(services, service) > 0)
        return false;
    services.push_back(service);
    return true;
}

} // namespace

void ServicesInitializer::Initialize(const std::vector<IInitializable*>& services, bool isTrackingEnabled) {
    if (services.empty()) {
        Finish(InitializationStatus::None);
        return;
    }

    // All are on record before the first starts, since it may report at once.
    std::multimap<int, IInitializable*> starting;
    for (IInitializable* const service : services) {
        // A service listed twice starts once, so one report is enough to clear it.
        if (AddOnce(_initializingServices, service))
            starting.emplace(service->Priority(), service);
    }

    for (const auto& [priority, service] : starting) {
        // Subscribes before the start, or a report made inside `Initialize` would be lost.
        service->OnServiceInitialized.Subscribe(this, &ServicesInitializer::OnServiceInitialized);
        service->Initialize(isTrackingEnabled);
    }
}

void ServicesInitializer::OnServiceInitialized(IInitializable& service, InitializationStatus status) {
    if (status == InitializationStatus::Success && AddOnce(_availableServices, &service))
        AvailableServicesOnCollectionChanged(service, Change::Added);

    if (status == InitializationStatus::Failed) {
        // Never reset: a service that fails and then succeeds while others are pending still makes
        // the result `Failed`.
        _isAnyServiceInitializationFailed = true;
        LogError("Service {} initialized with status Failed", boost::core::demangle(typeid(service).name()));
        if (std::erase(_availableServices, &service) > 0)
            AvailableServicesOnCollectionChanged(service, Change::Removed);
    }

    std::erase(_initializingServices, &service);
    if (_initializingServices.empty() && !_isInitialized) {
        const auto result =
            _isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
        Finish(result);
        AfterInitializationCallback(result);
    }
}

void ServicesInitializer::Finish(InitializationStatus result) {
    // On the first finish this hook still sees `IsInitialized` as false, while subscribers of
    // `OnInitialized` see true.
    BeforeInitializationCallback(result);
    _isInitialized = true;
    OnInitialized.Raise(result);
}

} // namespace pindra::sdk
