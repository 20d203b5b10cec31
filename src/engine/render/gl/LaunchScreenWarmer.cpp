/*
 * Draws the launch screen's shader once on a thread of its own, in an EGL context that needs no
 * window. The constructor starts the thread, which draws, then holds its context until `Release`
 * and takes it down. Where EGL refuses a step, the thread cleans up and ends without drawing.
 */
#include "engine/render/gl/LaunchScreenWarmer.h"

#include "engine/render/gl/LaunchPicture.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

namespace pindra::engine {

// The thread may read `_isReleased` at once, so that member has to be initialised before
// `_thread`.
LaunchScreenWarmer::LaunchScreenWarmer() : _thread([this] { Run(); }) {}

LaunchScreenWarmer::~LaunchScreenWarmer() {
    // Without this the join would wait forever on a thread that waits for its release.
    Release();
    _thread.join();
}

void LaunchScreenWarmer::Release() {
    // Set before notifying, as the waiting thread checks the value again on waking. A release that
    // comes before the wait isn't lost: `wait(false)` then returns at once.
    _isReleased = true;
    _isReleased.notify_one();
}

void LaunchScreenWarmer::Run() {
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return;
    // As the window's, whose formats the driver compiles for.
    constexpr std::array<EGLint, 15> Wanted{EGL_SURFACE_TYPE,
                                            EGL_PBUFFER_BIT,
                                            EGL_RENDERABLE_TYPE,
                                            EGL_OPENGL_ES3_BIT,
                                            EGL_RED_SIZE,
                                            8,
                                            EGL_GREEN_SIZE,
                                            8,
                                            EGL_BLUE_SIZE,
                                            8,
                                            EGL_DEPTH_SIZE,
                                            24,
                                            EGL_ALPHA_SIZE,
                                            0,
                                            EGL_NONE};
    constexpr std::array<EGLint, 3> Version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    constexpr std::array<EGLint, 5> Size{EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    // Each step needs the one before, and the first failure skips the rest, leaving later handles
    // at their empty values for the checks below. `eglChooseConfig` also succeeds with no match,
    // hence the count.
    if (eglBindAPI(EGL_OPENGL_ES_API) && eglChooseConfig(display, Wanted.data(), &config, 1, &count) && count == 1 &&
        (context = eglCreateContext(display, config, EGL_NO_CONTEXT, Version.data())) != EGL_NO_CONTEXT &&
        (surface = eglCreatePbufferSurface(display, config, Size.data())) != EGL_NO_SURFACE &&
        eglMakeCurrent(display, surface, surface, context)) {
        WarmLaunchScreen();
        _isReleased.wait(false);
        // EGL puts off destroying a context or surface while it is current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (surface != EGL_NO_SURFACE)
        eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT)
        eglDestroyContext(display, context);
    eglTerminate(display);
    eglReleaseThread();
}

} // namespace pindra::engine
