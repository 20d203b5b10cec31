#pragma once

// The SDK's own debug tools: a widget that opens a panel with ad tests, versions, the log and the settings. All of it
// hangs on `VosselDebug::IsDebug`; without that nothing is bound and nothing is shown.

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "framework/Basics.h"
#include "sdk/container/ServiceInstaller.h"

#include <string>

namespace pindra::sdk {

// Keeps the end of the console log for the panel, from its construction until the SDK's object is destroyed.
class VosselDebug final : public Trackable {
public:
    static constexpr std::size_t MaxLogLength = 5000; // In characters.

    static inline RunLocal<Event<>> OnLogMessage;

    VosselDebug();

    static bool IsDebug();

    // The newest message first.
    static const std::string& LogText();
    static void CleanLog();

private:
    void OnSdkCreated();

    Subscription _logMessages;
    Subscription _sdkCreation;
};

class DebugInstaller final : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

private:
    void Install() override;
};

namespace DebugConfiguration {

void Configure();

} // namespace DebugConfiguration

} // namespace pindra::sdk
