#pragma once

#include "engine/host/GlWindow.h"
#include "engine/host/Host.h"

#include <optional>

namespace pindra::engine {

// Runs the game without a window, on a virtual clock, as fast as it can. It needs no graphics until it is asked to
// draw.
class HeadlessHost final : public Host {
public:
    static constexpr Seconds FrameDuration{1.0 / 60};

    HeadlessHost(const RunOptions& options, glm::ivec2 size);

    void RunFrame() { Host::RunFrame(FrameDuration); }

    // Both return when the pixels are done. `Draw` gives the number of draw calls.
    int Draw();
    void DrawFloor();

    // The whole picture, freshly drawn.
    Snapshot Shoot();
    // The last picture drawn, drawn again with none of it from the renderer's pictures of backdrops: what it should
    // have shown.
    Snapshot ShootAgainWhole();
    // Those of the last drawing.
    int DrawCalls() { return Graphics().DrawCalls(); }

    // For tests that draw as a window would.
    Renderer& Graphics();

private:
    std::optional<GlWindow> _window;
    std::optional<Renderer> _renderer;
};

} // namespace pindra::engine
