#pragma once

// A request's callback is called during the dispatch, so the sender has its value when that returns. When nobody
// answers, the sender keeps what it had.

#include <functional>
#include <string>

namespace pindra::gameplay {

struct RemoteConfigReceivedMessage {
    std::string abTestName;
    std::string abGroup;
};

struct RequestRemoteConfigForLevelsMessage {
    std::function<void(const std::string& levelSetName)> applyConfigValuesCallback;
};

struct RequestRemoteConfigForInterstitialDelayMessage {
    std::function<void(int seconds)> applyConfigValuesCallback;
};

} // namespace pindra::gameplay
