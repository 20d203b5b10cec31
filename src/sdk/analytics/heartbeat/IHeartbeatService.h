#pragma once

#include "sdk/analytics/EventProperties.h"

#include <functional>
#include <memory>

namespace pindra::sdk {

// How the game was used since the previous heartbeat. Times are seconds.
struct HeartbeatData {
    EventProperties currentValues;
    EventProperties incomeValues;
    EventProperties expensesValues;
    EventProperties gameSpecificActions;
    float distance = 0; // Travelled by touches, in screens.
    float touchTime = 0;
    float nonTouchTime = 0;
    int touchCount = 0;
    std::string screenOrientation;
    float batteryLevel = 0;
    std::string batteryStatus;
    float nonGameTime = 0;
    float allTime = 0;

    std::string ToString() const;
};

class IAnalyticsHeartbeats {
public:
    virtual ~IAnalyticsHeartbeats() = default;

    virtual void SendHeartbeat(const HeartbeatData& heartbeatData) = 0;
};

// The balances that every heartbeat reports, each read through a getter that the game registers.
class HeartbeatCurrentValues {
public:
    using Getter = std::function<float()>;

    // A name that is taken is an error, and keeps its getter.
    void Add(std::string name, Getter getter);
    void Clear() { _getters.clear(); }

    // Rounded to two decimals.
    EventProperties Read() const;

private:
    std::vector<std::pair<std::string, Getter>> _getters;
};

class IHeartbeatService {
public:
    virtual ~IHeartbeatService() = default;

    // Does nothing without a listener. What is added before it is not counted.
    virtual void StartCollecting() = 0;
    virtual void AddCurrencyIncome(std::string_view valueName, float value) = 0;
    virtual void AddCurrencyExpense(std::string_view valueName, float value) = 0;
    virtual void AddGameSpecificAction(std::string_view action, int count) = 0;
    virtual void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) = 0;
};

} // namespace pindra::sdk
