#include "monetisation/analytics/AnalyticsWrapperService.h"

#include "economy/progress/ProgressLevelService.h"
#include "engine/core/Saturate.h"
#include "monetisation/analytics/AnalyticsKeys.h"

namespace pindra::monetisation {

namespace {

using namespace AnalyticsParameterKey;

constexpr AnalyticsRecipients Both;
constexpr AnalyticsRecipients AppMetricaOnly{.isTelvio = false};

} // namespace

void AnalyticsWrapperService::Load(economy::ProgressLevelService& progressLevelService) {
    _progress = progressLevelService;
}

sdk::EventProperties AnalyticsWrapperService::WithLevel(sdk::EventProperties properties, bool isPreviousLevel) const {
    const int number = SaturatingAdd(_progress->LevelNumber(), isPreviousLevel ? -1 : 0);
    properties.Set(LevelNumber, number);
    properties.Set(LevelId, AnalyticsValueKey::LevelIdPrefix + std::to_string(number));
    return properties;
}

void AnalyticsWrapperService::GameStartLevel() {
    _sender->NotifyLevelStart(WithLevel());
}

void AnalyticsWrapperService::GameCompleteLevel() {
    _sender->NotifyLevelCompleted(WithLevel(), true);
}

void AnalyticsWrapperService::GameFailLevel() {
    _sender->NotifyLevelCompleted(WithLevel(), false);
}

void AnalyticsWrapperService::GameRestartLevel(std::string_view spendCurrencyName) {
    _sender->SendEvent(AnalyticsEventKey::GameRestartLevel, WithLevel({{Name, spendCurrencyName}}), Both);
}

void AnalyticsWrapperService::GameLeaveLevel() {
    _sender->SendEvent(AnalyticsEventKey::GameLeaveLevel, WithLevel(), Both);
}

void AnalyticsWrapperService::EarnVirtualCurrency(std::string_view currencyName, std::string_view placement,
                                                  int valueBefore, int deltaValue, bool isSendPreviousLevelNumber) {
    ChangeVirtualCurrency(AnalyticsEventKey::VirtualCurrencyEarn, currencyName, placement, valueBefore, deltaValue,
                          isSendPreviousLevelNumber);
}

void AnalyticsWrapperService::SpendVirtualCurrency(std::string_view currencyName, std::string_view placement,
                                                   int valueBefore, int deltaValue, bool isSendPreviousLevelNumber) {
    ChangeVirtualCurrency(AnalyticsEventKey::VirtualCurrencySpend, currencyName, placement, valueBefore, deltaValue,
                          isSendPreviousLevelNumber);
}

void AnalyticsWrapperService::ChangeVirtualCurrency(std::string_view eventName, std::string_view currencyName,
                                                    std::string_view placement, int valueBefore, int deltaValue,
                                                    bool isSendPreviousLevelNumber) {
    const sdk::EventProperties change{
        {Name, currencyName}, {Placement, placement}, {CurrentValue, valueBefore}, {Value, deltaValue}};
    _sender->SendEvent(eventName, WithLevel(change, isSendPreviousLevelNumber), Both);
}

void AnalyticsWrapperService::MetaLocationsEnter() {
    _sender->SendEvent(AnalyticsEventKey::MetaEnter, {{LevelNumber, _progress->LevelNumber()}}, Both);
}

void AnalyticsWrapperService::MetaLocationsPressBuild(std::string_view locationId) {
    SendLocationEvent(AnalyticsEventKey::PressBuildButton, locationId);
}

void AnalyticsWrapperService::MetaLocationCompleted(std::string_view locationId) {
    SendLocationEvent(AnalyticsEventKey::LocationCompleted, locationId);
}

void AnalyticsWrapperService::SendLocationEvent(std::string_view eventName, std::string_view locationId) {
    _sender->SendEvent(eventName, {{LevelNumber, _progress->LevelNumber()}, {LocationId, locationId}}, Both);
}

void AnalyticsWrapperService::AdsCompleteShowRewarded(std::string_view placement) {
    _sender->SendEvent(AnalyticsEventKey::CompleteShowRewarded, {{Placement, placement}}, AppMetricaOnly);
}

void AnalyticsWrapperService::AdsCompleteShowInterstitial(std::string_view placement) {
    _sender->SendEvent(AnalyticsEventKey::CompleteShowInterstitial, {{Placement, placement}}, AppMetricaOnly);
}

void AnalyticsWrapperService::StoreShow() {
    _sender->StoreShow();
}

void AnalyticsWrapperService::PurchaseInitiate(const sdk::PurchaseInfo& purchase) {
    _sender->PurchaseInitiate(purchase);
}

void AnalyticsWrapperService::PurchaseSuccess(const sdk::PurchaseInfo& purchase,
                                              const sdk::PurchaseTransaction& transaction) {
    _sender->PurchaseSuccess(purchase, transaction);
    _sender->SendEvent(AnalyticsEventKey::Purchase, {{IdInApp, purchase.productId}}, AppMetricaOnly);
}

void AnalyticsWrapperService::PurchaseError(const sdk::PurchaseInfo& purchase, std::string_view errorMessage) {
    _sender->PurchaseError(purchase, errorMessage);
}

void AnalyticsWrapperService::OfferShow(std::string_view placement, std::string_view productId) {
    _sender->SendEvent(AnalyticsEventKey::SpecialOfferShow, {{std::string(placement), productId}}, Both);
}

void AnalyticsWrapperService::OfferPurchased(std::string_view placement, std::string_view productId) {
    _sender->SendEvent(AnalyticsEventKey::SpecialOfferPurchased, {{std::string(placement), productId}}, Both);
}

} // namespace pindra::monetisation
