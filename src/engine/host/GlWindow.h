#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>

struct SDL_Window;

namespace pindra::engine {

// SDL's video system, and one window with a current OpenGL ES 3 context.
class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    // Throws `StartupError` without a display or without OpenGL ES 3.
    GlWindow(Kind kind, const char* title, glm::ivec2 size);

    SDL_Window* Handle() const { return _window.get(); }

    // On a high-density display the first is larger than the second, in which the mouse moves.
    glm::ivec2 SizeInPixels() const;
    glm::ivec2 SizeInPoints() const;

    // Fills the whole window with one colour and shows it. A clear needs no shader, so it costs next to nothing even
    // before the driver has compiled any.
    void ShowColor(Color color);
    // Swaps in what was drawn since the last frame shown.
    void Show();

    // Makes a window that is too tall for its display smaller, keeping its shape.
    void FitDisplay();

    // Neither the player nor `FitDisplay` makes it smaller than that, in points; a smaller window grows at once.
    void SetMinimumSize(glm::ivec2 size);

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace pindra::engine
