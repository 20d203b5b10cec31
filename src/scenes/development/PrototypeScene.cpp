/*
 * Assembles a playable hold-to-build scene: up to three dioramas that slide past, a build button
 * with its counters, and fields that jump to a chosen state. The dioramas come from the game's
 * location list, each with its buildings split into finished ones and ones with a cost. A slide
 * moves the carrier and blends the background by the same eased value, so the two stay in step.
 * The button takes the locations, the counters and the camera, so these are made before it.
 */
#include "scenes/development/PrototypeScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/StartupError.h"
#include "engine/ui/Canvas.h"
#include "meta/prototype/Meta_Button.h"
#include "meta/view/MetaLocationView.h"
#include "scenes/app/AppRoot.h"
#include "scenes/development/ToolCard.h"
#include "scenes/meta/LocationTemplate.h"
#include "scenes/meta/MetaLocationsTemplate.h"
#include "scenes/meta/MetaScreen.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace meta;

namespace {

constexpr std::size_t MostPlatforms = 3;
// In building order: with these three, 60 goes to the third building from the end and 140 to the
// last.
constexpr std::array<int, Meta_Platform::BuildingCount> Costs{60, 100, 140};

// In world units.
constexpr float PlatformSpacing = 12;

// A location of the game with only its last three buildings left to build.
Template PlatformOf(const MetaLocationEntryConfig& location) {
    // Loaded once, when the template is made. The lambda keeps this and nothing of `location`,
    // which may be gone by the time a platform is built.
    const Template diorama =
        LoadLocationTemplate(Assets::Path(location.LocationAssetReference), location.Weights.size());
    return [diorama](SceneObject& root) {
        diorama(root);
        // Needs the diorama in place, as both the view and the buildings come with it.
        root.RequireComponent<MetaLocationView>().SetEnabled(false);

        auto& platform = root.AddComponent<Meta_Platform>();
        std::vector<MetaBuilding*> buildings = root.GetComponentsInChildren<MetaBuilding>();
        // Walks backwards, taking the last building off the list each turn. With five buildings
        // the fifth gets 140, the fourth 100 and the third 60, which leaves two for the loop
        // below. There must be at least as many buildings as costs, which `LoadPlatforms` checks
        // by the number of weights.
        for (std::size_t i = Costs.size(); i-- > 0; buildings.pop_back()) {
            platform.buildings[i] = buildings.back();
            platform.buildings[i]->SetCost(Costs[i]);
        }
        // The earlier buildings that remain count as built from the start.
        for (MetaBuilding* const building : buildings)
            building->SetFast(1);
    };
}

std::vector<Meta_Locations::Platform> LoadPlatforms() {
    const AppRootParts app = AppRootParts::Load();
    std::vector<Meta_Locations::Platform> platforms;
    for (const MetaLocationEntryConfig& location : app.economics.MetaLocationsConfig.LocationListConfig.LocationList) {
        // A location with too few buildings is passed over and takes up no place: with 5, 2, 4, 6
        // and 7 weights, the first, third and fourth are used. One without a background gets the
        // default gradient.
        if (platforms.size() < MostPlatforms && location.Weights.size() >= Costs.size())
            platforms.push_back({PlatformOf(location), location.BackgroundMaterial.value_or(BackgroundGradient{})});
    }
    if (platforms.empty())
        throw StartupError("the prototype needs a location with three buildings");
    return platforms;
}

Meta_Locations& AddLocations(SceneObject& root, MetaLocationBackground& sky) {
    SceneObject& carrier = root.CreateChild("Carrier");
    SceneObject& next = carrier.CreateChild("Next");
    // One spacing to the right, the distance that the carrier slides left, so that this place ends
    // where the current one began.
    next.SetLocalPosition({PlatformSpacing, 0, 0});

    auto& animator = root.AddComponent<Animator>();
    auto& locations = root.AddComponent<Meta_Locations>(Meta_Locations::Parts{
        .p0 = carrier.CreateChild("Current"), .p1 = next, .anim = animator, .platforms = LoadPlatforms(), .back = sky});

    const auto slide = [&carrier, &locations](float t) {
        // At a quarter of the slide this is 0.156, which puts the carrier at -1.875; at the end it
        // is 1, which puts it at -12.
        const float eased = glm::smoothstep(0.0f, 1.0f, t);
        carrier.SetLocalPosition({-PlatformSpacing * eased, 0, 0});
        locations.SetBlendBack(eased);
    };
    animator.AddState({.name = "Idle"});
    // The event stands at the full length of the state, so `End` comes when the slide is complete.
    animator.AddState({.name = "Slide", .duration = 1s, .sample = slide, .events = {{1s, Meta_Locations::End}}});
    animator.AddTransition({.to = "Idle", .trigger = Meta_Locations::Stop});
    animator.AddTransition({.to = "Slide", .trigger = Meta_Locations::Play});
    return locations;
}

void AddJumpControls(DebugSheet row, MetaButton_Test& test) {
    const TextInput& platform = row.AddField("Platform", "platform");
    const TextInput& building = row.AddField("Building", "building");
    const TextInput& percent = row.AddField("Percent", "percent");
    row.AddButton("Jump", "Jump", [&] {
        // An empty field counts as 0, so fields can be left blank. The test below asks whether
        // there is a number at all, so 0 passes, and text that is no number leaves everything as
        // it was.
        const auto read = [](const TextInput& field) {
            return field.Text().empty() ? 0 : ParseNumber<int>(field.Text());
        };
        if (!read(platform) || !read(building) || !read(percent))
            return;
        test.platformIndex = *read(platform);
        test.buildingIndex = *read(building);
        // The field holds whole percent: 45 becomes 0.45.
        test.fill = static_cast<float>(*read(percent)) / 100;
        test.Apply();
    });
}

} // namespace

void BuildPrototypeScene(SceneObject& scene) {
    Camera& camera = AddLocationsCamera(scene);
    Meta_Locations& locations = AddLocations(scene.CreateChild("Locations"), AddSky(camera.Object()));

    SceneObject& canvas = scene.CreateChild("Canvas");
    canvas.AddComponent<Canvas>();
    const Counter rest = AddBuildingCounter(canvas);
    const Counter money = AddCounter(canvas, "meta/brick");
    money.root.At(Anchor::Top, {0, -Sizes::Margin});

    // Shared by the button and the group of flying pieces, so moving one moves the other.
    const Vec2 buttonSpot{0, 300};
    const auto button = AddGroup(canvas, "Build", Sizes::Button).On(Anchor::Bottom, buttonSpot).With<RaycastArea>();
    AddText(AddGlossyLook(AddGroup(button, "Look"), Tones::Orange, Sizes::Corner)->Face(), "meta.build",
            TextStyles::Title);
    button.With<Meta_Button>(Meta_Button::Parts{
        .locations = locations,
        .progressRestCounter = rest.root,
        .progressRestCounterText = rest.value,
        .moneyText = money.value,
        .flyInstancer =
            AddGroup(canvas, "Pieces", Vec2(0)).On(Anchor::Bottom, buttonSpot).With<FlyInstancer_02>(BuildPiece),
        .finishEffect = BuildFinishEffect,
        .perspectiveCamera = camera,
    });
    AddJumpControls(AddToolCard(canvas, Anchor::Bottom).AddRow(), button.Object().AddComponent<MetaButton_Test>());
}

} // namespace pindra::scenes
