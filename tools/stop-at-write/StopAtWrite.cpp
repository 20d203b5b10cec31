// Loaded into a program with LD_PRELOAD, this kills the program just before its N-th write into one folder, as a power
// cut would find it, so that every moment between two writes can be tried from outside.
// PINDRA_STOP_FOLDER names the folder (an absolute path ending in '/'), PINDRA_STOP_AT_WRITE the number N, counted
// from 1; without it nothing is killed. Each write of a file below the folder counts, and so does a rename into it.
// PINDRA_WRITE_COUNT names a file outside the folder that always holds the count so far.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Settings {
    const char* folder = std::getenv("PINDRA_STOP_FOLDER");
    long stopAt = std::getenv("PINDRA_STOP_AT_WRITE") ? std::atol(std::getenv("PINDRA_STOP_AT_WRITE")) : 0;
    int countFile = std::getenv("PINDRA_WRITE_COUNT")
                        ? static_cast<int>(syscall(SYS_openat, AT_FDCWD, std::getenv("PINDRA_WRITE_COUNT"),
                                                   O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644))
                        : -1;
};

// Made at the first write, when the environment is surely there.
Settings& Get() {
    static Settings settings;
    return settings;
}

long writes = 0;

bool IsInFolder(const char* path) {
    const char* const folder = Get().folder;
    return folder && path && std::strncmp(path, folder, std::strlen(folder)) == 0;
}

bool IsFileInFolder(int file) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", file);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return IsInFolder(path);
}

// Raw system calls, so that what this notes is never counted itself.
void Count() {
    ++writes;
    if (Get().countFile >= 0) {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%ld\n", writes);
        syscall(SYS_pwrite64, Get().countFile, text, static_cast<std::size_t>(length), 0);
    }
    if (Get().stopAt > 0 && writes >= Get().stopAt)
        syscall(SYS_kill, getpid(), SIGKILL);
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int file, const void* buffer, size_t length) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (IsFileInFolder(file))
        Count();
    return next(file, buffer, length);
}

ssize_t pwrite(int file, const void* buffer, size_t length, off_t offset) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (IsFileInFolder(file))
        Count();
    return next(file, buffer, length, offset);
}

ssize_t pwrite64(int file, const void* buffer, size_t length, off64_t offset) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (IsFileInFolder(file))
        Count();
    return next(file, buffer, length, offset);
}

ssize_t writev(int file, const iovec* parts, int count) {
    static const auto next = Next<ssize_t (*)(int, const iovec*, int)>("writev");
    if (IsFileInFolder(file))
        Count();
    return next(file, parts, count);
}

int rename(const char* from, const char* to) noexcept {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    if (IsInFolder(to))
        Count();
    return next(from, to);
}
}
