/*
 * Lays out canvases and draws their trees from back to front, passing fades and clips down from
 * parent to child. Enabled canvases register themselves; `FitAll` sizes them, and the painter's
 * overlay request draws those that cameras do not see. The same walk serves drawing and
 * `ShownGraphics`, so both go by one order. A nested canvas is walked on its own turn in the
 * sorting order, but takes its state and its screen mapping from what lies above it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Screen.h"
#include "engine/render/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace pindra::engine {

namespace {

struct Canvases {
    std::vector<Ref<Canvas>> known;
    std::vector<const Canvas*> sorted;
    Subscription overlay;
    const SceneObject* occluderAhead = nullptr; // While drawing: nothing is painted until this object is reached.
    std::vector<Ref<Veil>> veils;               // Enabled ones.
};

RunLocal<Canvases> canvases;

// Groups multiply, so 0.5 within 0.5 gives 0.25. One group that lets taps through decides for all
// beneath it, and a clip can only shrink the one it inherits.
void Inherit(const Component& component, const Canvas& root, CanvasState& state) {
    if (typeid(component) == typeid(CanvasGroup)) {
        const auto& group = static_cast<const CanvasGroup&>(component);
        state.alpha *= Clamp01(group.Alpha());
        state.blocksRaycasts &= group.BlocksRaycasts();
    } else if (typeid(component) == typeid(ClipRect)) {
        const Rect bounds = root.ScreenBounds(static_cast<const ClipRect&>(component).Rectangle());
        state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
    }
}

CanvasState Inherit(const SceneObject& object, const Canvas& root, CanvasState state) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).IsActiveAndEnabled())
            Inherit(object.ComponentAt(i), root, state);
    }
    return state;
}

// Recurses to the top of the tree first, so ancestors apply before the object itself. No object
// gives the default state: opaque, blocking and unclipped.
CanvasState StateOf(const SceneObject* object, const Canvas& root) {
    return object ? Inherit(*object, root, StateOf(object->Parent(), root)) : CanvasState{};
}

// `state` must already include the object's own groups and clips; each child's are added before
// descending. Nested canvases are left out, as they are drawn by their own entry in the order and
// would otherwise appear twice.
template <class Visitor>
void WalkSubtree(const SceneObject& object, const Canvas& root, const CanvasState& state, const Visitor& visit) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).IsActiveAndEnabled())
            visit(object.ComponentAt(i), state);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.IsActiveInHierarchy() && !child.GetComponent<Canvas>())
            WalkSubtree(child, root, Inherit(child, root, state), visit);
    }
}

Rect VisibleBounds(const Graphic& graphic, const Canvas& root, const CanvasState& state) {
    const Rect bounds = root.ScreenBounds(graphic.Rectangle()).Intersection({Vec2(0), Screen::Size()});
    return state.clip ? bounds.Intersection(*state.clip) : bounds;
}

} // namespace

Canvas::Canvas(const CanvasOptions& options) : _camera(options.camera), _planeDistance(options.planeDistance) {
    SetSortingOrder(options.sortingOrder);
}

const Canvas& Canvas::Around(const SceneObject& object) {
    // The search goes on past the first canvas found, so the last one kept is the outermost.
    const Canvas* outermost = nullptr;
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (const Canvas* const canvas = each->GetComponent<Canvas>())
            outermost = canvas;
    }
    if (!outermost)
        throw AbsentError(typeid(Canvas));
    return *outermost;
}

template <class Visitor>
void Canvas::Walk(const Visitor& visit) const {
    const Canvas& root = Around(Object());
    WalkSubtree(Object(), root, StateOf(&Object(), root), visit);
}

std::vector<ShownGraphic> Canvas::ShownGraphics() {
    std::vector<ShownGraphic> shown;
    for (const Canvas* const canvas : InDrawingOrder()) {
        const Canvas& root = Around(canvas->Object());
        canvas->Walk([&](const Component& component, const CanvasState& state) {
            if (const auto* const graphic = dynamic_cast<const Graphic*>(&component)) {
                if (const Rect bounds = VisibleBounds(*graphic, root, state); !bounds.IsEmpty())
                    shown.push_back({graphic, state, bounds});
            }
        });
    }
    return shown;
}

float Canvas::PixelsPerUnit() const {
    // A screen 2160 pixels wide gives 2 pixels per unit, unless a fixed scale is set.
    return _fixedPixelsPerUnit.value_or(Screen::Width() / ReferenceWidth);
}

void Canvas::SetPixelsPerUnit(std::optional<float> pixelsPerUnit) {
    _fixedPixelsPerUnit = pixelsPerUnit;
    Fit();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    // Canvas units count from the middle of the screen: at 2 pixels per unit on a width of 2160,
    // pixel 2160 becomes (2160 - 1080) / 2 = 540.
    return Object().TransformPoint(Vec3((screen - Screen::Size() / 2.0f) / PixelsPerUnit(), 0));
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    // Without a camera world positions are already screen pixels, so only the depth is dropped.
    if (!_camera)
        return world;
    return Vec2(Object().InverseTransformPoint(world)) * PixelsPerUnit() + Screen::Size() / 2.0f;
}

Rect Canvas::ScreenBounds(const RectTransform& rectangle) const {
    const Rect world = rectangle.WorldBounds();
    const float z = Object().Position().z;
    return {WorldToScreen({world.min, z}), WorldToScreen({world.max, z})};
}

// What lies beneath a nested canvas may reach anywhere on the screen.
Bounds Canvas::LocalBounds() const {
    const Canvas& root = Around(Object());
    return {Object().InverseTransformPoint(root.ScreenToWorld(Vec2(0))),
            Object().InverseTransformPoint(root.ScreenToWorld(Screen::Size()))};
}

void Canvas::FitAll() {
    // Disabled canvases are forgotten here and come back through `OnEnable`, which checks for an
    // entry first because a canvas may be enabled again before this runs.
    std::erase_if(canvases->known, [](const auto& canvas) { return !canvas || !canvas->IsActiveAndEnabled(); });
    for (const Ref<Canvas>& canvas : canvases->known)
        canvas->Fit();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    if (std::ranges::find(canvases->known, Ref(this)) == canvases->known.end())
        canvases->known.emplace_back(this);
    if (!canvases->overlay.IsActive())
        canvases->overlay = Painter::OverlayRequested().Subscribe(DrawOverlay);
    Fit();
}

void Canvas::DrawOverlay(Painter& painter) {
    const auto ordered = InDrawingOrder();
    // The first pass runs to the end so that the last opaque occluder in drawing order wins. The
    // second then paints nothing until it reaches that object.
    for (const Canvas* const canvas : ordered) {
        canvas->Walk([&](const Component& component, const CanvasState& state) {
            if (typeid(component) == typeid(Occluder) && state.alpha >= 1 && !canvas->IsSeenByCameras())
                canvases->occluderAhead = &component.Object();
        });
    }
    for (const Canvas* const canvas : ordered) {
        if (!canvas->IsSeenByCameras())
            canvas->Draw(painter);
    }
    // Paints outside the overlay read this too, so it must not outlast the pass.
    canvases->occluderAhead = nullptr;
}

void Canvas::Paint(Painter& painter, Color tint) const {
    const Canvas& root = Around(Object());
    Walk([&](const Component& component, const CanvasState& state) {
        // The mark is lifted before the test below, so every component on the occluder's own
        // object is painted, even one that precedes the `Occluder`. The canvas is skipped because
        // the walk visits it too and drawing it would recurse.
        if (canvases->occluderAhead == &component.Object())
            canvases->occluderAhead = nullptr;
        if (canvases->occluderAhead || state.alpha <= 0 || &component == this)
            return;
        // A veil ends the backdrop at its place in the walk, hence after the graphics before it on
        // its object. A fully faded one has already returned above.
        if (typeid(component) == typeid(Veil)) {
            painter.EndBackdrop();
            return;
        }
        const Color faded = tint.WithAlpha(tint.a * state.alpha);
        painter.SetClip(state.clip);
        if (const auto* const graphic = dynamic_cast<const Graphic*>(&component)) {
            if (!state.clip || !VisibleBounds(*graphic, root, state).IsEmpty())
                graphic->Draw(painter, faded);
        } else if (const auto* const drawable = dynamic_cast<const Drawable*>(&component)) {
            // Drawables that cameras see are not drawn a second time here.
            if (!drawable->IsSeenByCameras())
                drawable->Draw(painter, faded);
        }
    });
    // The clip of the last component would otherwise stay set for whatever is painted next.
    painter.SetClip(std::nullopt);
}

std::span<const Canvas* const> Canvas::InDrawingOrder() {
    auto& sorted = canvases->sorted;
    // The returned span views this shared buffer, so the next call rewrites it.
    sorted.clear();
    for (const Ref<Canvas>& canvas : canvases->known) {
        if (canvas && canvas->IsActiveAndEnabled())
            sorted.push_back(canvas.Get());
    }
    std::ranges::sort(sorted, {}, [](const Canvas* canvas) {
        // False sorts before true, so canvases seen by cameras come first and overlays last. The
        // creation number settles equal sorting orders.
        return std::tuple(!canvas->IsSeenByCameras(), canvas->SortingOrder(), canvas->CreationNumber());
    });
    return sorted;
}

void Canvas::Fit() {
    const Canvas& root = Around(Object());
    // A nested canvas follows the outermost one's camera, whatever its own options say, and takes
    // no size or place from here.
    SetSeenByCameras(static_cast<bool>(root._camera));
    if (&root != this)
        return;

    const Vec2 size = Screen::Size() / PixelsPerUnit();
    const RectTransform* const rectangle = Object().GetComponent<RectTransform>();
    if (!rectangle || rectangle->SizeDelta() != size)
        RectTransform::Add(Object(), Placement::Centred(size));

    if (const Camera* const camera = _camera.Get()) {
        const Vec3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, _planeDistance});
        const Vec3 rightEdge = camera->ViewportToWorldPoint({1, 0.5f, _planeDistance});
        Object().SetPosition(centre);
        Object().SetRotation(camera->Object().Rotation());
        // The distance covers half the width. If it is 5.4 and the canvas is 1080 units wide, the
        // scale is 10.8 / 1080 = 0.01.
        Object().SetLocalScale(2 * glm::distance(centre, rightEdge) / size.x);
    } else {
        // Centring on half the screen and scaling by pixels per unit is what makes world positions
        // equal screen pixels.
        Object().SetPosition(Vec3(Screen::Size() / 2.0f, 0));
        Object().SetLocalScale(PixelsPerUnit());
    }
}

bool Veil::IsOverAny(const SceneObject& object) {
    return std::ranges::any_of(canvases->veils, [&](const Ref<Veil>& veil) { return veil && veil->IsOver(object); });
}

void Veil::OnEnable() {
    canvases->veils.emplace_back(this);
}

void Veil::OnDisable() {
    std::erase(canvases->veils, Ref(this));
}

bool Veil::IsOver(const SceneObject& object) const {
    const Canvas* const veiled = Object().GetComponentInParent<Canvas>();
    if (!veiled || veiled->IsSeenByCameras() || StateOf(&Object(), Canvas::Around(Object())).alpha <= 0)
        return false;
    const Canvas* const canvas = object.GetComponentInParent<Canvas>();
    if (!canvas || canvas->IsSeenByCameras())
        return true; // Cameras draw before the overlay.
    if (canvas != veiled) {
        // Must agree with the last two keys of `InDrawingOrder`, or the answer would differ from
        // what is drawn.
        const auto order = [](const Canvas& each) { return std::pair(each.SortingOrder(), each.CreationNumber()); };
        return order(*canvas) < order(*veiled);
    }

    // In the same canvas, in the order of the tree: an object comes before its children, and they before its later
    // siblings.
    if (&object == &Object())
        return true;
    const auto depth = [](const SceneObject* each) {
        int count = 0;
        for (; each; each = each->Parent())
            ++count;
        return count;
    };
    const SceneObject* under = &object;
    const SceneObject* veil = &Object();
    int underDepth = depth(under);
    int veilDepth = depth(veil);
    // The deeper of the two climbs until both are level: an object at depth 5 rises two steps to
    // meet a veil at depth 3.
    for (; underDepth > veilDepth; --underDepth)
        under = under->Parent();
    for (; veilDepth > underDepth; --veilDepth)
        veil = veil->Parent();
    if (under == veil)
        return under != &Object(); // An ancestor of the veil comes before it, a child of the veil after it.
    // Both climb together until they are siblings. Sharing a canvas ensures a common ancestor, and
    // the order of these two branches is the order of everything in them.
    while (under->Parent() != veil->Parent()) {
        under = under->Parent();
        veil = veil->Parent();
    }
    return under->SiblingIndex() < veil->SiblingIndex();
}

Vec2 ScreenPositionOf(const SceneObject& object) {
    return Canvas::Around(object).WorldToScreen(object.Position());
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screen) {
    return object.InverseTransformPoint(Canvas::Around(object).ScreenToWorld(screen));
}

} // namespace pindra::engine
