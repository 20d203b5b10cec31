#pragma once

// The only part of drawing that needs a graphics context. A host makes one once an OpenGL ES 3 context with a depth
// buffer (and no multisampling) is current, and destroys it before the context. It draws into the framebuffer that
// is bound, and may serve one run after another.

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace pindra::engine {

// In pixels from the bottom left of the framebuffer.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

// RGBA bytes, row by row from the top.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // From the top left.
    Color At(int x, int y) const;

    // Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

class Renderer {
public:
    // Throws `StartupError` when the atlas or the basic shaders are unusable.
    Renderer();
    ~Renderer();

    // The cameras, then the overlay, into `column`, which has the size of the `Screen`. The rest of the framebuffer
    // gets a calm colour.
    void DrawFrame(const Viewport& column);
    // Like `DrawFrame`, unless the frame would look the same as the one it drew last, in the same column, with nothing
    // drawn since: then it leaves the framebuffer as it is and gives false, and a window need not show it again.
    bool DrawFrameIfChanged(const Viewport& column);
    // The frame that was drawn last once more, all of it in place, none from the pictures of its backdrop, which it
    // leaves for the next frame as they were: what a frame draws over them should look the same.
    void DrawLastFrameWhole(const Viewport& column);

    // Like `DrawFrame` when that would have the driver compile no shader that no frame before needed. Else it has
    // them compiled on another thread (where it cannot, the first of them here), leaves the framebuffer of no use to
    // show, and gives false. Called once a frame until it is true, it keeps the frames from waiting on compilations
    // of 25 to 60 ms each in software.
    bool TryDrawFrame(const Viewport& column);

    // Those of the last frame.
    int DrawCalls() const;

    // One textured quad over the whole column: the yardstick for the cost of a frame.
    void DrawFloor(const Viewport& column);

    // Returns once all that was asked for has been drawn.
    void Finish();

    Snapshot ReadPixels(const Viewport& area);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace pindra::engine
