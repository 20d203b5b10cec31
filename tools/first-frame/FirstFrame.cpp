// Loaded into a program with LD_PRELOAD, this notes when the program first shows a frame, how much memory it then
// holds, when it first shows a picture rather than one flat colour, and how long the longest of the frames that follow
// in the next seconds took, so that the game and the programs it is held against can be timed alike from outside,
// without a line for it in any of them.
// It writes "SECONDS PEAK_KIB" to the file that PINDRA_FIRST_FRAME names, the time by CLOCK_REALTIME, and, once
// PINDRA_EARLY_SECONDS (2 unless given) have passed since that frame, "LONGEST_MS FRAMES" to the same name with
// ".early" added: the longest time from one frame to the next, and how many frames ran meanwhile. A frame ends where
// the program has taken all the events that wait, whether it showed a picture or, as one that looks the same as the
// last is not shown, none. The first frame shown whose pixels are not all of one colour gives "SECONDS FLAT_FRAMES" in
// the name with ".picture" added: when it was shown, and how many frames of one colour came before it; the first
// frame shown after it that shows something else, as a launch screen gives way to the program's own, gives "SECONDS"
// in the name with ".next" added. Each file appears whole, so whoever waits for it never reads half a line. With
// PINDRA_FRAME_SHOTS naming a folder, it also saves the first frame shown, the first picture, the next and the last
// one shown in the early seconds there as first.ppm, picture.ppm, next.ppm and early.ppm. With PINDRA_FRAME_LOG naming
// a file, the time at which each frame ends is added to it as a line. With PINDRA_FRAME_COUNT naming a file, it writes
// "SECONDS SHOWN RAN" there about once a second: the time, and how many frames were shown and run since the first was
// shown, so that two readings give the frames a second.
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

// What the window is about to show, as "P6" bytes, rows from the top.
std::vector<unsigned char> Shot(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const std::string header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    std::vector<unsigned char> image(header.begin(), header.end());
    for (int row = height - 1; row >= 0; --row) {
        for (int column = 0; column < width; ++column) {
            const unsigned char* const pixel = &pixels[(static_cast<std::size_t>(row) * width + column) * 4];
            image.insert(image.end(), pixel, pixel + 3);
        }
    }
    return image;
}

void Save(const std::vector<unsigned char>& image, const char* name) {
    const char* const folder = std::getenv("PINDRA_FRAME_SHOTS");
    if (!folder || image.empty())
        return;
    const std::string path = std::string(folder) + "/" + name + ".ppm";
    if (std::FILE* const file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(image.data(), 1, image.size(), file);
        std::fclose(file);
    }
}

// Rows across the frame about to be shown, from its whole height: a picture that any player would call another, or
// one of one colour, differs within them.
std::vector<unsigned char> SampledRows(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    constexpr int Rows = 16;
    std::vector<unsigned char> rows(static_cast<std::size_t>(width) * 4 * Rows);
    for (int index = 0; index < Rows; ++index) {
        glReadPixels(0, (height - 1) * index / (Rows - 1), width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &rows[static_cast<std::size_t>(index) * width * 4]);
    }
    return rows;
}

// Whether those rows are of one colour, as a window that shows nothing yet is.
bool IsFlat(const std::vector<unsigned char>& rows) {
    for (std::size_t pixel = 0; pixel < rows.size(); pixel += 4) {
        if (std::memcmp(&rows[pixel], rows.data(), 3) != 0)
            return false;
    }
    return true;
}

// Whether they show another picture than those: alpha, which no window shows, aside.
bool Differ(const std::vector<unsigned char>& rows, const std::vector<unsigned char>& others) {
    if (rows.size() != others.size())
        return true;
    for (std::size_t pixel = 0; pixel < rows.size(); pixel += 4) {
        if (std::memcmp(&rows[pixel], &others[pixel], 3) != 0)
            return true;
    }
    return false;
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

// Frames are run and shown from one thread, so plain statics serve.
struct Frames {
    double first = 0;
    double lastEnded = 0;
    double longest = 0;
    int ran = 0; // Since the first shown.
    int shown = 0;
    int flatCount = 0;
    bool isPictureSeen = false;
    bool isNextSeen = false;
    std::vector<unsigned char> pictureRows;
    bool isDone = false;
    double counted = 0;
    std::vector<unsigned char> lastShot;

    // Before the frame is shown, while it can still be read.
    void Shoot(SDL_Window* window) {
        if (std::getenv("PINDRA_FIRST_FRAME") && std::getenv("PINDRA_FRAME_SHOTS") && !isDone)
            lastShot = Shot(window);
    }

    // Before the frame is shown, while it can still be read: whether it is the first picture, or the first after it
    // that shows something else.
    enum class Kind { Other, FirstPicture, NextPicture };
    Kind KindOf(SDL_Window* window) {
        if (isNextSeen || !std::getenv("PINDRA_FIRST_FRAME"))
            return Kind::Other;
        std::vector<unsigned char> rows = SampledRows(window);
        if (isPictureSeen) {
            if (!Differ(rows, pictureRows))
                return Kind::Other;
            isNextSeen = true;
            pictureRows = {};
            if (std::getenv("PINDRA_FRAME_SHOTS"))
                Save(Shot(window), "next");
            return Kind::NextPicture;
        }
        if (IsFlat(rows)) {
            ++flatCount;
            return Kind::Other;
        }
        isPictureSeen = true;
        pictureRows = std::move(rows);
        if (std::getenv("PINDRA_FRAME_SHOTS"))
            Save(Shot(window), "picture");
        return Kind::FirstPicture;
    }

    void NotePicture(Kind kind, double now) const {
        const std::string path = std::getenv("PINDRA_FIRST_FRAME");
        if (kind == Kind::FirstPicture)
            WriteWhole(path + ".picture", "%.9f %d\n", now, flatCount);
        else if (kind == Kind::NextPicture)
            WriteWhole(path + ".next", "%.9f\n", now);
    }

    void NoteShown(double now) {
        const char* const path = std::getenv("PINDRA_FIRST_FRAME");
        if (path && shown == 0) {
            first = lastEnded = now;
            WriteWhole(path, "%.9f %ld\n", now, PeakKibibytes());
            Save(lastShot, "first");
        }
        ++shown;
    }

    void NoteEnded(double now) {
        if (shown == 0)
            return;
        ++ran;
        LogFrame(now);
        if (const char* const count = std::getenv("PINDRA_FRAME_COUNT"); count && now - counted >= 1) {
            counted = now;
            WriteWhole(count, "%.6f %d %d\n", now, shown, ran);
        }
        const char* const path = std::getenv("PINDRA_FIRST_FRAME");
        if (!path || isDone)
            return;
        if (now - lastEnded > longest)
            longest = now - lastEnded;
        lastEnded = now;
        if (now - first >= EarlySeconds()) {
            Save(lastShot, "early");
            WriteWhole(std::string(path) + ".early", "%.1f %d\n", longest * 1000, ran - 1);
            isDone = true;
            lastShot = {};
        }
    }
};

Frames frames;

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    frames.Shoot(window);
    const Frames::Kind kind = frames.KindOf(window);
    real(window);
    const double now = Now();
    frames.NotePicture(kind, now);
    frames.NoteShown(now);
}

// Having taken the last event that waits, the program is done with a frame.
extern "C" int SDL_PollEvent(SDL_Event* event) {
    using Poll = int (*)(SDL_Event*);
    static const auto real = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    const int result = real(event);
    if (result == 0)
        frames.NoteEnded(Now());
    return result;
}
