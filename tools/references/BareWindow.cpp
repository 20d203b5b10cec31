// The least a game can do before its first frame: open a window with an OpenGL ES 3 context as the game does, clear
// it, show it and quit. The benchmark compares the game's start with this one's.
#include "references/ReferenceWindow.h"

int main(int, char**) {
    using namespace pindra::references;
    const Window window = OpenWindow("bare-window", "Bare window");
    if (!window)
        return 1;
    glClearColor(0.14f, 0.16f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window.window);
    Close(window);
    return 0;
}
