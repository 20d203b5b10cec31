#pragma once

#include "sdk/analytics/AdapterSet.h"
#include "sdk/analytics/heartbeat/HeartbeatsCounter.h"
#include "sdk/analytics/heartbeat/IHeartbeatService.h"
#include "sdk/container/BindInfo.h"

namespace pindra::sdk {

// Completes each of the counter's beats with the device's state and the game's tallies, and hands it to the listeners.
class HeartbeatService final : public IHeartbeatService, public IResolvable, public Trackable {
public:
    void ResolveDependencies(ServiceLocator& serviceLocator) override { _serviceLocator = &serviceLocator; }

    // Stops, and forgets the listeners and the game's getters.
    void Dispose();

    void StartCollecting() override;
    void AddCurrencyIncome(std::string_view valueName, float value) override;
    void AddCurrencyExpense(std::string_view valueName, float value) override;
    void AddGameSpecificAction(std::string_view action, int count) override;
    void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) override;

private:
    // Sums by name, in the order in which the names first came up.
    template <class Number>
    using Tally = std::vector<std::pair<std::string, Number>>;

    struct Tallies {
        Tally<double> currencyIncomes;
        Tally<double> currencyExpenses;
        Tally<std::int64_t> gameActions;
    };

    template <class Number>
    void AddTo(Tally<Number>& tally, std::string_view name, std::type_identity_t<Number> amount);

    void SetCollectingEnabled(bool isEnabled);
    void OnHeartbeatDataReady(HeartbeatData data);

    ServiceLocator* _serviceLocator = nullptr;
    AdapterSet<IAnalyticsHeartbeats> _heartbeatListeners;
    Tallies _tallies;
    Ref<HeartbeatsCounter> _heartbeatsCounter;
    bool _isCollectingEnabled = false;
};

} // namespace pindra::sdk
