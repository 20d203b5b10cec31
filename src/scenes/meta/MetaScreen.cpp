/*
 * Builds the controls over the meta locations and hands them to `UIMetaLocationsScreen`. The views
 * for all its states are created together and overlap on purpose: buttons share `ButtonSpot`, tips
 * share `TipSpot`, and the view class gets each of them by name to show in turn. The hold button
 * is a `PressArea` rather than a plain button, and `BuildPiece` makes the bricks for the instancer
 * that starts at the same spot.
 */
#include "scenes/meta/MetaScreen.h"

#include "economy/app/PanelNames.h"
#include "engine/tween/Tweens.h"
#include "meta/fly/FlyInstancer_02.h"
#include "meta/screen/UIMetaLocationsScreen.h"
#include "meta/widgets/MetaWidgets.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace meta;

namespace {

constexpr char CurrencyIcon[] = "meta/brick";

// All the states' buttons take turns in one place, above the bottom bar, with their tips over them.
const Vec2 ButtonSpot{0, 350};
// 128 above `ButtonSpot`; move the two together, or the tips run into the buttons.
const Vec2 TipSpot{0, 478};
const Vec2 ButtonSize{560, 170};

const Vec2 TitleSpot{0, -230};
constexpr float ArrowInset = 100;

// Sinks while the finger is down.
class HeldLook final : public Component {
public:
    explicit HeldLook(Ref<PressArea> area) : _area(area) {}

private:
    // A disabled object no longer hears the release, so the scale is reset on each enabling. The
    // subscriptions end with the enabled state and are made anew here.
    void OnEnable() override {
        Object().SetLocalScale(1);
        _area->Pressed.Subscribe(WhileEnabled(), [this] { ScaleTo(0.92f); });
        _area->Released.Subscribe(WhileEnabled(), [this] { ScaleTo(1); });
    }

    void ScaleTo(float scale) {
        // Without this, a quick release would leave two animations working on one scale. It acts
        // on the whole object, so the look should have an object to itself.
        Tweens::Kill(Object());
        Tweens::Scale(Object(), scale, 0.12s).OwnedBy(WhileEnabled());
    }

