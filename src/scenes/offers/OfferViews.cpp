/*
 * Builds the offer popups, the lose offer and the main screen's offer buttons from shared pieces.
 * The three popups go through one helper, which makes the frame, puts an offer view in its body
 * and hands that view to a UIOfferPanel. The lose offer uses the same kind of view with another
 * card design and no popup. The daily popup alone adds a countdown after the card.
 */
#include "scenes/offers/OfferViews.h"

#include "economy/app/PanelNames.h"
#include "monetisation/offers/OfferWidgets.h"
#include "monetisation/offers/UIOfferPanel.h"
#include "scenes/common/EventButton.h"
#include "scenes/store/ProductCards.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;
using namespace monetisation;

namespace {

// The card for four kinds of goods has smaller prizes, to make room for one more.
Node<UIOfferViewWrapper> AddOfferView(SceneObject& parent, ProductCard (*addCard)(SceneObject&, float),
                                      float prizeSize) {
    const auto view = AddColumn(parent).Named("Offer");
    // Both cards are built up front and start hidden, so no offer shows until the wrapper's side
    // reveals one. With a prize size of 170 the second card gets 170 * 0.8 = 136, with 144 it gets
    // 115.2.
    return view.Object().AddComponent<UIOfferViewWrapperDefault>(UIOfferViewWrapperDefault::Parts{
        .offerView3ItemsLayout = addCard(view, prizeSize).Hidden(),
        .offerView4ItemsLayout = addCard(view, prizeSize * 0.8f).Hidden(),
    });
}

PopupFrame AddOfferPopup(SceneObject& popups, const PopupOptions& options) {
    const PopupFrame popup = AddPopup(popups, options);
    popup.WithView<UIOfferPanel>({.offerViewWrapper = AddOfferView(popup.body, AddOfferCard, 170)});
    // The whole frame is returned, not just its panel, because the daily popup still has to add
    // its countdown to the body.
    return popup;
}

} // namespace

UIPopup& AddMainDailyOfferPopup(SceneObject& popups) {
    const PopupFrame popup = AddOfferPopup(
        popups, {.id = PopupName::MainDailyOfferPopup, .title = "offer.daily.title", .tone = Tones::Orange});

    // The whole line goes once the offer has ended, as a bought one has behind the toast that thanks for it. Its room
    // stays, so that the card does not move.
    const Vec2 countdownSize{300, 76};
    // The timer sits on this fixed group, 76 high, and gets only the row inside it as its content.
    // With the group itself as content, the room would not be kept.
    const auto ending = AddGroup(popup.body, "Ending", {Sizes::CardContentWidth, countdownSize.y});
    const auto line = AddRow(ending);
    AddText(line, "offer.ends_in", TextStyles::Plain(TextStyles::Body.size));
    const Counter countdown = AddCounter(AddGroup(line, "Countdown", countdownSize), "ui/clock", countdownSize);
    ending.With<UIWidgetOfferExpireTimer>(UIWidgetExpireTimer::Parts{.content = line, .textExpireIn = countdown.value});
    popup.panel.Object().AddComponent<UIWidgetClosePopupOnOfferExpireTime>();
    return popup.panel;
}

UIPopup& AddMainPermanentOfferPopup(SceneObject& popups) {
    return AddOfferPopup(popups, {.id = PopupName::MainPermanentOfferPopup, .title = "offer.permanent.title"}).panel;
}

UIPopup& AddEnterLevelOfferPopup(SceneObject& popups) {
    return AddOfferPopup(
               popups,
               {.id = PopupName::EnterLevelOfferPopup, .title = "offer.enter_level.title", .tone = Tones::Green})
        .panel;
}

Node<UIOfferViewWrapper> AddLoseOffer(SceneObject& parent) {
    // No UIOfferPanel is added here, so the caller gets the wrapper itself and has to pass it on.
    return AddOfferView(parent, AddOfferStrip, 144);
}

Node<> AddOfferButtons(SceneObject& parent) {
    const auto root = AddGroup(parent, "OfferButtons", EventButtonSize);

    const EventButton daily = AddEventButton(root, "OpenMainDailyPopup", "store/gift-red", Tones::Orange);
    // The caption is both the content and the text of this timer, so the rest of the button is no
    // part of what the timer handles.
    daily.root.With<UIWidgetOfferExpireTimer>(
        UIWidgetExpireTimer::Parts{.content = daily.caption, .textExpireIn = daily.caption});

    const EventButton permanent = AddEventButton(root, "OpenMainPermanentPopup", "store/gift-blue", Tones::Purple);
    // This button has no timer, so its caption is set once, here.
    permanent.caption->SetText(Localization::Text("offer.button"));

    return root.With<UIWidgetOfferMainButtons>(UIWidgetOfferMainButtons::Parts{
        .contentMainDaily = daily.root,
        .buttonOpenMainDailyPopup = daily.button,
        .contentMainPermanent = permanent.root,
        .buttonOpenMainPermanentPopup = permanent.button,
    });
}

} // namespace pindra::scenes
