/*
 * Puts a small plate with the caption "SDK" on a canvas and gives its `DebugWidget` the function
 * that builds the panel. The panel is a window with tabs for ads, the app, the log and settings,
 * each filled by helpers of its own. The ads tab also collects parts for `VosselDebugPanel`, which
 * is added to the root once the tabs are complete. `GameDebugToolsAside` sits on the same root, so
 * the game's console follows the enabling and disabling of the panel.
 */
#include "scenes/sdk/SdkDebugTools.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "framework/debug/DebugOverlay.h"
#include "sdk/debug/DebugWidget.h"
#include "sdk/debug/InfoLabels.h"
#include "sdk/debug/VosselDebugPanel.h"
#include "sdk/debug/settings/AdvertisingPanels.h"
#include "sdk/debug/settings/AnalyticsPanels.h"
#include "sdk/debug/settings/GeneralPanels.h"
#include "services/dialog/SystemLook.h"

namespace pindra::scenes {

using namespace sdk;

namespace {

// Over the game, but under the ads and dialogs that the panel brings up.
constexpr int SortingOrder = static_cast<int>(services::SystemLook::Layer::FullScreenAd) - 1;

// The game's console and its launcher are drawn over everything, so they make way while the panel is open.
class GameDebugToolsAside final : public Component {
    // Only a console that is active itself is hidden and remembered. One that was off already is
    // left alone, and so is not switched on when the panel closes.
    void OnEnable() override {
        const Ref<framework::DebugOverlay> console = framework::DebugOverlay::Instance();
        if (console && console->Object().IsActiveSelf()) {
            _hidden = console->Object();
            _hidden->SetActive(false);
        }
    }

    void OnDisable() override {
        // The reference is cleared as it is taken, so a second disabling without an enabling in
        // between does nothing. It is null too when there was nothing to hide.
        if (const Ref<SceneObject> hidden = std::exchange(_hidden, nullptr))
            hidden->SetActive(true);
    }

