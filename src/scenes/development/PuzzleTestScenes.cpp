/*
 * Puts debug controls around the game's real puzzle, in two scenes that share their puzzle, level
 * buttons, status line and result panels. The puzzle is built first, since the controls attach
 * components to it or borrow its camera, and it is asked for a level one frame later. The level
 * buttons go on the card of controls, but their canvas group is handed on to the status line,
 * which lies on a separate overlay canvas. Authoring buttons do not act at once: a runner restarts
 * the level and runs the command when it has loaded.
 */
#include "scenes/development/PuzzleTestScenes.h"

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/devtools/FPSDisplay.h"
#include "gameplay/devtools/LevelControls.h"
#include "gameplay/devtools/ScrewViewObjectChanger.h"
#include "gameplay/devtools/Testers.h"
#include "gameplay/flow/LevelMessages.h"
#include "gameplay/input/InputController.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "scenes/development/CanvasBoxScene.h"
#include "scenes/development/ToolCard.h"
#include "scenes/puzzle/PuzzleScene.h"
#include "scenes/puzzle/StageArt.h"
#include "scenes/puzzle/board/PlateTemplate.h"
#include "scenes/theme/Elements.h"

namespace pindra::scenes {

using namespace gameplay;

namespace {

void AddResultPanels(SceneObject& canvas) {
    const auto addPanel = [&](std::string_view title) {
        const auto panel = AddBlocker(canvas).Hidden();
        return DebugSheet::CreateColumn(panel, Placement::Centred({560, 0})).AddSection(title);
    };
    const DebugSheet win = addPanel("Level won");
    const DebugSheet lose = addPanel("Level lost");

    // Climbs from the section to its column and from there to the blocker, so that `DebugWinLose`
    // gets the whole panel and not just its contents.
    const auto panelOf = [](DebugSheet section) { return section.Object().Parent()->Parent(); };
    auto& result = canvas.AddComponent<DebugWinLose>(panelOf(win), panelOf(lose));
    win.AddButton("OkOnWin", "OK", [&result] { result.CloseWindowAndReset(); });
    lose.AddButton("OkOnLose", "OK", [&result] { result.CloseWindowAndReset(); });
}

void AddStatus(SceneObject& canvas, Ref<CanvasGroup> levelButtons) {
    const DebugSheet row = AddToolCard(canvas, Anchor::Top).AddRow();
    row.Object().AddComponent<DebugBtn>(row.AddText(), levelButtons);
    row.Object().AddComponent<DebugLevelNameDisplayer>(row.AddText());
    row.AddText({}, 1.5f).Object().AddComponent<FPSDisplay>(FPSDisplay::Options{});
}

CanvasGroup& AddLevelButtons(DebugSheet row) {
    row.AddButton("PreviousLevel", "Previous", DebugBtn::PreviousLevel);
    row.AddButton("LevelReset", "Restart", DebugBtn::LevelReset);
    row.AddButton("NextLevel", "Next", DebugBtn::NextLevel);
    // Sits on the row, so its holder can treat the three buttons as one.
    return row.Object().AddComponent<CanvasGroup>();
}

void AddBoostButtons(DebugSheet row, SceneObject& puzzle) {
    row.AddButton("BoostExtraHole", "Extra hole", DebugBtn::BoostExtraHole);
    row.AddButton("BoostHammer", "Hammer", DebugBtn::BoostHammer);
    row.AddButton("BoostDoubleToolbox", "Second box", DebugBtn::BoostDoubleToolbox);

    auto& fracture = puzzle.AddComponent<FractureController>();
    // Off at first, to match a toggle that has not been touched.
    fracture.SetEnabled(false);
    // Breaking and normal play take turns: turning the toggle on enables the fracture controller
    // and disables the puzzle's input, so a touch is not handled by both. Turning it off swaps
    // them back.
    row.AddToggle("Fracture", "Break").ValueChanged.Subscribe(fracture, [&fracture, &puzzle](bool isOn) {
        fracture.SetEnabled(isOn);
        puzzle.RequireComponent<InputController>().SetEnabled(!isOn);
    });
}

// Authoring commands are meant for a level that has not begun, so each loads the level again and runs on that.
class AuthoringRunner final : public Component {
public:
    // Subscribes before it asks for the reset, so that a load finishing within that call is not
    // missed.
    void RunOnFreshLevel(std::function<void()> command) {
        _pending = GameEvent::LevelLoaded->Subscribe([this, command = std::move(command)](int) {
            // Ended before the command runs, so the command runs once for each press, even if it
            // loads a level itself.
            _pending.End();
            command();
        });
        LevelActions::LevelReset();
    }

private:
    // Spans the time from the request to the load, which is why it is a member and not a local.
    Subscription _pending;
};

void AddAuthoringButtons(DebugSheet row) {
    auto& runner = row.Object().AddComponent<AuthoringRunner>();
    // The click handler keeps its own copy of the command and passes on a fresh copy each time, so
    // a button works for any number of presses.
    const auto add = [&](std::string name, std::string_view text, std::function<void()> command) {
        row.AddButton(std::move(name), text, [&runner, command] { runner.RunOnFreshLevel(command); });
    };

    add("ApplyPlateColors", "Colours", LevelDescriptor::ApplyPlateColorsInScene);
    add("UpdatePlates", "Plates", LevelDescriptor::UpdatePlatesInScene);
    add("ApplyGameMechanics", "Mechanics", LevelDescriptor::ApplyGameMechanicsInScene);
    add("ApplyLayersOrder", "Layers", LevelDescriptor::ApplyLayersOrderInScene);
    add("ResetScale", "Scale",
        [] { std::ranges::for_each(Scenes::All().GetComponentsInChildren<Hole>(), &Hole::ResetScale); });
    // The changer is created here, as the handler is made, and not on each click; every press uses
    // the same one.
    add("ChangeViewObjects", "New holes",
        [&changer = row.Object().AddComponent<ScrewViewObjectChanger>(BuildHole)] { changer.ChangeViewObjects(); });
}

SceneObject& AddCell(DebugSheet row, std::string name) {
    return AddGroup(row.Object(), std::move(name), Vec2(0)).Flexible().Object();
}

void AddFlightSlots(DebugSheet row) {
    ScrewMovementTester::Slots slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Only the ends are coloured. With four slots the first is red, the fourth green and the
        // two between have no colour.
        const ColorType color = i == 0 ? ColorType::Red : i + 1 == slots.size() ? ColorType::Green : ColorType::None;
        SceneObject& slot = AddCell(row, fmt::format("Slot{}", i + 1));
        slots[i] = slot.AddComponent<ScrewSlot>(AddSlotPictures(slot, color));
    }

