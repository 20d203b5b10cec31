/*
 * Builds the debug console: a window with a log tab, a system tab and the tabs of the game's
 * panels. The window starts closed, so what must work meanwhile, such as the log and the component
 * that handles the overlay, sits on the canvas instead. The game's tabs swap between a notice and
 * their panels, depending on whether the services are registered. Most panels are components that
 * are simply added to a section of a tab.
 */
#include "scenes/debug/Overlay.h"

#include "economy/app/AppDebug.h"
#include "economy/boosters/BoostersDebug.h"
#include "economy/coins/CoinsDebug.h"
#include "economy/coins/CoinsService.h"
#include "economy/haptics/VibrationsDebug.h"
#include "economy/lives/LivesDebug.h"
#include "economy/progress/ProgressLevelDebug.h"
#include "framework/debug/DebugButtons.h"
#include "framework/debug/DebugLabels.h"
#include "framework/debug/DebugLog.h"
#include "meta/debug/MetaLocationsDebug.h"
#include "monetisation/ads/AdsDebug.h"
#include "monetisation/offers/StoreDebug.h"
#include "monetisation/win_streak/WinStreakDebug.h"
#include "scenes/debug/Launcher.h"
#include "scenes/debug/ShownWhile.h"

namespace pindra::scenes {

using namespace economy;
using namespace monetisation;

namespace {

void AddLogTab(DebugSheet page, SceneObject& canvas) {
    const DebugSheet bar = page.AddRow();
    // The log is a component of the canvas and only its lines go into the page, because a
    // component within the closed window would not run.
    DebugLog& log = canvas.AddComponent<DebugLog>(page.AddColumn());
    bar.AddToggle("ProblemsOnly", "Problems only").ValueChanged.Subscribe(log, [&log](bool isOn) {
        log.SetLeastType(isOn ? LogType::Warning : LogType::Info);
    });
    bar.AddButton("ClearLog", "Clear", [&log, &canvas] {
        log.Clear();
        // Looked up at each click, because the launcher can be replaced by another kind. The one
        // with only the frame rate has no log counters, hence the check for null.
        if (auto* const counters = canvas.GetComponentInChildren<LogNotification>())
            counters->ResetLogCount();
    });
}

void AddLauncherChoice(DebugSheet section, SceneObject& canvas) {
    const DebugSheet row = section.AddRow();
    const auto addKind = [&](WidgetType type, std::string name, std::string_view text) -> Toggle& {
        Toggle& toggle = row.AddToggle(std::move(name), text);
        // Each toggle carries the recipe for its own kind of launcher. The recipe runs after this
        // function has returned, so it holds `type` by value.
        toggle.Object().AddComponent<EnableDebugPanelWidget>(
            type, [type](SceneObject& launcher) { BuildLauncher(launcher, type); }, canvas);
        return toggle;
    };
    row.Object().AddComponent<SelectWidgetByToggleGroup>(
        std::vector<Ref<Toggle>>{addKind(WidgetType::Base, "LauncherBase", "Full"),
                                 addKind(WidgetType::FpsOnly, "LauncherFpsOnly", "FPS only")});
    row.AddButton("ResetPosition", "Reset position", [] { PanelWidget::Find()->ResetPosition(); });
}

void AddSystemTab(DebugSheet page, SceneObject& canvas) {
    AddLauncherChoice(page.AddSection("Launcher"), canvas);

    const DebugSheet row = page.AddSection("Program").AddRow();
    SceneObject& program = row.Object();
    program.AddComponent<ProjectVersion>(row.AddText());
    // The capture's initialiser runs once, while the button is being made, so the component is
    // added here and a click only calls it. The crash button below works the same way.
    row.AddButton("CleanMemory", "Free memory",
                  [&clean = program.AddComponent<CleanMemoryButton>()] { clean.CleanMemory(); });
    row.AddButton("ForceCrash", "Crash", [&crash = program.AddComponent<ForceCrashButton>()] { crash.OnClick(); });

    page.AddSection("Preferences").Object().AddComponent<PrefsDebug>();

    const DebugSheet purchases = page.AddSection("Purchases");
    purchases.Object().AddComponent<PurchasesInfoController>(30, purchases.AddParagraph());
}

// The overlay is there from the first frame, but these panels need the services, which all load in one go.
DebugSheet AddGameTab(DebugWindow& window, const std::string& title) {
    // The page gets two columns with opposite conditions. Both start hidden, and from the next
    // frame on one of them shows: the notice until the services are registered, then the column
    // returned here. Callers must add their panels to that returned column, so that the panels
    // stay inactive until the services exist.
    const DebugSheet page = window.AddTab(title);
    ShownWhile::AddColumn(page, std::not_fn(IsServiceRegistered<CoinsService>))
        .AddParagraph("The game's services are not loaded.");
    return ShownWhile::AddColumn(page, IsServiceRegistered<CoinsService>);
}

// The order of the tabs matters. Log and System are already there as the first two, and the five
// tabs here take places three to seven, which leaves the eighth for Game. A tab added or removed
// ahead of it would shift that place.
void AddGameTabs(DebugWindow& window) {
    AddGameTab(window, "Haptics").AddSection("Vibrations").Object().AddComponent<VibrationsDebug>();
    AddGameTab(window, "Ads").AddSection("Skip ads").Object().AddComponent<AdsDebug>();
    AddGameTab(window, "Offers").AddSection("Offers").Object().AddComponent<StoreDebug>();
    AddGameTab(window, "Streak").AddSection("Win streak").Object().AddComponent<WinStreakDebug>();
    AddGameTab(window, "Meta").AddSection("Locations").Object().AddComponent<meta::MetaLocationsDebug>();

    // The eighth, as `DebugOverlay::GameTab` expects.
    const DebugSheet game = AddGameTab(window, "Game");
    game.AddSection("Level").Object().AddComponent<ProgressLevelDebug>();
    game.AddSection("Coins").Object().AddComponent<CoinsDebug>();
    game.AddSection("Lives").Object().AddComponent<LivesDebug>();
    game.AddSection("Boosters").AddColumn().Object().AddComponent<BoostersDebug>();
}

} // namespace

void AddDebugOverlay(SceneObject& canvas) {
    SceneObject& overlay = RectTransform::CreateChild(canvas, "Overlay").Object();
    // Switched off before anything is put in, so the panels do not start until the console is
    // opened.
    overlay.SetActive(false);
    DebugWindow& window = DebugWindow::Add(overlay, "Debug", "Debug console");
    // This sits on the canvas, since inside the inactive overlay it could not open it.
    canvas.AddComponent<DebugOverlay>(window);

    AddLogTab(window.AddTab("Log"), canvas);
    AddSystemTab(window.AddTab("System"), canvas);
    AddGameTabs(window);
}

} // namespace pindra::scenes
