#pragma once

#include "economy/lose/LosePopupContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"
#include "monetisation/offers/UIOfferViewWrapper.h"

#include <map>

namespace pindra::economy {

// Tells why the level was lost, and lets the player pay to go on or give up. Above its buttons it shows one of two
// pages: the reason, or the warning that giving up ends the win streak.
class UILosePopup final : public Component, public IDataConsumer {
public:
    using UIContext = LosePopupContext;

    struct Parts {
        Ref<UIButtonDelayedClick> buttonKeepPlaying;
        Ref<Label> textKeepPlaying;
        Ref<UIButtonDelayedClick> buttonGiveUp;
        Ref<SceneObject> contentHolderLoseReason;
        Ref<SceneObject> contentHolderWinStreak;

        Ref<SceneObject> loseReasonIconContent;
        Ref<Image> loseReasonIcon;
        Ref<Label> loseReasonDescriptionText;

        // For the reasons that are shown as an object of their own, by the name that their configuration gives.
        std::map<std::string, Template> loseReasonViews;
        Ref<SceneObject> loseReasonParent;

        // It shares a column with the card, which moves aside for it.
        Ref<monetisation::UIOfferViewWrapper> offerView;
    };

    explicit UILosePopup(Parts parts) : _parts(std::move(parts)) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;
    void OnDisable() override { DestroyReasonView(); }

    void ShowReason(const LoseReasonConfig& reason);
    void DestroyReasonView();
    bool ForgetOfferIfSold();
    void ShowOffer(bool isShown) const { _parts.offerView->Object().SetActive(isShown); }
    void ShowPage() const;

    void OnClickedKeepPlaying();
    void OnClickedGiveUp();
    bool TryDebugClosePopup() const;

    Parts _parts;
    UIContext _context;
    Ref<SceneObject> _loseReasonUIInstance;
};

} // namespace pindra::economy
