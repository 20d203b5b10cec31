#pragma once

#include "engine/scene/SceneObject.h"
#include "services/OutsideService.h"

#include <cstdint>
#include <string>

namespace pindra::services {

struct BusinessEvent {
    std::string currency;
    std::int64_t amount = 0; // In hundredths.
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt;
    std::string signature;
};

class IGameAnalytics : public OutsideService<IGameAnalytics> {
public:
    static std::unique_ptr<IGameAnalytics> CreateStandIn();

    virtual void SetInfoLogEnabled(bool isEnabled) = 0;

    // GameAnalytics keeps its own components on `host`, which must outlast every scene.
    virtual void Initialize(SceneObject& host) = 0;

    // From then on GameAnalytics learns of ad revenue from the mediation itself.
    virtual void SubscribeIronSourceImpressions() = 0;
    virtual void SubscribeMaxImpressions() = 0;

    virtual void NewBusinessEventGooglePlay(const BusinessEvent& event) = 0;
};

} // namespace pindra::services
