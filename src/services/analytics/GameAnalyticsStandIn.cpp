/*
 * Writes business events to the analytics journal as soon as they are reported. Initialization and
 * the impression subscriptions do nothing, so no ad revenue is recorded from here.
 */
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/IGameAnalytics.h"

#include <nlohmann/json.hpp>

namespace pindra::services {
namespace {

class GameAnalyticsStandIn final : public IGameAnalytics {
public:
    void SetInfoLogEnabled(bool) override {}
    void Initialize(SceneObject&) override {}
    void SubscribeIronSourceImpressions() override {}
    void SubscribeMaxImpressions() override {}

    void NewBusinessEventGooglePlay(const BusinessEvent& event) override {
        // The receipt and the signature are left out of the journal. The amount is written
        // unconverted, in hundredths: a price of 4.99 appears as 499.
        AnalyticsJournal::Record("GameAnalytics", "business",
                                 {{"currency", event.currency},
                                  {"amount", event.amount},
                                  {"itemType", event.itemType},
                                  {"itemId", event.itemId},
                                  {"cartType", event.cartType}});
    }
};

} // namespace

std::unique_ptr<IGameAnalytics> IGameAnalytics::CreateStandIn() {
    return std::make_unique<GameAnalyticsStandIn>();
}

} // namespace pindra::services
