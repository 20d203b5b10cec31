#pragma once

#include "sdk/analytics/IAnalytics.h"

#include <chrono>
#include <functional>

namespace pindra::sdk {

class Telvio;

// The game also sends its own events through this service. Calls made before it has started are held and then made in
// order; once it has failed to start they are dropped. What the client throws is logged.
class TelvioService final : public IAnalytics {
public:
    std::string_view ServiceName() const override { return "Telvio"; }

    // After AppsFlyer, whose id it takes for the player's.
    int Priority() const override { return 0; }
    void Initialize(bool isTrackingEnabled) override;

    void SendEvent(std::string_view eventName, const EventProperties& properties) override;
    void SetAbProperties(std::string_view event, const EventProperties& properties);
    void RemoveAbProperties();
    void SetMinTimeBetweenSessionsMillis(std::chrono::milliseconds time);

private:
    using ClientCall = std::function<void(Telvio&)>;

    void WithClient(ClientCall call);

    InitializationStatus _status = InitializationStatus::None;
    std::vector<ClientCall> _heldCalls;
};

} // namespace pindra::sdk
