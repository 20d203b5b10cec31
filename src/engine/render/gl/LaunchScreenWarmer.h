#pragma once

#include <atomic>
#include <thread>

namespace pindra::engine {

// Opening a window takes longer than anything the game does before it, and the driver is loaded, and its compiler
// started, only then. Made before the window, this does both on a thread of its own, with a display that has no
// window, and draws once with the launch screen's shader (`WarmLaunchScreen`), which fills the driver's cache where it
// was empty. It holds on to them until released, as the driver lets go of its compiler with its last context, and does
// nothing where no such display can be made.
class LaunchScreenWarmer {
public:
    LaunchScreenWarmer();
    ~LaunchScreenWarmer();
    LaunchScreenWarmer(const LaunchScreenWarmer&) = delete;
    LaunchScreenWarmer& operator=(const LaunchScreenWarmer&) = delete;

    // Once the launch screen is drawn.
    void Release();

private:
    void Run();

    std::atomic<bool> _isReleased = false;
    std::thread _thread;
};

} // namespace pindra::engine
