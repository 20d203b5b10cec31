#pragma once

#include "engine/assets/JsonField.h"

#include <sys/types.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace pindra::tools {

// The playtest program as a child process, spoken to over its standard input and output.
class PlaytestProcess {
public:
    // `arguments` begin with the program. Its log is added to `logFile`.
    PlaytestProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile);
    PlaytestProcess(const PlaytestProcess&) = delete;
    PlaytestProcess& operator=(const PlaytestProcess&) = delete;

    // Kills it, unless it has quit.
    ~PlaytestProcess();

    struct Ended : std::runtime_error {
        Ended() : std::runtime_error("playtest ended without an answer") {}
    };

    // Throws `Ended` when it ends without answering.
    Json Ask(std::string_view command);

    // Ends its input, and throws unless it then exits normally.
    void Quit();

    // At once, as a power cut or the system would; a later `Ask` throws.
    void Kill();

    pid_t Id() const { return _process; }

private:
    pid_t _process = 0;
    int _socket = -1;
};

} // namespace pindra::tools
