/*
 * Draws a run's frames into an offscreen window and reads the pixels back. The window and the
 * renderer are made by the first call that needs them.
 */
#include "engine/host/HeadlessHost.h"

namespace pindra::engine {

HeadlessHost::HeadlessHost(const RunOptions& options, glm::ivec2 size) : Host(options) {
    SetPictureSize(size);
}

int HeadlessHost::Draw() {
    Graphics().DrawFrame(Column());
    Graphics().Finish();
    return Graphics().DrawCalls();
}

void HeadlessHost::DrawFloor() {
    Graphics().DrawFloor(Column());
    Graphics().Finish();
}

Snapshot HeadlessHost::Shoot() {
    Draw();
    return Graphics().ReadPixels({0, 0, PictureSize().x, PictureSize().y});
}

Snapshot HeadlessHost::ShootAgainWhole() {
    Graphics().DrawLastFrameWhole(Column());
    return Graphics().ReadPixels({0, 0, PictureSize().x, PictureSize().y});
}

Renderer& HeadlessHost::Graphics() {
    // The window comes first, as creating it makes current the context that the renderer draws
    // with.
    if (!_window)
        _window.emplace(GlWindow::Kind::Offscreen, "", PictureSize());
    return _renderer ? *_renderer : _renderer.emplace();
}

} // namespace pindra::engine
