/*
 * Copies each logged line into vectors held by reference, which must therefore outlive the run;
 * types from Error upward enter both.
 */
#include "support/LogCapture.h"

#include "engine/core/Log.h"

namespace pindra::tests {

void CaptureLog(std::vector<std::string>& lines, std::vector<std::string>& errors) {
    Log::SetConsoleEnabled(false);
    Log::LineWritten().Subscribe(Lifetime::Endless(), [&lines, &errors](LogType type, std::string_view text) {
        lines.emplace_back(text);
        if (type >= LogType::Error)
            errors.emplace_back(text);
    });
}

} // namespace pindra::tests
