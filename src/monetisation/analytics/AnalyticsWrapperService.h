#pragma once

#include "framework/locator/ServiceLocator.h"
#include "monetisation/analytics/IAnalyticsSender.h"

namespace pindra::economy {
class ProgressLevelService;
}

namespace pindra::monetisation {

// Turns what happens in the game into analytics events. Nothing else in the game talks to a vendor.
//
// An event goes out once what it tells of is saved: a grant, a spend or a purchase is reported after the preferences
// that hold it reach storage, so that a kill before then leaves neither, and the start that follows grants and reports
// it anew. The properties are taken at the call.
class AnalyticsWrapperService final : public Trackable, public IService {
public:
    explicit AnalyticsWrapperService(std::shared_ptr<IAnalyticsSender> sender) : _sender(std::move(sender)) {}

    void Load(economy::ProgressLevelService& progressLevelService);

    void GameStartLevel();
    void GameCompleteLevel();
    void GameFailLevel();
    void GameRestartLevel(std::string_view spendCurrencyName);
    void GameLeaveLevel();

    // The previous level is meant where the number has already moved on, as on the win screen.
    void EarnVirtualCurrency(std::string_view currencyName, std::string_view placement, int valueBefore, int deltaValue,
                             bool isSendPreviousLevelNumber = false);
    void SpendVirtualCurrency(std::string_view currencyName, std::string_view placement, int valueBefore,
                              int deltaValue, bool isSendPreviousLevelNumber = false);

    void MetaLocationsEnter();
    void MetaLocationsPressBuild(std::string_view locationId);
    void MetaLocationCompleted(std::string_view locationId);

    void AdsCompleteShowRewarded(std::string_view placement);
    void AdsCompleteShowInterstitial(std::string_view placement);

    void StoreShow();
    void PurchaseInitiate(const sdk::PurchaseInfo& purchase);
    void PurchaseSuccess(const sdk::PurchaseInfo& purchase, const sdk::PurchaseTransaction& transaction);
    void PurchaseError(const sdk::PurchaseInfo& purchase, std::string_view errorMessage);

    void OfferShow(std::string_view placement, std::string_view productId);
    void OfferPurchased(std::string_view placement, std::string_view productId);

private:
    void Send(std::function<void(IAnalyticsSender&)> send) const;
    void SendEvent(std::string_view eventName, sdk::EventProperties properties, AnalyticsRecipients recipients) const;
    sdk::EventProperties WithLevel(sdk::EventProperties properties = {}, bool isPreviousLevel = false) const;
    void ChangeVirtualCurrency(std::string_view eventName, std::string_view currencyName, std::string_view placement,
                               int valueBefore, int deltaValue, bool isSendPreviousLevelNumber);
    void SendLocationEvent(std::string_view eventName, std::string_view locationId);

    std::shared_ptr<IAnalyticsSender> _sender;
    Ref<economy::ProgressLevelService> _progress;
};

} // namespace pindra::monetisation
