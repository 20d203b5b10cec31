#pragma once

// How the programs that the game's start is held against open their window: as the game does, with an OpenGL ES 3
// context, at the size the benchmark gives the game. They stand alone, so that nothing of the game's own weighs on
// them.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <initializer_list>

namespace pindra::references {

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    explicit operator bool() const { return context != nullptr; }
};

// Prints why to standard error, after the program's name, where it cannot.
inline Window OpenWindow(const char* program, const char* title) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    Window opened;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        opened.window =
            SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_OPENGL);
        opened.context = opened.window ? SDL_GL_CreateContext(opened.window) : nullptr;
    }
    if (!opened)
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
    return opened;
}

inline void Close(const Window& window) {
    SDL_GL_DeleteContext(window.context);
    SDL_DestroyWindow(window.window);
    SDL_Quit();
}

} // namespace pindra::references
