#include "engine/render/FrameComposer.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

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
    if (_orders.size() < _cameras.size())
        _orders.resize(_cameras.size());
    for (std::size_t index = 0; index < _cameras.size(); ++index)
        PaintView(*_cameras[index], _orders[index]);
    PaintOverlay();

    // Where nothing ended a backdrop, all of the frame is one: while a little of it moves, as clouds drift or a button
    // beats, the rest then comes from a picture, and that is drawn anew only where it lay and lies.
    if (!_list.Backdrop())
        _list.EndBackdrop();
}

void FrameComposer::PaintView(const Camera& camera, std::vector<std::uint32_t>& order) {
    const Vec3 forward = camera.Forward();
    _found.clear();
    for (const Drawable* drawable : Drawable::Enabled()) {
        const SceneObject& object = drawable->Object();
        if (!drawable->IsSeenByCameras() || !(camera.Settings().cullingMask & Layers::Mask(object.Layer())))
            continue;
        const Mat4& toWorld = object.LocalToWorld();
        const float nearness = -glm::dot(Vec3(toWorld[3]), forward);
        if (std::isfinite(nearness)) {
            _found.push_back({{drawable->CurrentMaterial().RenderQueue(), drawable->SortingOrder(), nearness,
                               drawable->CreationNumber()},
                              drawable,
                              &toWorld,
                              static_cast<std::uint32_t>(_found.size())});
        }
    }
    SortSeen(order);

    // The drawables of a big board lie far apart in memory, and painting them would mostly wait for it: what those a
    // few places ahead need first is fetched meanwhile.
    constexpr std::size_t Ahead = 4;
    _list.BeginPass(camera.WorldToClip(), camera.Object().Rotation(), camera.Settings().clearColor);
    for (std::size_t index = 0; index < _seen.size(); ++index) {
        if (index + Ahead < _seen.size()) {
            const Seen& next = _seen[index + Ahead];
            __builtin_prefetch(next.drawable);
            __builtin_prefetch(next.toWorld);
            __builtin_prefetch(&(*next.toWorld)[3]);
        }
        PaintGuarded([&] { _seen[index].drawable->Draw(_painter); });
    }
    if (camera.Settings().isBackdrop)
        _list.EndBackdrop();
}

// Mostly the drawables are found in the same order as in the last frame, and sort the same, so that order is tried
// first. No two ranks are alike, as no two drawables are made at once, so there is only one sorted order, which a sort
// would give as well; where two are alike after all, they go as the sort of all that were found puts them.
void FrameComposer::SortSeen(std::vector<std::uint32_t>& order) {
    const auto isBefore = [](const Seen& earlier, const Seen& later) { return earlier.rank < later.rank; };
    if (order.size() == _found.size()) {
        _seen.clear();
        for (const std::uint32_t found : order)
            _seen.push_back(_found[found]);
        if (std::ranges::adjacent_find(_seen, std::not_fn(isBefore)) == _seen.end())
            return;
    }

    _seen.assign(_found.begin(), _found.end());
    std::ranges::sort(_seen, {}, &Seen::rank);
    order.clear();
    for (const Seen& seen : _seen)
        order.push_back(seen.found);
}

void FrameComposer::PaintOverlay() {
    Mat4 pixelsToClip = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    pixelsToClip[2].z = 0; // However far a widget lies along z, it shows.
    _list.BeginPass(pixelsToClip, Quat(1, 0, 0, 0), std::nullopt);

    _painter.SetTransform(Mat4(1));
    PaintGuarded([&] { Painter::OverlayRequested().Raise(_painter); });
}

} // namespace pindra::engine
