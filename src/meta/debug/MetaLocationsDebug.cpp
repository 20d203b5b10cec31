/*
 * Builds two debug panels that change the currency and the active location through the running
 * services. Their callbacks go through the services' own methods, so a debug change follows the
 * same rules as one from the game, such as the floor of 0 for currency.
 */
#include "meta/debug/MetaLocationsDebug.h"

#include "meta/currency/MetaCurrencyService.h"
#include "meta/service/MetaLocationsService.h"

namespace pindra::meta {

namespace {

// Resolved anew at each call, so the panels keep no reference to a service between taps.
MetaCurrencyService& Currency() {
    return ResolveService<MetaCurrencyService>();
}

MetaLocationsService& Locations() {
    return ResolveService<MetaLocationsService>();
}

} // namespace

void MetaLocationsDebug::Build(DebugSheet sheet) {
    const DebugSheet currency = sheet.AddRow("Currency");
    // `OnEnable` dereferences this label, so `Build` has to run before it.
    _textCurrency = currency.AddText();
    currency.AddNumberSetter("SetCurrency", [](int value) { Currency().SetMetaCurrency(value); });

    const DebugSheet location = sheet.AddRow();
    location.AddText("Active location, from 0", 2);
    location.AddNumberSetter("SetLocationIndex", [](int index) { Locations().DebugSetLocationIndexAsActive(index); });
}

void MetaLocationsDebug::OnEnable() {
    // Hands over the present amount along with the event, as the event alone says nothing until
    // the next change.
    ShowValue(*_textCurrency, Currency().MetaCurrency(), Currency().EventMetaCurrencyUpdated);
}

void UIDebugMetaLocationsScreen::Build(DebugSheet sheet) {
    const DebugSheet currency = sheet.AddRow();
    currency.AddButton("SetCurrencyToZero", "Currency 0", [] { Currency().SetMetaCurrency(0); });
    currency.AddButton("AddMetaCurrency10", "+10", [] { Currency().AddMetaCurrency(10); });
    currency.AddButton("AddMetaCurrency100", "+100", [] { Currency().AddMetaCurrency(100); });

    const DebugSheet location = sheet.AddRow();
    // The index is asked for at the tap and not while the panel is built, so the change applies to
    // the location looked at by then.
    location.AddButton("SetLocationAsActive", "Make active",
                       [] { Locations().DebugSetLocationIndexAsActive(Locations().CurrentLocationIndex()); });
    location.AddButton("SetLocationAsAlmostCompleted", "Almost complete",
                       [] { Locations().DebugSetLocationAsAlmostCompleted(Locations().CurrentLocationIndex()); });
}

} // namespace pindra::meta
