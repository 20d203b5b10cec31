#include "engine/render/FrameComposer.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace pindra::engine {

const DrawList& FrameComposer::Compose() {
    Paint();

    // The glyphs of earlier frames go first; only if this frame's alone do not fit does the cache grow.
    if (_glyphs.HasOverflowed()) {
        _glyphs.Clear();
        Paint();
    }
    while (_glyphs.HasOverflowed() && _glyphs.Grow())
        Paint();
    return _list;
}

// Whatever one painter of the frame throws or leaves set does not reach the next.
template <class Action>
void FrameComposer::PaintGuarded(const Action& paint) {
    Log::Guard("drawing", paint);
    _painter.SetMaterial(nullptr);
    _painter.SetClip(std::nullopt);
}

void FrameComposer::Paint() {
    _list.Clear();
    _cameras.clear();
    const auto depthOf = [](const Camera* camera) { return camera->Settings().depth; };
    for (const Camera* camera : Camera::Enabled())
        _cameras.insert(std::ranges::upper_bound(_cameras, depthOf(camera), {}, depthOf), camera);
    for (const Camera* camera : _cameras)
        PaintView(*camera);
    PaintOverlay();

    // Where nothing ended a backdrop, all of the frame is one: while a little of it moves, as clouds drift or a button
    // beats, the rest then comes from a picture, and that is drawn anew only where it lay and lies.
    if (!_list.Backdrop())
        _list.EndBackdrop();
}

void FrameComposer::PaintView(const Camera& camera) {
    const Vec3 forward = camera.Forward();
    _seen.clear();
    for (const Drawable* drawable : Drawable::Enabled()) {
        const SceneObject& object = drawable->Object();
        if (!drawable->IsSeenByCameras() || !(camera.Settings().cullingMask & Layers::Mask(object.Layer())))
            continue;
        const float nearness = -glm::dot(object.Position(), forward);
        if (std::isfinite(nearness)) {
            _seen.push_back({{drawable->CurrentMaterial().RenderQueue(), drawable->SortingOrder(), nearness,
                              drawable->CreationNumber()},
                             drawable});
        }
    }
    std::ranges::sort(_seen, {}, &Seen::rank);

    _list.BeginPass(camera.WorldToClip(), camera.Object().Rotation(), camera.Settings().clearColor);
    for (const Seen& seen : _seen)
        PaintGuarded([&] { seen.drawable->Draw(_painter); });
    if (camera.Settings().isBackdrop)
        _list.EndBackdrop();
}

void FrameComposer::PaintOverlay() {
    Mat4 pixelsToClip = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    pixelsToClip[2].z = 0; // However far a widget lies along z, it shows.
    _list.BeginPass(pixelsToClip, Quat(1, 0, 0, 0), std::nullopt);

    _painter.SetTransform(Mat4(1));
    PaintGuarded([&] { Painter::OverlayRequested().Raise(_painter); });
}

} // namespace pindra::engine
