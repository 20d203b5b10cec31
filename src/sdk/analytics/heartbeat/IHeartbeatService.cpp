/*
 * Writes a heartbeat out as text, and keeps the named getters behind its current values. Getters
 * are stored under unique names and called anew at each read, so a beat carries the balances of
 * that moment.
 */
#include "sdk/analytics/heartbeat/IHeartbeatService.h"

#include "sdk/Vossel.h"
#include "sdk/utility/CSharpUtility.h"

#include <algorithm>

namespace pindra::sdk {

std::string HeartbeatData::ToString() const {
    return "HeartbeatData: " + ToJson({{"CurrentValues", currentValues},
                                       {"IncomeValues", incomeValues},
                                       {"ExpensesValues", expensesValues},
                                       {"GameSpecificActions", gameSpecificActions},
                                       {"Distance", distance},
                                       {"TouchTime", touchTime},
                                       {"NonTouchTime", nonTouchTime},
                                       {"TouchCount", touchCount},
                                       {"NonGameTime", nonGameTime},
                                       {"AllTime", allTime},
                                       {"ScreenOrientation", screenOrientation},
                                       {"BatteryLevel", batteryLevel},
                                       {"BatteryStatus", batteryStatus}});
}

// Compares with each stored name in turn. On a duplicate the new getter is dropped and only an
// error is logged.
void HeartbeatCurrentValues::Add(std::string name, Getter getter) {
    if (std::ranges::any_of(_getters, [&](const auto& entry) { return entry.first == name; }))
        LogError("HeartbeatCurrentValues already contain key {}", name);
    else
        _getters.emplace_back(std::move(name), std::move(getter));
}

// Whatever a getter captures must stay valid until Clear, because it is called here long after it
// was added.
EventProperties HeartbeatCurrentValues::Read() const {
    EventProperties values;
    for (const auto& [name, getter] : _getters) {
        // Calling an empty std::function would throw, so such an entry is left out of the result.
        if (getter)
            values.Set(name, CSharpUtility::RoundToDecimal(getter(), 2));
    }
    return values;
}

} // namespace pindra::sdk
