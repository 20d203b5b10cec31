/*
 * Shows the wallet and changes it through `CoinsService`, so its rules hold here too.
 */
#include "economy/coins/CoinsDebug.h"

#include "economy/coins/CoinsService.h"

namespace pindra::economy {

void CoinsDebug::Build(DebugSheet sheet) {
    const DebugSheet count = sheet.AddRow();
    _textCoins = count.AddText();
    count.AddButton("AddCoins10", "+10", [] { ResolveService<CoinsService>().AddCoins(10); });
    count.AddButton("AddCoins100", "+100", [] { ResolveService<CoinsService>().AddCoins(100); });
    // A number below 0 ends up as 0, since `SetCoins` raises it.
    sheet.AddRow("Count").AddNumberSetter("SetCoins",
                                          [](int coins) { ResolveService<CoinsService>().SetCoins(coins); });
}

void CoinsDebug::OnEnable() {
    CoinsService& coins = ResolveService<CoinsService>();
    // Takes both the present count and the event that brings later ones.
    ShowValue(*_textCoins, coins.Coins(), coins.EventCoinsUpdated);
}

} // namespace pindra::economy
