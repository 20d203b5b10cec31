/*
 * Gathers the game's currency and action sums between beats and joins them to the data that the
 * counter raises. Starting creates the counter on first use and switches collecting on; from then
 * on each beat takes the sums, adds device state and current balances, and goes to the listeners.
 * Listeners must be registered before the start, or it does nothing.
 */
#include "sdk/analytics/heartbeat/HeartbeatService.h"

#include "sdk/Vossel.h"
#include "sdk/analytics/AnalyticsManagerSettings.h"
#include "sdk/analytics/user/UserAnalyticsInfo.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

using CSharpUtility::RoundToDecimal;

// Clearing the listeners also means that a later StartCollecting returns at once until one is
// registered again.
void HeartbeatService::Dispose() {
    SetCollectingEnabled(false);
    _heartbeatListeners.Clear();
    _serviceLocator->Require<HeartbeatCurrentValues>().Clear();
}

void HeartbeatService::StartCollecting() {
    if (_heartbeatListeners.IsEmpty())
        return;

    // The counter is made and subscribed to once. A restart reuses it, so no beat is handled
    // twice.
    if (!_heartbeatsCounter) {
        const auto& settings = _serviceLocator->Require<AnalyticsManagerSettings>();
        SceneObject& object = settings.parentObject->CreateChild("HeartbeatService");
        _heartbeatsCounter = object.AddComponent<HeartbeatsCounter>(settings.heartbeatsInterval);
        _heartbeatsCounter->OnHeartbeatReady.Subscribe(this, &HeartbeatService::OnHeartbeatDataReady);
    }
    SetCollectingEnabled(true);
}

void HeartbeatService::AddCurrencyIncome(std::string_view valueName, float value) {
    AddTo(_tallies.currencyIncomes, valueName, value);
}

void HeartbeatService::AddCurrencyExpense(std::string_view valueName, float value) {
    AddTo(_tallies.currencyExpenses, valueName, value);
}

void HeartbeatService::AddGameSpecificAction(std::string_view action, int count) {
    AddTo(_tallies.gameActions, action, count);
}

void HeartbeatService::RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) {
    _heartbeatListeners.Add(std::move(analyticsHeartbeats));
}

// The type_identity_t keeps the amount out of template deduction: the tally alone sets Number, and
// a float can be added to a tally of doubles.
template <class Number>
void HeartbeatService::AddTo(Tally<Number>& tally, std::string_view name, std::type_identity_t<Number> amount) {
    if (!_isCollectingEnabled)
        return;
    if (const auto sum = std::ranges::find(tally, name, &Tally<Number>::value_type::first); sum != tally.end())
        sum->second += amount;
    else
        tally.emplace_back(name, amount);
}

void HeartbeatService::SetCollectingEnabled(bool isEnabled) {
    // Asking for the state already in force changes nothing, so a second start does not wipe the
    // running sums.
    if (std::exchange(_isCollectingEnabled, isEnabled) == isEnabled)
        return;
    _tallies = {};
    if (_heartbeatsCounter)
        _heartbeatsCounter->SetEnabled(isEnabled);
    LogInfo("HeartbeatService: Collecting {}.", isEnabled ? "started" : "stopped");
}

void HeartbeatService::OnHeartbeatDataReady(HeartbeatData data) {
    const auto& userInfo = _serviceLocator->Require<IUserAnalyticsInfo>();
    const services::BatteryInfo battery = userInfo.Battery();
    data.screenOrientation = userInfo.Screen().orientation;
    data.batteryStatus = EnumName(battery.status);
    data.batteryLevel = RoundToDecimal(battery.level, 3);
    data.currentValues = _serviceLocator->Require<HeartbeatCurrentValues>().Read();

    // Empties the sums before the listeners run, so whatever they add counts towards the next
    // beat.
    const Tallies tallies = std::exchange(_tallies, {});
    // Rounds the total and not each amount: two incomes of 0.004 make 0.008 and are reported as
    // 0.01, not 0.
    for (const auto& [name, sum] : tallies.currencyIncomes)
        data.incomeValues.Set(name, RoundToDecimal(sum, 2));
    for (const auto& [name, sum] : tallies.currencyExpenses)
        data.expensesValues.Set(name, RoundToDecimal(sum, 2));
    for (const auto& [action, count] : tallies.gameActions)
        data.gameSpecificActions.Set(action, count);

    _heartbeatListeners.Call(&IAnalyticsHeartbeats::SendHeartbeat, data);
}

} // namespace pindra::sdk
