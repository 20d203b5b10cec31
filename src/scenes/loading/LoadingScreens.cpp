#include "scenes/loading/LoadingScreens.h"

#include "economy/app/PanelNames.h"
#include "economy/loading/UILoadingScreen.h"
#include "economy/loading/UIPreLoadingScreen.h"
#include "engine/ui/Canvas.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

namespace {

using BarBehaviour = UIPreLoadingScreen::BehaviourTypeOnEnable;

constexpr char Logo[] = "brand/logo";
constexpr Vec2 LogoPlace{0.5f, 0.6f};

void AddLogo(SceneObject& parent) {
    AddPicture(parent, Logo).On(LogoPlace);
}

Node<> AddCaptionPlace(SceneObject& parent) {
    return AddGroup(parent, "Caption", {Sizes::CardContentWidth, 100}).On({0.5f, 0.2f});
}

// It does not fade in, so that nothing shows when the main scene takes over from the entry scene.
void AddBootPicture(SceneObject& parent, BarBehaviour behaviour) {
    AddBackdrop(parent, Backdrops::Sky);
    AddLogo(parent);
    AddText(AddCaptionPlace(parent), "loading.game", TextStyles::Value);

    const auto bar = AddProgressBar(parent).On({0.5f, 0.2f}, {0, -100});
    bar.With<UIPreLoadingScreen>(UIPreLoadingScreen::Parts{.slider = bar, .behaviourTypeOnEnable = behaviour});
}

} // namespace

void BuildBootCanvas(SceneObject& canvas) {
    canvas.AddComponent<Canvas>();
    AddBootPicture(canvas, BarBehaviour::Loading);
}

LaunchScreen BootLaunchScreen() {
    return {.top = Backdrops::Sky.top, .bottom = Backdrops::Sky.bottom, .picture = Logo, .place = LogoPlace};
}

ScreenTemplate DeclarePreLoadingScreen() {
    return DeclareScreen(ScreenName::PreLoadingScreen, std::nullopt, [](const ScreenFrame& screen) {
        AddBootPicture(screen.panel.Object(), BarBehaviour::StaticFull);
    });
}

ScreenTemplate DeclareLoadingScreen() {
    return DeclareScreen(ScreenName::LoadingScreen, Backdrops::Sky, [](const ScreenFrame& screen) {
        // Nothing fades in: after the boot screen the logo stays where it was, and a level is often ready before a
        // fade would be half done, which left the caption a faint grey on the sky.
        SceneObject& unfaded = screen.panel.Object();
        const auto logo = AddGroup(unfaded, "Logo");
        AddLogo(logo);
        const auto spinner = AddSpinner(unfaded);

        const auto caption = AddCaptionPlace(unfaded);
        const auto loading = AddText(caption, "loading.level", TextStyles::Value);
        const auto restarting = AddText(caption, "loading.restart", TextStyles::Value);

        screen.WithView<UILoadingScreen>({{
            {ScreenName::PreLoadingScreen, {logo, loading}},
            {ScreenName::MainScreen, {spinner, loading}},
            {ScreenName::MetaLocationsScreen, {spinner, loading}},
            {ScreenName::WinScreen, {spinner, loading}},
            {ScreenName::GameScreen, {spinner, restarting}},
        }});
    });
}

} // namespace pindra::scenes
