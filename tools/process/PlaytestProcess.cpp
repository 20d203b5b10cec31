/*
 * Runs a program as a child and speaks with it in lines: `Ask` sends one command and reads until a
 * whole line has come back. One socket pair serves as both its standard input and output.
 * `_process` is the child until `Quit` or `Kill` has waited for it and zero afterwards, which
 * keeps the destructor from signalling a process that is gone.
 */
#include "process/PlaytestProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace pindra::tools {

PlaytestProcess::PlaytestProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    _socket = ends[0];

    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int error = posix_spawn(&_process, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // If this end stayed open here, the death of the child would never show as an end of input,
    // and `Ask` would wait for ever.
    close(ends[1]);
    if (error != 0) {
        close(_socket);
        throw std::system_error(error, std::generic_category(), arguments[0]);
    }
}

PlaytestProcess::~PlaytestProcess() {
    Kill();
    close(_socket);
}

Json PlaytestProcess::Ask(std::string_view command) {
    const std::string line = fmt::format("{}\n", command);
    // Without the flag, writing to a dead child would end this program with SIGPIPE. The failure
    // shows in the `read` below instead.
    send(_socket, line.data(), line.size(), MSG_NOSIGNAL);

    std::string answer;
    while (!answer.ends_with('\n')) {
        char block[4096];
        const ssize_t size = read(_socket, block, sizeof block);
        if (size <= 0)
            throw Ended();
        answer.append(block, size);
    }
    return ParseJson(answer, "the answer of playtest");
}

void PlaytestProcess::Quit() {
    shutdown(_socket, SHUT_WR);
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    // The raw status is shown: an exit code of 3 reads 0x300, a SIGKILL 0x9.
    if (status != 0)
        throw std::runtime_error(fmt::format("playtest did not quit normally (status {:#x})", status));
}

void PlaytestProcess::Kill() {
    if (_process != 0) {
        kill(_process, SIGKILL);
        waitpid(std::exchange(_process, 0), nullptr, 0);
    }
}

} // namespace pindra::tools
