#pragma once

#include "sdk/analytics/EventProperties.h"
#include "sdk/analytics/purchases/IAnalyticsInAppPurchasesService.h"

#include <functional>
#include <optional>

// The names in screen events.
namespace pindra::sdk::CommonEventsConstants {

inline constexpr const char* ScreenShow = "screen_show";
inline constexpr const char* ScreenAction = "screen_action";
inline constexpr const char* Screen = "screen";
inline constexpr const char* Action = "action";
inline constexpr const char* LevelNumber = "level_number";

} // namespace pindra::sdk::CommonEventsConstants

// How the game reports to every analytics vendor at once. A report is lost when analytics are switched off or the SDK
// has not started them yet.
namespace pindra::sdk::CommonEvents {

void LogStoreShow();
void LogOfferShow(std::string_view offerType, std::string_view offerName, std::string_view productName);
void LogPurchaseInit(const PurchaseInfo& purchase);
void LogPurchaseSuccess(const PurchaseInfo& purchase, const PurchaseTransaction& transaction);
void LogPurchaseError(const PurchaseInfo& purchase, std::string_view errorMessage);

void NotifyLevelStart(int level, std::string_view levelId = {}, const EventProperties& data = {});
void NotifyLevelContinue(int level, std::string_view levelId = {}, const EventProperties& data = {});

// A level that is not `completed` was failed.
void NotifyLevelCompleted(int level, std::string_view levelId, bool completed, const EventProperties& data = {});

void SendScreenShow(std::string_view screenName, std::optional<int> levelNumber = {},
                    const EventProperties& parameters = {});
void SendScreenAction(std::string_view screenName, std::string_view screenAction, std::optional<int> levelNumber = {},
                      const EventProperties& parameters = {});

// Figures for the next heartbeat. A blank name is dropped, and so is an income or an expense that is not above 0.
// The getter is kept for the rest of the run.
void AddCurrentCurrencyValue(std::string_view name, std::function<float()> getter);
void AddCurrencyIncome(std::string_view name, float value);
void AddCurrencyExpense(std::string_view name, float value);
void SetGameSpecificAction(std::string_view name, int count);

} // namespace pindra::sdk::CommonEvents
