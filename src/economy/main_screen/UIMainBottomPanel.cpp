/*
 * Ties three tabs to their screens. A tap runs the tab's open function and then moves the
 * highlight, while a screen change shows or hides the bar. The highlight follows the screen only
 * when the bar goes from hidden to shown, and _selectedIndex remembers which tab to unselect next.
 */
#include "economy/main_screen/UIMainBottomPanel.h"

#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "framework/ui/UI.h"
#include "meta/service/MetaLocationsService.h"

namespace pindra::economy {

namespace {

void OpenStoreScreen() {
    UI::Instance()->OpenScreen(ScreenName::StoreScreen);
    PlayHaptic(VibrationPlaceId::ClickedOpenStore);
}

void OpenMainScreen() {
    ResolveService<EconomicsApp>().AsyncEnterMainScreen(/*isSkipOffers*/ true).Forget();
    PlayHaptic(VibrationPlaceId::ClickedEnterMainScreen);
}

void OpenMetaLocationsScreen() {
    ResolveService<meta::MetaLocationsService>().EnterMeta();
    PlayHaptic(VibrationPlaceId::ClickedOpenMetaLocations);
}

struct Tab {
    std::string_view screenName;
    void (*open)();
};

// The order must match UIMainBottomPanel::Index, because a position here is also the index into
// buttonsGroup. MainScreen, for example, is at 1, which is IndexMainScreen.
constexpr std::array<Tab, UIMainBottomPanel::TabCount> Tabs{{
    {ScreenName::StoreScreen, OpenStoreScreen},
    {ScreenName::MainScreen, OpenMainScreen},
    {ScreenName::MetaLocationsScreen, OpenMetaLocationsScreen},
}};

} // namespace

void UIMainBottomPanel::OnStart() {
    for (int index = 0; index < TabCount; ++index) {
        UIButtonBottomPanel& tab = *_parts.buttonsGroup[index];
        tab.Setup(index, Tabs[index].open);
        tab.UnSelect(/*isInstant*/ true);
        // The old tab animates out and the new one in, as both flags are false.
        tab.ActionClickedOnIndex.Subscribe(*this, [this](int clicked) { Select(clicked, false, false); });
    }

    UI& ui = *UI::Instance();
    // The subscription below reports only later changes, so a main screen that is already open is
    // handled here.
    if (ui.CurrentScreenId() == ScreenName::MainScreen)
        OnScreenOpened(ui.CurrentScreenId());
    ui.OnScreenChanged.Subscribe(this, &UIMainBottomPanel::OnScreenOpened);
}

void UIMainBottomPanel::OnScreenOpened(const std::string& screenName) {
    const auto tab = std::ranges::find(Tabs, screenName, &Tab::screenName);
    if (tab == Tabs.end()) {
        // _selectedIndex is kept while the bar is hidden, so the next Select still unselects the
        // right tab.
        _parts.content->SetActive(false);
    } else if (!_parts.content->IsActiveSelf()) {
        _parts.content->SetActive(true);
        // The bar has just appeared, so the highlight jumps into place without animation.
        Select(static_cast<int>(tab - Tabs.begin()), true, true);
    }
}

void UIMainBottomPanel::Select(int index, bool isInstantSelect, bool isInstantUnselect) {
    // Unselecting comes first, so that choosing the tab that is already selected leaves it
    // selected. On the first call there is nothing to unselect.
    if (_selectedIndex)
        _parts.buttonsGroup.at(*_selectedIndex)->UnSelect(isInstantUnselect);
    _selectedIndex = index;
    _parts.buttonsGroup.at(index)->Select(isInstantSelect);
}

} // namespace pindra::economy