    // Takes the slots as they are now, so the loop must have filled them all.
    auto& tester = row.Object().AddComponent<ScrewMovementTester>(slots);
    row.AddButton("MoveQ", "Q", [&tester] { tester.MoveQ(); });
    row.AddButton("MoveW", "W", [&tester] { tester.MoveE(); });
}

void AddFeedingSlots(DebugSheet row) {
    // Drops the first value in the enum's order and makes a slot for each of the others, so a new
    // colour gets its slot without a change here.
    for (const ColorType color : std::span(EnumValues<ColorType>).subspan(1)) {
        SceneObject& cell = AddCell(row, fmt::format("Feed{}", EnumName(color)));
        // The cell is a bare group, so this gives the button an area to be pressed on.
        cell.AddComponent<RaycastArea>();
        auto& slot = cell.AddComponent<ScrewSlotForTest>(AddSlotPictures(cell, color));
        cell.AddComponent<Button>().Clicked.Subscribe(&slot, &ScrewSlotForTest::OnClick);
    }
}

SceneObject& AddPuzzle(SceneObject& scene, LevelSets levels) {
    SceneObject& puzzle = scene.CreateChild("Puzzle");
    BuildPuzzle(puzzle, std::move(levels));
    // Sent a frame later, when the controls and the overlay that the callers add after this are in
    // place too.
    CallAfter(NextFrame(), puzzle, [] { DispatchMessage(MessageRequestGameLevelLoad{1}); });
    return puzzle;
}

void AddOverlay(SceneObject& scene, Ref<CanvasGroup> levelButtons) {
    // A canvas of its own, sorted with the popups, so that a result panel covers the controls on
    // the other canvas.
    SceneObject& canvas = scene.CreateChild("Overlay");
    canvas.AddComponent<Canvas>(CanvasOptions{.sortingOrder = SortingOrders::Popups});
    AddStatus(canvas, levelButtons);
    AddResultPanels(canvas);
}

} // namespace

void BuildPuzzleTestScene(SceneObject& scene, LevelSets levels) {
    SceneObject& puzzle = AddPuzzle(scene, std::move(levels));

    SceneObject& canvas = scene.CreateChild("Controls");
    canvas.AddComponent<Canvas>();
    const DebugSheet card = AddToolCard(canvas, Anchor::Bottom);
    // Rows stand in the order they are added. The inner call runs first, so the level buttons
    // exist before the overlay that needs their group.
    AddOverlay(scene, AddLevelButtons(card.AddRow()));
    AddBoostButtons(card.AddRow(), puzzle);
    AddAuthoringButtons(card.AddRow());
}

void BuildFlightTestScene(SceneObject& scene, LevelSets levels) {
    SceneObject& puzzle = AddPuzzle(scene, std::move(levels));

    // Screws fly through the world, so the slots must stand in it: over the plates and under the flights.
    SceneObject& canvas = scene.CreateChild("Controls");
    // Draws through the puzzle's own camera, so the puzzle must be built by now. The queue of the
    // shared material is what sets the slots between the plates and the flights.
    canvas.AddComponent<Canvas>(CanvasOptions{.camera = puzzle.GetComponentInChildren<Camera>()})
        .SetSharedMaterial(Share(Material("sprite", HeaderQueue)));
    const DebugSheet card = AddToolCard(canvas, Anchor::Bottom);
    AddFlightSlots(card.AddRow());
    AddFeedingSlots(card.AddRow());
    AddOverlay(scene, AddLevelButtons(card.AddRow()));
}

} // namespace pindra::scenes
