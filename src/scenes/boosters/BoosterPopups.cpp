/*
 * Builds two booster popups, one that offers a booster for its price or for an ad, and one that
 * hands over a booster. Both lay out the same card with a shared helper, then attach a view and
 * give it the labels and buttons it works with. Children join the body in the order they are
 * created.
 */
#include "scenes/boosters/BoosterPopups.h"

#include "economy/app/PanelNames.h"
#include "economy/boosters/UIAcquireBoosterPopup.h"
#include "economy/boosters/UIBoosterUnlockedPopup.h"
#include "scenes/ads/AdButton.h"
#include "scenes/common/Counters.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

namespace {

// The caller supplies the title because it comes from the frame in one popup and from the body in
// the other. The count hangs on the showcase, not the body, so it overlaps the picture's corner.
BoosterCard AddBoosterCard(SceneObject& body, Node<Label> title) {
    const Showcase showcase = AddShowcase(body, {});
    return {.iconBig = showcase.icon,
            .textTitle = title,
            .textDescription = AddLabel(body, TextStyles::Body),
            .textCount = AddLabel(showcase.root, TextStyles::Amount).At(Anchor::BottomRight)};
}

} // namespace

UIPopup& AddAcquireBoosterPopup(SceneObject& popups) {
    const PopupFrame popup =
        AddPopup(popups, {.id = PopupName::AcquireBoosterPopup, .tone = Tones::Blue, .closing = Closing::ByView});
    const BoosterCard card = AddBoosterCard(popup.body, popup.title);
    const PriceButton buy = AddPriceButton(popup.body, "AcquireBooster", "booster.buy");
    const AdButton watch = AddAdButton(popup.body, "AcquirePerAds", "booster.free");
    // This overload takes only the safe area, so unlike the one for a `PopupFrame` it does not
    // move the card.
    AddTopBar(popup.safe, {.hasLives = false});

    return popup.WithView<UIAcquireBoosterPopup>({.card = card,
                                                  .buttonClose = popup.close,
                                                  .buttonAcquireBooster = buy.button,
                                                  .textCost = buy.price,
                                                  .buttonAcquirePerAds = watch.button,
                                                  .adsAvailability = watch.availability});
}

UIPopup& AddBoosterUnlockedPopup(SceneObject& popups) {
    const PopupFrame popup = AddPopup(
        popups, {.id = PopupName::BoosterUnlockedPopup, .title = "booster.unlocked", .closing = Closing::Never});
    // The title label is an argument, so it exists before the helper runs and comes ahead of the
    // showcase in the body.
    const BoosterCard card = AddBoosterCard(popup.body, AddLabel(popup.body, TextStyles::Heading));
    return popup.WithView<UIBoosterUnlockedPopup>(
        {.card = card, .buttonGet = AddButton(popup.body, "Get", "booster.get")});
}

} // namespace pindra::scenes
