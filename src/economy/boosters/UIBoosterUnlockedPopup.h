/*
 * Declares the unlock popup, its data and its widgets.
 */
#pragma once

#include "economy/boosters/BoosterCard.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

// Announces a new booster, with the first ones as a gift.
class UIBoosterUnlockedPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        Sprite IconBig;
        std::string BoosterTitle;
        std::string BoosterDescription;
        // Only shown on the card. The popup adds nothing to the player's count itself, so this
        // should agree with what the app grants.
        unsigned CountToAddOnUnlock = 0;
    };

    struct Parts {
        BoosterCard card;
        Ref<UIButtonDelayedClick> buttonGet;
    };

    explicit UIBoosterUnlockedPopup(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;

    Parts _parts;
};

} // namespace pindra::economy
