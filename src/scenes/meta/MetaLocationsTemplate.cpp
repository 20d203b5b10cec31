/*
 * Builds the part of the scene behind the locations' screen: the service on the root and, beneath
 * it, a carousel with its camera, sky and container for locations. The carousel gets these objects
 * ready made, but gets the placeholder, the locked island, the finish effect and the loader as
 * functions to call when it needs them. What is to be drawn goes on `MetaLayer()`, the one layer
 * in the camera's mask.
 */
#include "scenes/meta/MetaLocationsTemplate.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/carousel/MetaLocationsCarousel.h"
#include "meta/service/MetaLocationsService.h"
#include "meta/view/MetaStage.h"
#include "scenes/meta/LocationTemplate.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Palette.h"

namespace pindra::scenes {

using namespace meta;

namespace {

// Degrees below the horizon.
constexpr float CameraPitch = 33;

// The island fills the screen's width, but on a wide screen that would crowd the bubbles over the tallest buildings,
// near the end of their building, under the title; so at least this much height stays in view.
constexpr float LeastHalfHeight = 8.2f;

// An object left off this layer is not drawn by the locations' camera, so children that draw are
// made through here.
SceneObject& AddSeenChild(SceneObject& parent, std::string name) {
    SceneObject& child = parent.CreateChild(std::move(name));
    child.SetLayer(MetaLayer());
    return child;
}

void BuildPlaceholder(SceneObject& root) {
    SceneObject& waiting = root.CreateChild("Waiting");
    // The same pitch as the camera's, so that the flat sprite faces it. The spin is on a child and
    // leaves this tilt alone.
    waiting.SetLocalRotation(EulerRotation({CameraPitch, 0, 0}));
    SceneObject& spinner = AddSeenChild(waiting, "Spinner");
    spinner.AddComponent<SpriteRenderer>(Sprite("ui/spinner"));
    spinner.AddComponent<Spin>(1s);
    // The wrapper sits on the root and gets only the waiting part, so the two can be handled
    // apart.
    root.AddComponent<MetaLocationViewWrapper>(waiting);
}

} // namespace

// The pitch is on the camera's own object, so whatever is put beneath that object tilts with it.
Camera& AddLocationsCamera(SceneObject& environment) {
    SceneObject& eye = environment.CreateChild("Camera");
    eye.SetLocalRotation(EulerRotation({CameraPitch, 0, 0}));
    // Draws only what lies between 10 and 80 from the eye and on the locations' layer.
    Camera& camera = eye.AddComponent<Camera>(CameraSettings{.projection = Projection::Perspective,
                                                             .fieldOfView = 28,
                                                             .nearClip = 10,
                                                             .farClip = 80,
                                                             .depth = 1,
                                                             .cullingMask = Layers::Mask(MetaLayer()),
                                                             .isBackdrop = true});
    eye.AddComponent<MetaLocationCamera>(camera, 3.92f, LeastHalfHeight);
    return camera;
}

// As a child of the camera's object the sky keeps its place in view when the camera moves.
MetaLocationBackground& AddSky(SceneObject& eye) {
    SceneObject& sky = AddSeenChild(eye, "Sky");
    sky.AddComponent<MetaBack>();

    Mesh square;
    square.AddRect(Rect::Centred({0, 0}, {1, 1}));
    // The renderer is created while the parts are put together, so it exists before the background
    // that refers to it. The mesh is moved into it and must not be used afterwards.
    return sky.AddComponent<MetaLocationBackground>(MetaLocationBackground::Parts{
        .renderer = sky.AddComponent<MeshRenderer>(std::move(square), Share(Material::Background("sky"))),
        .defaultGradient = {.Color0 = Backdrops::Sky.bottom, .Color1 = Backdrops::Sky.top},
    });
}

void BuildFinishEffect(SceneObject& root) {
    root.SetLayer(MetaLayer());
    root.AddComponent<ParticleSystem>(ParticleSettings{
        .sprite = Sprite("fx/confetti"),
        .burst = 44,
        .duration = 0.1f,
        .destroysObjectWhenDone = true,
        .area = Vec3(0.8f),
        .spread = 170,
        .lifetime = {0.9f, 1.4f},
        .speed = {3, 8},
        .gravity = {0, -7, 0},
        .drag = 2.2f,
        .size = {0.14f, 0.24f},
        .rotation = {0, 360},
        .spin = {-420, 420},
        .colors = {Palette::Gold, Tones::Green.light, Tones::Blue.light, Tones::Red.light, Tones::Purple.light},
    });
    // Each sparkle swells and then shrinks to nothing: one of size 0.8 starts at 0.24, reaches 0.8
    // and ends at 0.
    AddSeenChild(root, "Sparkles")
        .AddComponent<ParticleSystem>(ParticleSettings{
            .sprite = Sprite("fx/sparkle"),
            .burst = 14,
            .duration = 0.1f,
            .area = Vec3(1.2f),
            .lifetime = {0.5f, 0.85f},
            .speed = {2, 5},
            .drag = 3,
            .size = {0.4f, 0.8f},
            .colors = {Color::White(), Palette::Gold},
            .sizeOverLife = {0.3f, 1, 0.7f, 0},
        });
}

void BuildMetaLocations(SceneObject& root) {
    root.AddComponent<MetaLocationsService>(LocalizedString{"meta.next_location"});

    SceneObject& carousel = root.CreateChild("Carousel");
    SceneObject& environment = carousel.CreateChild("Environment");
    // Switched off before the camera and the sky are added, so neither is enabled until the
    // environment is. The carousel is its parent and the locations are its siblings, so they do
    // not depend on this switch.
    environment.SetActive(false);
    Camera& camera = AddLocationsCamera(environment);
    // The sky is made here, under the camera's object, so the camera has to be added first.
    carousel.AddComponent<MetaLocationsCarousel>(MetaLocationsCarousel::Parts{
        .locationsContainer = carousel.CreateChild("Locations"),
        .locationPlaceholder = BuildPlaceholder,
        .lockedLocation = BuildLockedLocation,
        .finishBuildingEffect = BuildFinishEffect,
        .background = AddSky(camera.Object()),
        .environment = environment,
        .locationsCamera = camera,
        .loadLocation = LoadLocationTemplate,
    });
}

} // namespace pindra::scenes
