#pragma once

// The root of a tree of interface objects. It fills the screen, 1080 units wide, and draws the graphics beneath it in
// the order of the tree: parents under their children, earlier siblings under later ones.
//
// Without a camera it lies over everything that cameras draw, and the world position of its objects is their place in
// screen pixels. With one it stands in that camera's view and is sorted among the camera's other drawables, so its
// objects have true world positions. A canvas beneath another takes only a sorting order of its own.
//
// A `Drawable` that is not seen by cameras, such as a particle system, is drawn in its place in the tree.

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace pindra::engine {

class Graphic;

struct CanvasOptions {
    int sortingOrder = 0;
    Ref<Camera> camera;
    float planeDistance = 10; // In front of the camera.
};

// What an object takes over from the canvas groups and clip rectangles on and above it.
struct CanvasState {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip; // In screen pixels.
};

// For a graphic that fills the screen and is opaque: unless it is faded, overlay canvases draw nothing that lies under
// it.
class Occluder final : public Component {};

// For a graphic that covers the screen and lets what lies under it show through, such as the dimmer behind a popup. It
// must come after that graphic on its object. While everything drawn up to and with it stays the same from frame to
// frame, the renderer shows that from a picture and draws only what lies over it.
class Veil final : public Component {
public:
    // Whether a veil that shows now is drawn over the object, which is then part of the backdrop behind it. Motions
    // under a veil hold still, so that the backdrop can stay a picture. Beneath an overlay canvas, or under none.
    static bool IsOverAny(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsOver(const SceneObject& object) const;
};

struct ShownGraphic {
    const Graphic* graphic;
    CanvasState state;
    Rect bounds; // In screen pixels, cut to the clip and the screen.
};

class Canvas final : public Drawable {
public:
    static constexpr float ReferenceWidth = 1080;

    explicit Canvas(const CanvasOptions& options = {});

    // The outermost canvas on or above the object. Throws `AbsentError` when there is none.
    static const Canvas& Around(const SceneObject& object);

    // The enabled graphics that reach into the screen, transparent ones too, from back to front. Good for this frame.
    static std::vector<ShownGraphic> ShownGraphics();

    float PixelsPerUnit() const;

    // A fixed scale in place of the fixed width.
    void SetPixelsPerUnit(std::optional<float> pixelsPerUnit);

    // For an outermost canvas.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    Rect ScreenBounds(const RectTransform& rectangle) const;

    Bounds LocalBounds() const override;

    // For the frame loop.
    static void FitAll();

private:
    void OnEnable() override;
    void OnParentChanged() override { Fit(); }
    void Paint(Painter& painter, Color tint) const override;

    static std::span<const Canvas* const> InDrawingOrder();
    static void DrawOverlay(Painter& painter);
    void Fit();

    // Calls `visit(component, state)` for what this canvas draws.
    template <class Visitor>
    void Walk(const Visitor& visit) const;

    Ref<Camera> _camera;
    float _planeDistance;
    std::optional<float> _fixedPixelsPerUnit;
};

// For objects beneath a canvas. Screen points are in pixels from the bottom left.
Vec2 ScreenPositionOf(const SceneObject& object);
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screen);

} // namespace pindra::engine