    Ref<PressArea> _area;
};

ButtonNode AddStateButton(SceneObject& parent, std::string name, std::string_view term, const Tone& tone,
                          std::string_view icon = {}) {
    // The four state buttons differ in term, tone and icon only; one size and no greying out are
    // common to them.
    const ButtonStyle style{.tone = tone, .size = ButtonSize, .icon = icon, .greysOut = false};
    return AddButton(parent, std::move(name), term, style).On(Anchor::Bottom, ButtonSpot);
}

Node<Label> AddTip(SceneObject& parent, std::string_view term) {
    return AddText(parent, term, TextStyles::Outlined(46)).On(Anchor::Bottom, TipSpot);
}

// `side` is -1 for the left one.
ButtonNode AddArrow(SceneObject& parent, std::string name, std::string_view icon, float side) {
    // The area that takes the touch is 170 square, whatever the size of the look inside it.
    const auto button = AddBareButton(parent, std::move(name), Vec2(170));
    const auto look =
        AddGlossyLook(AddGroup(button, "Look", Vec2(Sizes::RoundButton)), Tones::Blue, Sizes::RoundButton / 2);
    AddIcon(look->Face(), icon, Sizes::SmallIcon);
    // For -1 the anchor is 0 and the offset +100, for 1 the anchor is 1 and the offset -100: both
    // arrows stand 100 in from their edge, level with the state buttons.
    return button.On({(1 + side) / 2, 0}, {-side * ArrowInset, ButtonSpot.y});
}

Node<PressArea> AddBuildArea(SceneObject& parent) {
    // The press area is on the root and the shrinking on the look inside, so the target stays 560
    // by 170 while the picture goes down to 0.92, and a finger at the rim stays on it.
    const auto root = AddGroup(parent, "SpendCurrency", ButtonSize).On(Anchor::Bottom, ButtonSpot).With<RaycastArea>();
    PressArea& area = root.Object().AddComponent<PressArea>();

    const auto look = AddGlossyLook(AddGroup(root, "Look").With<HeldLook>(area), Tones::Orange, ButtonSize.y * 0.32f);
    const auto row = AddRow(look->Face());
    AddIcon(row, CurrencyIcon, 112);
    AddText(row, "meta.build", TextStyles::Outlined(72, Tones::Orange.dark));
    return area;
}

// The hint stands at (222, 380), towards the right end of the build button. Entrance and pulse are
// on nested groups, so that each has a scale of its own. The holder starts hidden and carries the
// widget, which is given the hint.
Node<> AddHoldHint(SceneObject& parent) {
    const auto holder = AddGroup(parent, "Tutorial").Hidden();
    const auto hint = AddGroup(holder, "Hint", Vec2(0)).On(Anchor::Bottom, ButtonSpot + Vec2(222, 30)).With<PopIn>();
    const auto press = AddGroup(hint, "Press", Vec2(0)).With<Pulse>(0.8f);
    AddIcon(press, "puzzle/tutorial/ring", 100);
    AddIcon(press, "puzzle/tutorial/hand", 160).On(Anchor::Centre, {15, -75});
    return holder.With<UIWidgetMetaTutorial>(hint);
}

void BuildScreen(const ScreenFrame& screen) {
    // On the whole screen rather than the safe area, since this bubble goes with a building and
    // not with the screen's edges.
    const Counter building = AddBuildingCounter(screen.whole);
    const Counter currency = AddCounter(screen.safe, CurrencyIcon);
    currency.root.At(Anchor::Top, {0, -Sizes::Margin});

    // The ordinary ribbon always stays in place and is not handed to the view. The grey one, made
    // after it at the same spot, is what the view gets for a locked location.
    AddRibbon(screen.safe, {}).root.On(Anchor::Top, TitleSpot);
    const Ribbon lockedUnderlay = AddRibbon(screen.safe, {}, Tones::Grey);
    const auto title = AddLabel(screen.safe, TextStyles::Outlined(68)).Size({600, 100});

    // One parent for both arrows, so that they can be shown or hidden together.
    const auto navigation = AddGroup(screen.safe, "Navigation");
    const auto buildArea = AddBuildArea(screen.safe);
    // Members are initialised in the order written, which is also the order in which these
    // children are created; moving a line changes their order under the parent.
    const UIMetaLocationViews views{
        .textLocationTitle = title.On(Anchor::Top, TitleSpot + Vec2(0, 8)),
        .titleUnderlayLocked = lockedUnderlay.root.On(Anchor::Top, TitleSpot),
        .buttonLocationPrevious = AddArrow(navigation, "LocationPrevious", "ui/arrow-left", -1),
        .buttonLocationNext = AddArrow(navigation, "LocationNext", "ui/arrow", 1),
        .contentNavigationButtons = navigation,
        .buttonStartLevel = AddStateButton(screen.safe, "StartLevel", "meta.play", Tones::Green, "ui/play"),
        .textTipStartLevel = AddTip(screen.safe, "meta.tip.keep_playing"),
        .spendCurrencyHolder = buildArea,
        .textTipSpendCurrency = AddTip(screen.safe, "meta.tip.hold"),
        .tutorialHolder = AddHoldHint(screen.safe),
        .buildingCounter = building.root,
        .buttonBackToActiveLocation = AddStateButton(screen.safe, "BackToActiveLocation", "meta.back", Tones::Blue),
        .buttonUnlockNextLocation = AddStateButton(screen.safe, "UnlockNextLocation", "meta.continue", Tones::Green),
        .iconLock = AddIcon(screen.whole, "ui/lock", 240).On(Anchor::Centre, {0, 110}),
        .textLockedLocationTip = AddTip(screen.safe, "meta.tip.locked"),
        .textComingSoon = AddTip(screen.safe, "meta.coming_soon"),
    };

    // The build area is passed twice: among the views as something to show, and here as the source
    // of presses.
    screen.WithView<UIMetaLocationsScreen>({
        .views = views,
        .textCurrencyCount = currency.value,
        .spendCurrencyArea = buildArea,
        .flyInstancer =
            AddGroup(screen.safe, "Pieces", Vec2(0)).On(Anchor::Bottom, ButtonSpot).With<FlyInstancer_02>(BuildPiece),
        .textBuildingCounter = building.value,
        .outOfViewSpot = AddGroup(screen.whole, "OutOfView", Vec2(0)).On(Anchor::Left, {-1000, 0}),
    });
}

} // namespace

Counter AddBuildingCounter(SceneObject& parent) {
    // The root has no size and the bubble is attached by its bottom edge, so placing the root
    // places the tip.
    const auto root = AddGroup(parent, "BuildingCounter", Vec2(0));
    const auto bubble = AddPicture(root, "meta/bubble").At(Anchor::Bottom);
    const auto row = AddRow(bubble, 6).On(Anchor::Centre, {0, 13});
    // The icon is created before the label, which puts it first in the row.
    return {root, AddIcon(row, CurrencyIcon, 62), AddLabel(row, TextStyles::Plain(50))};
}

void BuildPiece(SceneObject& root) {
    // The object comes without a rectangle, and the icon is laid out relative to one, so this goes
    // first.
    RectTransform::Add(root, Placement::Centred(Vec2(0)));
    AddIcon(root, CurrencyIcon, 92);
    // The keys of `curvParabola` follow 4t(1 - t): it leaves 0 with slope 4, peaks at 1 halfway
    // and returns to 0 with slope -4, so the amplitude is reached in mid-flight. The scale grows
    // from 0.5 to full size in the first quarter and falls to 0.35 on arrival.
    root.AddComponent<FlyItem_02>(FlyItem_02::Motion{
        .flySecondsMin = 0.45f,
        .flySecondsMax = 0.55f,
        .arc = {.amplitudeMin = 160,
                .amplitudeMax = 340,
                .sclMin = 0.85f,
                .sclMax = 1.1f,
                .rotMin = -50,
                .rotMax = 50,
                .curvParabola = {{0, 0, 4}, {0.5f, 1}, {1, 0, -4}},
                .curvScale = {{0, 0.5f}, {0.25f, 1}, {0.8f, 0.85f}, {1, 0.35f}}},
    });
}

// Has no backdrop, unlike the main screen, so that the locations drawn by their camera show behind
// the controls.
ScreenTemplate DeclareMetaLocationsScreen() {
    return DeclareScreen(economy::ScreenName::MetaLocationsScreen, std::nullopt, BuildScreen);
}

} // namespace pindra::scenes
