// Loaded into a program with LD_PRELOAD, this notes when the program first shows a frame, and how much memory it then
// holds, so that the game and a bare window can be timed alike from outside, without a line for it in either.
// It writes "SECONDS PEAK_KIB" to the file that PINDRA_FIRST_FRAME names, the time by CLOCK_REALTIME. The file
// appears whole, so whoever waits for it never reads half a line.
#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

long PeakKibibytes() {
    long peak = 0;
    if (std::FILE* const status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                peak = std::strtol(line + 6, nullptr, 10);
        }
        std::fclose(status);
    }
    return peak;
}

void Note() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* const path = std::getenv("PINDRA_FIRST_FRAME");
    if (!path)
        return;
    const std::string part = std::string(path) + ".part";
    if (std::FILE* const file = std::fopen(part.c_str(), "w")) {
        std::fprintf(file, "%ld.%09ld %ld\n", static_cast<long>(now.tv_sec), now.tv_nsec, PeakKibibytes());
        if (std::fclose(file) == 0)
            std::rename(part.c_str(), path);
    }
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static std::atomic<bool> isShown{false};
    real(window);
    if (!isShown.exchange(true))
        Note();
}
