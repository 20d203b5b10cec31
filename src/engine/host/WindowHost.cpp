#include "engine/host/WindowHost.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/host/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/gl/LaunchPicture.h"

#include <SDL.h>

#include <thread>

namespace pindra::engine {
namespace {

// Unfocused, the game goes on more slowly, and the picture, whose drawing costs the most, is shown anew more slowly
// still, unless the window needs it.
constexpr int BackgroundFrameRate = 5;
constexpr Seconds BackgroundDrawInterval = 1s;
constexpr int DefaultFrameRate = 60;

constexpr std::pair<SDL_Keycode, Key> KeyCodes[] = {
    {SDLK_a, Key::A},           {SDLK_d, Key::D},
    {SDLK_e, Key::E},           {SDLK_h, Key::H},
    {SDLK_q, Key::Q},           {SDLK_r, Key::R},
    {SDLK_s, Key::S},           {SDLK_w, Key::W},
    {SDLK_0, Key::Digit0},      {SDLK_1, Key::Digit1},
    {SDLK_2, Key::Digit2},      {SDLK_3, Key::Digit3},
    {SDLK_F9, Key::F9},         {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},   {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
};

std::optional<Key> KeyOf(SDL_Keycode code) {
    for (const auto& [keyCode, key] : KeyCodes) {
        if (keyCode == code)
            return key;
    }
    return std::nullopt;
}

void OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Rumble(float strength, Seconds duration) {
    const auto speed = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (auto* const controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)))
            SDL_GameControllerRumble(controller, speed, speed, static_cast<Uint32>(duration / 1ms));
    }
}

} // namespace

WindowHost::WindowHost(const RunOptions& options, const char* title, std::optional<glm::ivec2> size,
                       const LaunchScreen& launch)
    : Host(options),
      _window(GlWindow::Kind::OnDisplay, title, size.value_or(DefaultSize)),
      _links(Platform::LinkRequested().Subscribe(OpenLink)) {
    _window.SetMinimumSize(MinimumSize);
    if (!size)
        _window.FitDisplay();
    SetPictureSize(_window.SizeInPixels());

    // As a phone shows its launch screen: the player sees the window at once, then the launch screen, which needs
    // one small shader, and the rest of the start follows.
    _window.ShowColor(launch.Middle());
    DrawLaunchScreen(launch, _window.SizeInPixels());
    _window.Show();
    _launchWarmer.Release();
    _renderer.emplace();

    // The game plays as well without controllers.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        _rumble = Platform::RumbleRequested().Subscribe(Rumble);
}

void WindowHost::Run() {
    Clock::time_point lastFrame = _frameDue = Clock::now();
    while (!Application::IsQuitRequested()) {
        const Clock::time_point now = Clock::now();
        SetPictureSize(_window.SizeInPixels());
        RunFrame(now - std::exchange(lastFrame, now));
        if (Application::IsFocused() || _isDrawingDue || now - _lastDrawn >= BackgroundDrawInterval) {
            Draw();
            _lastDrawn = now;
            _isDrawingDue = false;
        }
        WaitForNextFrame();
    }
}

void WindowHost::Draw() {
    if (SDL_GetWindowFlags(_window.Handle()) & SDL_WINDOW_MINIMIZED)
        return;
    if (const int wanted = Application::Settings().verticalSyncCount; std::exchange(_swapInterval, wanted) != wanted)
        SDL_GL_SetSwapInterval(wanted);
    // After an install, the first picture has the driver compile its shaders from scratch, 25 to 60 ms each. The
    // launch screen stays until they are ready, while the game goes on running frames. They are compiled on other
    // threads, and the picture follows as soon as they are ready rather than at the next frame. The launch screen is
    // not drawn again meanwhile, as the renderer's state is not its own: a window uncovered in those moments shows
    // what the system left there until the picture.
    if (!_isPictureShown) {
        _isPictureShown = _renderer->TryDrawFrame(Column()) ||
                          (_renderer->AwaitShaders(NextFrameDue()) && _renderer->TryDrawFrame(Column()));
        if (!_isPictureShown)
            return;
    } else if (_isDrawingDue) {
        _renderer->DrawFrameWithoutWaiting(Column()); // What the window showed may be lost.
    } else if (!_renderer->DrawFrameIfChanged(Column())) {
        return; // The window goes on showing the same picture, which costs nothing to draw or send.
    }
    SDL_GL_SwapWindow(_window.Handle());
}

// Counting from the last deadline keeps the rate exact. A frame a little late, as one now and then is while the
// rasteriser shares its cores, is made up for by starting the next at once; one later than a frame is not.
WindowHost::Clock::time_point WindowHost::NextFrameDue() const {
    const int wanted = Application::Settings().targetFrameRate;
    const int rate = !Application::IsFocused() ? BackgroundFrameRate : wanted > 0 ? wanted : DefaultFrameRate;
    const Clock::duration period = Clock::duration(1s) / rate;
    return std::max(_frameDue + period, Clock::now() - period);
}

void WindowHost::WaitForNextFrame() {
    _frameDue = NextFrameDue();

    SDL_Event event;
    while (!Application::IsFocused() && Clock::now() < _frameDue) {
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max((_frameDue - Clock::now()) / 1ms, {1}))))
            Handle(event);
        if (Application::IsFocused())
            _frameDue = Clock::now();
    }
    std::this_thread::sleep_until(_frameDue);
    while (SDL_PollEvent(&event))
        Handle(event);
}

void WindowHost::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window.event);
        break;
    case SDL_MOUSEBUTTONDOWN:
        SetFocused(true); // Without a window manager, nothing else would give the focus back.
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PushPointerDown(MouseToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PushPointerUp(MouseToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        Input::PushPointerMove(MouseToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        Input::PushWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym))
            Input::PushKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        Input::PushText(event.text.text);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        SDL_GameControllerOpen(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        break;
    default:
        break;
    }
}

void WindowHost::HandleWindow(int change) {
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED)
        _isDrawingDue = true;
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED)
        SetFocused(true);
    else if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED)
        SetFocused(false);
}

Vec2 WindowHost::MouseToScreen(int x, int y) const {
    return ToScreen(Vec2(x, y) * Vec2(PictureSize()) / Vec2(glm::max(_window.SizeInPoints(), 1)));
}

} // namespace pindra::engine
