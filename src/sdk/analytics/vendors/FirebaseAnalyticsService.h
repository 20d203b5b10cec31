#pragma once

#include "engine/core/RunLocal.h"
#include "sdk/analytics/IAnalytics.h"
#include "services/analytics/IFirebase.h"

#include <limits>

namespace pindra::sdk {

// Gets milestones and ad revenue. Remote configuration waits for this vendor.
class FirebaseAnalyticsService final : public IAnalytics {
public:
    static inline RunLocal<Event<>> OnFirebaseDependenciesReady;

    std::string_view ServiceName() const override { return "Firebase"; }
    int Priority() const override { return std::numeric_limits<int>::max(); }
    void Initialize(bool isTrackingEnabled) override;

    // Signed integers and doubles stay numbers, and the rest becomes text. A property without a value is skipped.
    void SendEvent(std::string_view eventName, const EventProperties& properties) override;

private:
    void OnDependenciesChecked(services::FirebaseDependencyStatus status);
    void Report(services::FirebaseDependencyStatus status);
};

} // namespace pindra::sdk
