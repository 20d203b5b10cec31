/*
 * Draws one booster button and turns a press into a request to `EconomicsApp`. `UpdateView` has to
 * come first, since it sets the id and the availability that the other methods rely on. Counts are
 * only cached here; the booster bar passes new ones to `SetCount`.
 */
#include "economy/boosters/UIWidgetGameBoosterEntry.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "framework/ui/IHapticsPlayer.h"

namespace pindra::economy {

void UIWidgetGameBoosterEntry::UpdateView(std::string boosterId, bool isAvailable, int count, Sprite iconSmall) {
    _cachedBoosterId = std::move(boosterId);
    _cachedIsAvailable = isAvailable;

    _parts.buttonBooster->SetInteractable(isAvailable);
    _parts.contentLocked->SetActive(!isAvailable);
    _parts.contentAvailable->SetActive(isAvailable);
    _parts.icon->SetSprite(iconSmall);
    _parts.iconInGameLock->SetSprite(iconSmall);
    SetCount(count);
}

void UIWidgetGameBoosterEntry::SetCount(int count) {
    _cachedCount = count;
    _parts.textCount->SetNumber(count);
    _parts.contentHasCount->SetActive(count > 0);
    _parts.contentNoCount->SetActive(count <= 0);
}

void UIWidgetGameBoosterEntry::LockInGame(bool isLockedInGame) {
    // Without this check, unlocking would make the button of a booster from a later level
    // pressable.
    if (!_cachedIsAvailable)
        return;

    _parts.buttonBooster->SetInteractable(!isLockedInGame);
    _parts.underlayInGameLock->SetActive(isLockedInGame);
    _parts.iconInGameLock->Object().SetActive(isLockedInGame);
    _parts.icon->Object().SetActive(!isLockedInGame);
}

void UIWidgetGameBoosterEntry::OnEnable() {
    _parts.buttonBooster->OnClick.Subscribe(WhileEnabled(), [this] { OnClicked(); });
}

void UIWidgetGameBoosterEntry::OnClicked() const {
    EconomicsApp& app = ResolveService<EconomicsApp>();
    // Decided by the cached count: 0 asks to buy, 1 or more asks to use. The count isn't lowered
    // here but changes with the next `SetCount`.
    if (_cachedCount <= 0) {
        app.RequestAcquireBooster(_cachedBoosterId);
    } else {
        app.RequestUseBooster(_cachedBoosterId);
        PlayHaptic(VibrationPlaceId::ClickedRequestUseBooster);
    }
}

} // namespace pindra::economy
