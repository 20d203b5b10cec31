#pragma once

// The only part of drawing that needs a graphics context. A host makes one once an OpenGL ES 3 context with a depth
// buffer (and no multisampling) is current, and destroys it before the context. It draws into the framebuffer that
// is bound, and may serve one run after another.

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace pindra::engine {

class Camera;
class SceneObject;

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
    // Like `DrawFrameWithoutWaiting`, unless the frame would look the same as the one it drew last, in the same column,
    // with nothing drawn since: then it leaves the framebuffer as it is and gives false, and a window need not show it
    // again.
    bool DrawFrameIfChanged(const Viewport& column);
    // The frame that was drawn last once more, all of it in place, none from the pictures of its backdrop, which it
    // leaves for the next frame as they were: what a frame draws over them should look the same.
    void DrawLastFrameWhole(const Viewport& column);

    // Like `DrawFrame` when that would have the driver compile no shader that no frame before needed. Else it has
    // them compiled on another thread (where it cannot, the first of them here), leaves the framebuffer of no use to
    // show, and gives false. Called once a frame until it is true, it keeps the frames from waiting on compilations
    // of 25 to 60 ms each in software.
    bool TryDrawFrame(const Viewport& column);
    // Like `DrawFrame`, but while a `Cover` lives, what needs a shader that no frame before needed is left out while
    // another thread compiles it, where one can: for frames that must keep their pace, such as those of a window.
    void DrawFrameWithoutWaiting(const Viewport& column);
    // Whether such threads are at work, in the whole process.
    static bool IsWarming();

    // Has the shaders that the drawables under `root` need, shown or not, as the camera would see them, compiled on
    // another thread from the next call of `DrawFrameWithoutWaiting` or `DrawFrameIfChanged`, even one that draws
    // nothing, and then loaded here, one a call: for what is built ahead and shown at a tap, whose first frame would
    // otherwise wait for the driver. A frame that is not covered and needs one of them before it is ready waits for it
    // rather than leave it out.
    static void Expect(const SceneObject& root, const Camera& camera);

    // Says that the frames are covered, as by a loading screen, while it lives: what is left out of them does not show.
    class Cover {
    public:
        Cover();
        Cover(const Cover&) = delete;
        Cover& operator=(const Cover&) = delete;
        ~Cover();
    };

    // Once `TryDrawFrame` has given false, waits until the other threads have compiled what it needs, or until the
    // time, and gives whether they have: then the next `TryDrawFrame` has no more reason to wait for them.
    bool AwaitShaders(std::chrono::steady_clock::time_point until) const;

    // Those of the last frame.
    int DrawCalls() const;

    // One textured quad over the whole column: the yardstick for the cost of a frame.
    void DrawFloor(const Viewport& column);

    // Returns once all that was asked for has been drawn.
    void Finish();

    // Of whatever context is current.
    static Snapshot ReadPixels(const Viewport& area);

    // For tests of the frames where the driver refuses the context of the thread that compiles shaders for
    // `TryDrawFrame`: as it is made, or once that thread tries to use it. Holds until the run ends.
    enum class WarmerRefusal { None, AtStart, OnItsThread };
    static void RefuseWarmer(WarmerRefusal refusal);
    // How many contexts of such threads exist, in the whole process: none once they are done.
    static int WarmerContextCount();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace pindra::engine
