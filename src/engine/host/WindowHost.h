#pragma once

#include "engine/core/Event.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Host.h"
#include "engine/render/gl/LaunchPicture.h"
#include "engine/render/gl/LaunchScreenWarmer.h"

#include <chrono>
#include <optional>

union SDL_Event;

namespace pindra::engine {

// Runs the game in a desktop window, in real time. The mouse stands for the finger.
class WindowHost final : public Host {
public:
    // In points: a third of the canvas at its narrowest filled shape, where text and buttons can still be read and hit.
    static constexpr glm::ivec2 MinimumSize{360, 640};

    // Without a size, the window has the default one, or less on a small display, but never less than the minimum.
    // It shows the launch screen's colour at once, then the launch screen until the game's first picture is ready.
    // Throws `StartupError`.
    WindowHost(const RunOptions& options, const char* title, std::optional<glm::ivec2> size,
               const LaunchScreen& launch);

    // Until the window is closed or the game quits.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void WaitForNextFrame();
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void Draw();
    Clock::time_point NextFrameDue() const;
    Vec2 MouseToScreen(int x, int y) const;

    LaunchScreenWarmer _launchWarmer; // Before the window, which it waits on the least.
    GlWindow _window;
    std::optional<Renderer> _renderer; // Made once the window shows, as it takes a while.
    Subscription _links;
    Subscription _rumble;
    Clock::time_point _frameDue;
    Clock::time_point _lastDrawn;
    bool _isDrawingDue = false;
    bool _isPictureShown = false;
    std::optional<int> _swapInterval;
};

} // namespace pindra::engine
