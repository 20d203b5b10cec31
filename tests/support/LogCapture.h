#pragma once

#include <string>
#include <vector>

namespace pindra::tests {

// Quiets the console for the run that is starting and collects what it logs: every line into `lines`, and the errors
// and exceptions into `errors` as well. A run drops its subscriptions as it ends, so each run needs a call of its own.
void CaptureLog(std::vector<std::string>& lines, std::vector<std::string>& errors);

} // namespace pindra::tests
