/*
 * Builds the popup for a lost level: a page with the reason, a page that warns about the win
 * streak, two buttons and an offer. Everything is made up front, with the parts that depend on the
 * loss hidden, and the view gets them all to fill and show as needed. A reason is either a picture
 * and a sentence or a named view with its own movement, and both come from `AddReason`.
 */
#include "scenes/lose/LosePopup.h"

#include "economy/app/PanelNames.h"
#include "economy/lose/UILosePopup.h"
#include "scenes/common/Counters.h"
#include "scenes/offers/OfferViews.h"
#include "scenes/theme/Theme.h"
#include "scenes/win_streak/WinStreakViews.h"

namespace pindra::scenes {

using namespace economy;

namespace {

struct Reason {
    Node<> root;
    Node<Image> icon;
    Node<Label> sentence;
};

Reason AddReason(SceneObject& parent, std::string_view sprite, std::string_view term) {
    const auto inset = AddInset(parent);
    const auto icon = AddIcon(inset, sprite, Sizes::HeroIcon);
    // A gap narrower than the card on either side, so that long sentences wrap inside the inset.
    const auto sentence = AddText(inset, term, TextStyles::Body).Width(Sizes::CardContentWidth - 2 * Sizes::Gap);
    return {inset, icon, sentence};
}

void BuildThrobbingBomb(SceneObject& root) {
    // Has no size of its own; the layout added next grows it to fit the reason.
    RectTransform::Add(root, Placement::Centred(Vec2(0)));
    root.AddComponent<LineLayout>(Axis::Vertical, LineOptions{.fit = Fit::Both});
    AddReason(root, "lose/bomb", "lose.reason.bomb").icon.With<Pulse>(1.12f);
}

} // namespace

UIPopup& AddLosePopup(SceneObject& popups) {
    // The frame offers no way to close it, so the player has to choose one of the two buttons.
    const PopupFrame popup = AddPopup(
        popups, {.id = PopupName::LosePopup, .title = "lose.title", .tone = Tones::Red, .closing = Closing::Never});
    AddTopBar(popup, {.hasLives = false});

    const auto reasonPage = AddColumn(popup.body).Named("ReasonPage");
    // Has no picture or sentence yet, and stays hidden until the view has a reason to put in.
    const Reason reason = AddReason(reasonPage, {}, {});
    reason.root.Hidden();
    reason.icon.With<PopIn>(0.0f, 0.1s);

    const auto streakPage = AddColumn(popup.body).Named("StreakPage").Hidden().With<PopIn>(0.8f, 0s, PopIn::Kind::Page);
    AddWinStreakWarning(streakPage);

    const PriceButton keepPlaying = AddPriceButton(popup.body, "KeepPlaying", "lose.keep_playing",
                                                   {.size = {Sizes::CardContentWidth, Sizes::Button.y}});
    const auto giveUp =
        AddButton(popup.body, "GiveUp", "lose.give_up", {.tone = Tones::Red, .size = Sizes::SmallButton});

    // The reason page is passed twice: as the page to show or hide, and as the parent for a view
    // that is built by its name.
    return popup.WithView<UILosePopup>({
        .buttonKeepPlaying = keepPlaying.button,
        .textKeepPlaying = keepPlaying.price,
        .buttonGiveUp = giveUp,
        .contentHolderLoseReason = reasonPage,
        .contentHolderWinStreak = streakPage,
        .loseReasonIconContent = reason.root,
        .loseReasonIcon = reason.icon,
        .loseReasonDescriptionText = reason.sentence,
        .loseReasonViews = {{"ThrobbingBomb", BuildThrobbingBomb}},
        .loseReasonParent = reasonPage,
        .offerView = AddLoseOffer(popup.stack).Hidden(),
    });
}

} // namespace pindra::scenes
