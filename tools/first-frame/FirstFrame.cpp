// Loaded into a program with LD_PRELOAD, this notes when the program first shows a frame, how much memory it then
// holds, when it first shows a picture rather than one flat colour, and how long the longest of the frames that follow
// in the next seconds took, so that the game and the programs it is held against can be timed alike from outside,
// without a line for it in any of them.
// It writes "SECONDS PEAK_KIB" to the file that PINDRA_FIRST_FRAME names, the time by CLOCK_REALTIME, and, once
// PINDRA_EARLY_SECONDS (2 unless given) have passed since that frame, "LONGEST_MS FRAMES" to the same name with
// ".early" added: the longest time from one frame shown to the next, and how many were shown meanwhile. The first frame
// whose pixels are not all of one colour gives "SECONDS FLAT_FRAMES" in the name with ".picture" added: when it was
// shown, and how many frames of one colour came before it. Each file appears whole, so whoever waits for it never
// reads half a line. With PINDRA_FRAME_LOG naming a file, the time of every frame shown is added to it as a line. With
// PINDRA_FRAME_SHOTS naming a folder, it also saves the first frame, the first picture and the last early frame there
// as first.ppm, picture.ppm and early.ppm.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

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

double Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename... Values>
void WriteWhole(const std::string& path, const char* format, Values... values) {
    const std::string part = path + ".part";
    if (std::FILE* const file = std::fopen(part.c_str(), "w")) {
        std::fprintf(file, format, values...);
        if (std::fclose(file) == 0)
            std::rename(part.c_str(), path.c_str());
    }
}

// What the window is about to show.
void Shoot(SDL_Window* window, const char* name) {
    const char* const folder = std::getenv("PINDRA_FRAME_SHOTS");
    if (!folder)
        return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const std::string path = std::string(folder) + "/" + name + ".ppm";
    if (std::FILE* const file = std::fopen(path.c_str(), "wb")) {
        std::fprintf(file, "P6\n%d %d\n255\n", width, height);
        for (int row = height - 1; row >= 0; --row) {
            for (int column = 0; column < width; ++column)
                std::fwrite(&pixels[(static_cast<std::size_t>(row) * width + column) * 4], 1, 3, file);
        }
        std::fclose(file);
    }
}

// Whether the frame about to be shown is of one colour, as a window that shows nothing yet is. Rows across its whole
// height are enough: a picture that any player would call one differs within them.
bool IsFlat(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    constexpr int Rows = 16;
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 4);
    unsigned char first[4] = {};
    for (int index = 0; index < Rows; ++index) {
        glReadPixels(0, (height - 1) * index / (Rows - 1), width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        if (index == 0)
            std::memcpy(first, row.data(), 3);
        for (int column = 0; column < width; ++column) {
            if (std::memcmp(&row[static_cast<std::size_t>(column) * 4], first, 3) != 0)
                return false;
        }
    }
    return true;
}

void LogFrame(double now) {
    static const int log = [] {
        const char* const path = std::getenv("PINDRA_FRAME_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    if (log < 0)
        return;
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%.6f\n", now);
    if (write(log, line, static_cast<std::size_t>(length)) != length)
        return; // A line lost is a frame less in the log, not a reason to disturb the program.
}

double EarlySeconds() {
    const char* const early = std::getenv("PINDRA_EARLY_SECONDS");
    return early ? std::strtod(early, nullptr) : 2;
}

// Frames are shown from one thread, so plain statics serve.
struct Frames {
    double first = 0;
    double last = 0;
    double longest = 0;
    int count = 0;
    int flatCount = 0;
    bool isPictureSeen = false;
    bool isDone = false;

    // `isLast` once the early seconds are over, which is decided before the frame is shown, so that it can be saved.
    bool IsLast(double now) const { return count > 0 && !isDone && now - first >= EarlySeconds(); }

    void NotePicture(double now, bool isFlat) {
        if (isPictureSeen)
            return;
        if (isFlat) {
            ++flatCount;
            return;
        }
        isPictureSeen = true;
        if (const char* const path = std::getenv("PINDRA_FIRST_FRAME"))
            WriteWhole(std::string(path) + ".picture", "%.9f %d\n", now, flatCount);
    }

    void Note(double now, bool isLast) {
        const char* const path = std::getenv("PINDRA_FIRST_FRAME");
        if (!path || isDone)
            return;
        if (count++ == 0) {
            first = last = now;
            WriteWhole(path, "%.9f %ld\n", now, PeakKibibytes());
            return;
        }
        if (now - last > longest)
            longest = now - last;
        last = now;
        if (isLast) {
            WriteWhole(std::string(path) + ".early", "%.1f %d\n", longest * 1000, count - 1);
            isDone = true;
        }
    }
};

Frames frames;

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    const bool isWatched = std::getenv("PINDRA_FIRST_FRAME") != nullptr;
    const bool isLast = frames.IsLast(Now());
    const bool isFlat = isWatched && !frames.isPictureSeen && IsFlat(window);
    if (isWatched && (frames.count == 0 || isLast))
        Shoot(window, isLast ? "early" : "first");
    if (isWatched && !frames.isPictureSeen && !isFlat)
        Shoot(window, "picture");
    real(window);
    const double now = Now();
    frames.NotePicture(now, isFlat);
    frames.Note(now, isLast);
    LogFrame(now);
}
