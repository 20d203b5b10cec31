/*
 * Builds the main screen: scenery over the whole screen and, inside the safe area, the logo, the
 * top bar, two side columns, the row of levels and the play button. Scenery, levels and play
 * button hang from one anchor, `Ground`, with fixed offsets, so their distances hold on any screen
 * height. `Build` makes the widgets and hands the play button and the level cells to
 * `UIMainScreen`.
 */
#include "scenes/main_screen/MainScreen.h"

#include "economy/app/PanelNames.h"
#include "economy/main_screen/UIMainScreen.h"
#include "scenes/common/Counters.h"
#include "scenes/offers/OfferViews.h"
#include "scenes/progress/DifficultyLooks.h"
#include "scenes/settings/SettingsPopup.h"
#include "scenes/theme/Theme.h"
#include "scenes/win_streak/WinStreakViews.h"

namespace pindra::scenes {

using namespace economy;

namespace {

// The scenery and the buttons stand on one point, which rises a little on a taller screen.
const Vec2 Ground{0.5f, 0.25f};

constexpr int LevelCellCount = 5;
constexpr float CellSize = 128;
// Larger than its cell: it stands out by (176 - 128) / 2 = 24 on each side without moving its
// neighbours.
constexpr float CurrentCellSize = 176;

// The white rim that lifts a thing off the grass.
constexpr float HaloWidth = 10;

void AddScenery(SceneObject& whole) {
    struct Cloud {
        Vec2 place;
        float scale;
    };
    // Only the first element names its type; the list's type is deduced from it, and the bare
    // braces after it follow.
    for (const auto& [place, scale] :
         {Cloud{{0.08f, 0.7f}, 1}, {{0.93f, 0.65f}, 0.8f}, {{0.88f, 0.86f}, 1.1f}, {{0.1f, 0.89f}, 0.6f}}) {
        const auto cloud = AddPicture(whole, "main_screen/cloud", Color::White().WithAlpha(0.85f)).On(place);
        // A smaller cloud sways less and more slowly, as if farther off: at 0.6 it moves 21.6 in
        // about 8.3 seconds, at 1.1 it moves 39.6 in about 4.5.
        cloud.Size(cloud.Rectangle().Size() * scale).With<Sway>(Vec2(36 * scale, 0), Seconds(5 / scale));
    }
    AddPicture(whole, "main_screen/landscape").On(Ground, {0, 60});
    AddPicture(whole, "main_screen/workshop").On(Ground, {0, 590});
}

// The entrance is on the group and the sway on the picture inside, so the two animations do not
// write to the same transform.
void AddLogo(SceneObject& parent) {
    const auto entrance = AddGroup(parent, "Logo", Vec2(0)).On({0.5f, 0.735f}, {0, 130}).With<PopIn>(0.6f);
    AddPicture(entrance, "brand/logo").With<Sway>(Vec2(0, 10), 1.8s);
}

void AddCellFace(SceneObject& cell, const Tone& tone, float size) {
    AddGlossyLook(AddGroup(cell, "Face", Vec2(size)), tone, size / 2);
}

// As large as the orange face of the current level, whether or not the level is the current one.
void BuildDifficultCell(SceneObject& cell, const DifficultyLook& look) {
    AddCellFace(cell, look.tone, CurrentCellSize);
    AddIcon(cell, look.icon, 88).On(Anchor::Top, {0, 34});
    const Badge tag = AddBadge(cell, look.tone);
    tag.root.On(Anchor::Bottom, {0, -24});
    tag.text->SetText(Localization::Text(look.name));
}

// Holds all the looks of a cell at once; `UIWidgetProgressLevel` gets the number, the current look
// and the difficulty views to choose among. The white rim is 176 + 20 = 196 wide, which is 34
// beyond the cell on each side and leaves 26 of the row's gap of 60.
Ref<UIWidgetProgressLevel> AddLevelCell(SceneObject& row, Seconds delay) {
    const auto cell = AddGroup(row, "Level", Vec2(CellSize)).With<PopIn>(0.0f, delay);
    AddCellFace(cell, Tones::Blue, CellSize);

    const auto current = AddGroup(cell, "Current");
    AddRounded(current, Color::White(), CurrentCellSize)
        .Place(Placement::Centred(Vec2(CurrentCellSize + 2 * HaloWidth)))
        .With<Pulse>();
    AddCellFace(current, Tones::Orange, CurrentCellSize);
    // The builder is passed on, not called here.
    const auto difficulty = AddDifficultyViews(cell, /*followsCurrentLevel*/ false, BuildDifficultCell);
    const auto number = AddLabel(cell, TextStyles::Outlined(60)).Fill({.left = 12, .right = 12, .bottom = 14});

    return cell.With<UIWidgetProgressLevel>(UIWidgetProgressLevel::Parts{
        .textLevelNumber = number, .currentLevel = current, .widgetLevelDifficulty = difficulty});
}

std::vector<Ref<UIWidgetProgressLevel>> AddLevelRow(SceneObject& parent) {
    const auto row = AddRow(parent, 60).On(Ground, {Sizes::SmallGap, 140});
    // Floating, so that the row does not lay the track out as another cell. The side insets of
    // half a cell, 64, run it from the centre of the first cell to that of the last; in a row 128
    // high the insets of 44 leave a band 40 thick.
    AddOutlinedBox(AddGroup(row, "Track").Floating().Fill(Insets::Symmetric(CellSize / 2, 44)), Palette::Cream,
                   Tones::Blue.dark, Sizes::Corner / 2);

    std::vector<Ref<UIWidgetProgressLevel>> cells;
    // Each cell pops in 0.05 seconds after the one before it, the fifth after 0.2. The widgets are
    // kept in the row's order.
    for (int i = 0; i < LevelCellCount; ++i)
        cells.push_back(AddLevelCell(row, 0.05s * i));
    return cells;
}

// Either side of the workshop there is room for buttons 200 wide, from the top down.
Node<> AddSideColumn(SceneObject& parent, Vec2 topCorner) {
    // `topCorner.x` must be exactly 0 or 1. The left column moves right by the gap, the right one
    // moves left, and as the corner is also the pivot, both grow downwards and into the screen.
    const float inwards = topCorner.x == 0 ? 1 : -1;
    const auto column = AddColumn(parent, Sizes::SmallGap);
    return column.Place({.anchorMin = {topCorner.x, 0.735f},
                         .anchorMax = {topCorner.x, 0.735f},
                         .pivot = topCorner,
                         .position = {inwards * Sizes::SmallGap, -60}});
}

void Build(const ScreenFrame& screen) {
    AddScenery(screen.whole);
    AddLogo(screen.safe);

    const TopBar topBar = AddTopBar(screen.safe, {.opensStore = true});
    AddSettingsButton(topBar.root).At(Anchor::Right);

    AddOfferButtons(AddSideColumn(screen.safe, Anchor::TopLeft));
    AddWinStreakButton(AddSideColumn(screen.safe, Anchor::TopRight));

    auto levels = AddLevelRow(screen.safe);
    // The group is 10 larger than the button on every side, which leaves the white rim showing.
    // The pulse is on the group, so rim and button swell together.
    const auto beckoning = AddGroup(screen.safe, "Beckoning", Sizes::LargeButton + 2 * HaloWidth);
    AddRounded(beckoning.On(Ground, {0, -112}).With<Pulse>(1.035f), Color::White(), 74);
    const auto play = AddButton(beckoning, "Play", "main.play", {.size = Sizes::LargeButton, .icon = "ui/play"});

    screen.WithView<UIMainScreen>({.buttonPlay = play, .widgetLevels = std::move(levels)});
}

} // namespace

ScreenTemplate DeclareMainScreen() {
    return DeclareScreen(ScreenName::MainScreen, Backdrops::Day, Build);
}

} // namespace pindra::scenes
