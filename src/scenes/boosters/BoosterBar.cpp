/*
 * Builds the bar of boosters and the look of one entry. `AddBoosterBar` hands `BuildEntry` to
 * `UIWidgetGameBoosters` as the template for entries, with the row as their parent. An entry is
 * built with its locked and available looks both in place, and its widget is given the parts of
 * each to switch and fill.
 */
#include "scenes/boosters/BoosterBar.h"

#include "economy/boosters/UIWidgetGameBoosters.h"
#include "economy/boosters/UIWidgetOnUseBooster.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

namespace {

const Vec2 EntrySize{200, 156};
constexpr float EntryIconSize = 120;
const Vec2 BadgeOffset{0, 20};

// The button takes the object's name, which is the booster's id.
void BuildEntry(SceneObject& entry) {
    RectTransform::Add(entry, Placement::Centred(EntrySize));
    const auto button = MakeButton(entry, entry.Name());
    SceneObject& face = AddGlossyLook(button, Tones::Purple, Sizes::Corner)->Face();

    // Shares the face with the available look below, so just one of the two groups should be
    // active at a time.
    const auto locked = AddGroup(face, "Locked");
    AddIcon(locked, "ui/lock", 76).On(Anchor::Centre, {0, 24});
    const auto caption = AddRow(locked, 8).On(Anchor::Centre, {0, -40});
    AddText(caption, "booster.level", TextStyles::Outlined(32));
    const auto levelNumber = AddLabel(caption, TextStyles::Outlined(32));

    const auto available = AddGroup(face, "Available");
    // The underlay and the faded icon belong to the lock during a game and start hidden. The
    // corner is smaller by the rim, so that the underlay follows the inner edge of the button.
    const auto underlay = AddRounded(available, Palette::Navy.WithAlpha(0.25f), Sizes::Corner - Sizes::Rim).Hidden();
    // Made without a picture, as it depends on the booster; the entry's widget receives the icon
    // to set it.
    const auto icon = AddIcon(available, {}, EntryIconSize);
    const auto fadedIcon = AddIcon(available, {}, EntryIconSize).Hidden();
    fadedIcon->SetAlpha(0.45f);

    const Badge count = AddBadge(available);
    const auto plus = AddGroup(available, "Plus", Vec2(Sizes::SmallIcon));
    AddOutlinedBox(plus, Tones::Green.base, Color::White(), Sizes::SmallIcon / 2);
    AddIcon(plus, "ui/plus", 38);

    // The count and the plus are placed at the same corner with the same offset. They stand for
    // having some of the booster and having none, so they take turns there.
    button.With<UIWidgetGameBoosterEntry>(UIWidgetGameBoosterEntry::Parts{
        .buttonBooster = button,
        .contentLocked = locked,
        .textAvailableFromLevelNumber = levelNumber,
        .contentAvailable = available,
        .icon = icon,
        .textCount = count.text,
        .contentHasCount = count.root.On(Anchor::BottomRight, BadgeOffset),
        .contentNoCount = plus.On(Anchor::BottomRight, BadgeOffset),
        .underlayInGameLock = underlay,
        .iconInGameLock = fadedIcon,
    });
}

} // namespace

// Only the row is hidden while the hammer waits: the bar above it must go on hearing of counts and locks.
Node<> AddBoosterBar(SceneObject& parent) {
    const auto root = AddGroup(parent, "Boosters");
    const auto bar = AddGroup(root, "Bar");
    const auto row = AddRow(bar, 2 * Sizes::Gap).At(Anchor::Top, {0, -8});

    bar.With<UIWidgetGameBoosters>(
           UIWidgetGameBoosters::Parts{.viewObjectBoosterEntry = BuildEntry, .parentBoosters = row})
        .With<UIWidgetOnUseBoosterSetActivePanel>(row);
    // Each switch sits one level above what it hides: the one for the level number is on the root
    // and hides the bar, the one for the booster in use is on the bar and hides the row. Placed on
    // its own target, a switch would go inactive along with it.
    return root.With<UIWidgetShowBoostersContentByLevelNumber>(bar);
}

} // namespace pindra::scenes