    // The console's object while this component keeps it hidden, otherwise null.
    Ref<SceneObject> _hidden;
};

// One button of the strip on the settings page, with the panels of the column that it shows.
struct SettingsGroup {
    std::string title;
    std::vector<SettingsPanelTemplate> panels;
};

// The order here is that of the buttons, and the first group gets the `SelectButton`, so the list
// must not be empty. Each call makes a new list, from which the caller may move the panels.
std::vector<SettingsGroup> SettingsGroups() {
    return {
        {"General",
         {SettingsPanel<LoggingSettingsDebugPanel>("Logging"), SettingsPanel<PrivacyPolicyDebugPanel>("Privacy policy"),
          SettingsPanel<IapSettingsDebugPanel>("In-app purchases")}},
        {"Advertising",
         {SettingsPanel<AdvertisingSettingsDebugPanel>("Services"),
          SettingsPanel<AppLovinSettingsDebugPanel>("AppLovin"), SettingsPanel<AmazonSettingsPanel>("Amazon")}},
        {"Analytics",
         {SettingsPanel<AnalyticsSettingsDebugPanel>("Vendors"), SettingsPanel<FirebaseSettingsDebugPanel>("Firebase"),
          SettingsPanel<TelvioSettingsDebugPanel>("Telvio"), SettingsPanel<AppsFlyerSettingsDebugPanel>("AppsFlyer"),
          SettingsPanel<AppMetricaSettingsDebugPanel>("AppMetrica"),
          SettingsPanel<FacebookSettingsDebugPanel>("Facebook"),
          SettingsPanel<GameAnalyticsSettingsDebugPanel>("GameAnalytics")}},
    };
}

// Each label is stored with its ad type, so the panel can tell which row belongs to which.
void AddAvailability(DebugSheet section, VosselDebugPanel::Parts& parts) {
    for (const AdType adType : {AdType::Interstitial, AdType::RewardedVideo, AdType::Banner}) {
        const DebugSheet row = section.AddRow(EnumName(adType));
        // C++ leaves open the order in which arguments are evaluated. Making the icon in a
        // statement of its own ensures that it is added before the text.
        Image& mark = row.AddIcon(Sprite("ui/rounded"));
        parts.availabilityLabels.push_back({adType, row.Object().AddComponent<AvailabilityLabel>(mark, row.AddText())});
    }

    Button& button = section.AddButton("SdkAutoUpdate", "Auto-update");
    CaptionOf(button).SetTextColor(DebugLook::Backdrop);
    parts.autoUpdateToggle =
        button.Object().AddComponent<ToggleButton>(button, button.Object().RequireComponent<Image>());
}

// The buttons call static functions of the panel, so they need neither its instance, which does
// not exist yet at this point, nor an entry in `parts`.
void AddAdTests(DebugSheet section) {
    const DebugSheet videos = section.AddRow();
    videos.AddButton("SdkShowInterstitial", "Show interstitial", VosselDebugPanel::ShowInterstitial);
    videos.AddButton("SdkShowRewarded", "Show rewarded", VosselDebugPanel::ShowRewarded);
    const DebugSheet banner = section.AddRow();
    banner.AddButton("SdkShowBanner", "Show banner", VosselDebugPanel::DisplayBanner);
    banner.AddButton("SdkHideBanner", "Hide banner", VosselDebugPanel::HiddeBanner);
    section.AddButton("SdkValidate", "Validate integration", VosselDebugPanel::IronSourceValidation);
}

void AddAppPage(DebugSheet page) {
    const DebugSheet build = page.AddSection("Build");
    const DebugSheet versions = build.AddRow();
    versions.AddText().Object().AddComponent<AppVersionComponent>();
    versions.AddText().Object().AddComponent<SdkVersionComponent>();
    versions.AddText().Object().AddComponent<EngineVersionComponent>();
    build.AddTextRow("Frames a second").AddText({}, 2).Object().AddComponent<FpsCounter>();

    // The width is that of the reference canvas less a gap on each side. The height is left at
    // zero.
    const Vec2 size{Canvas::ReferenceWidth - 2 * DebugLook::Gap, 0};
    const DebugSheet grid(RectTransform::CreateChild(page.Object(), "Actions", Placement::Centred(size)).Object());
    grid.Object().AddComponent<GridLayoutComponent>();
    grid.AddButton("SdkResetSaves", "Delete all saves and quit", VosselDebugPanel::ResetSaves);
    grid.AddButton("SdkForceCrash", "Crash", VosselDebugPanel::ForceException);
}

void AddLogPage(DebugSheet page) {
    Button& clean = page.AddButton("SdkCleanLog", "Clear");
    // The console component sits on the paragraph's own object and is the subscriber itself, so
    // the button clears exactly this text.
    clean.Clicked.Subscribe(&page.AddParagraph().Object().AddComponent<VosselConsole>(), &VosselConsole::CleanConsole);
}

void AddSettingsPage(DebugSheet page) {
    const DebugSheet strip = page.AddRow();
    SceneObject& groups = page.AddColumn().Object();

    std::vector<Ref<Button>> buttons;
    for (SettingsGroup& group : SettingsGroups()) {
        // The columns of all groups are made at once and start inactive; the buttons only switch
        // between them.
        SceneObject& column = DebugSheet(groups).AddColumn().Object();
        column.SetActive(false);
        // Only the panels are moved out of the group, since its title is still needed for the
        // button.
        column.AddComponent<SettingsDebugInfo>(std::move(group.panels));
        // The lambda refers to scene objects, which outlast this function, and not to `group`,
        // which belongs to a temporary list. It goes through every column and leaves active the
        // one at the same address: with three groups, pressing the second turns columns 0 and 2
        // off and column 1 on.
        buttons.emplace_back(strip.AddButton("Sdk" + group.title, group.title, [&groups, &column] {
            for (int i = 0; i < groups.ChildCount(); ++i)
                groups.Child(i).SetActive(&groups.Child(i) == &column);
        }));
    }
    // Has to come before the buttons are moved into `ButtonsComponent`, since the vector cannot be
    // relied on after that.
    buttons.front()->Object().AddComponent<SelectButton>();
    strip.Object().AddComponent<ButtonsComponent>(std::move(buttons));
}

void BuildPanel(SceneObject& root) {
    RectTransform::Add(root);
    DebugWindow& window = DebugWindow::Add(root, "Sdk", "Vossel SDK");
    VosselDebugPanel::Parts parts{.window = window};

    const DebugSheet ads = window.AddTab("Ads");
    AddAvailability(ads.AddSection("Availability"), parts);
    AddAdTests(ads.AddSection("Tests"));
    AddAppPage(window.AddTab("App"));
    AddLogPage(window.AddTab("Log"));
    AddSettingsPage(window.AddTab("Settings"));
    // Takes the parts away, so whatever adds to them has to run above this line.
    root.AddComponent<VosselDebugPanel>(std::move(parts));
    root.AddComponent<GameDebugToolsAside>();
}

} // namespace

void BuildSdkDebugTools(SceneObject& canvas) {
    canvas.AddComponent<Canvas>(CanvasOptions{.sortingOrder = SortingOrder});

    const Vec2 size{110, 84};
    // The widget hangs on the right edge by its centre. Half its width, 55, and a gap are taken
    // off, so that its right side ends one gap short of the edge.
    const Vec2 defaultPosition{-size.x / 2 - DebugLook::Gap, 0};
    SceneObject& widget =
        RectTransform::CreateChild(canvas, "SdkDebug", Placement::At(Anchor::Right, size).WithPivot(Anchor::Centre))
            .Object();
    DebugLook::AddPlate(widget, DebugLook::Card.WithAlpha(0.8f));
    TextStyle style = DebugLook::Text;
    style.align = TextAlign::Centre;
    RectTransform::CreateChild(widget, "Caption").Object().AddComponent<Label>("SDK", style);
    widget.AddComponent<DebugWidget>(BuildPanel, defaultPosition);
}

} // namespace pindra::scenes
