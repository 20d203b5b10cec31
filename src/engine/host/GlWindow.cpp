/*
 * Starts SDL's video system, opens one window with an OpenGL ES 3 context, and then shows,
 * measures and resizes it. The members are built in the order video, window, context and destroyed
 * in reverse, so SDL shuts down last. Driver hints must be set before `SDL_Init`, and context
 * attributes before the window is created.
 */
#include "engine/host/GlWindow.h"

#include "engine/core/StartupError.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

// The graphics driver keeps a few blocks in its globals, which look like leaks once it is unloaded. So under the
// sanitizers it stays loaded, and real leaks still show.
#ifdef PINDRA_SANITIZED
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace pindra::engine {
namespace {

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* DisplayDrivers() {
    const bool hasX = SDL_getenv("DISPLAY") != nullptr;
    if (SDL_getenv("WAYLAND_DISPLAY") != nullptr)
        return hasX ? "wayland,x11" : "wayland";
    return "x11";
}

} // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // This priority beats the environment variable, to which an ordinary hint would yield.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL turns an interrupt into a quit event, which ends nothing unless someone
        // polls for events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers()); // The environment variable still overrides it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // By default SDL asks the window manager to stop compositing for its window; 0 leaves
        // compositing on.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // Copies the message before `SDL_Quit` can clear it. The quit is done here because no
        // destructor runs for an object whose constructor throws.
        const auto reason = fmt::format("there is no display to open a window on ({})", SDL_GetError());
        SDL_Quit();
        throw StartupError(reason);
    }
}

GlWindow::Video::~Video() {
    SDL_Quit();
}

GlWindow::GlWindow(Kind kind, const char* title, glm::ivec2 size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = kind == Kind::OnDisplay ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | flags));
    // Without a window the context stays empty too, so the one check below covers both failures.
    if (_window)
        _context.reset(SDL_GL_CreateContext(Handle()));
    if (!_context)
        throw StartupError(fmt::format("the game needs OpenGL ES 3, which is not available ({})", SDL_GetError()));
}

glm::ivec2 GlWindow::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    return size;
}

void GlWindow::ShowColor(Color color) {
    // `glClear` keeps to the scissor rectangle, so one left on by earlier drawing would confine
    // the colour to a part of the window.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Show();
}

void GlWindow::Show() {
    SDL_GL_SwapWindow(Handle());
}

void GlWindow::FitDisplay() {
    constexpr int TitleBarHeight = 40;
    const glm::ivec2 size = SizeInPoints();
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(Handle()), &usable) != 0 || size.y <= usable.h)
        return;

    // The width follows in proportion: with 800 usable points, a window of 540 by 960 becomes 760
    // high and 540 * 760 / 960 = 427 wide.
    const int height = usable.h - TitleBarHeight;
    SDL_SetWindowSize(Handle(), size.x * height / size.y, height);
    // Starting 40 points down, the 760 end exactly at the lower usable edge.
    SDL_SetWindowPosition(Handle(), SDL_WINDOWPOS_CENTERED, usable.y + TitleBarHeight);
}

void GlWindow::SetMinimumSize(glm::ivec2 size) {
    SDL_SetWindowMinimumSize(Handle(), size.x, size.y);
}

} // namespace pindra::engine
