#pragma once

#include "engine/core/Event.h"
#include "sdk/container/ServiceLocator.h"
#include "sdk/logging/ILogger.h"

namespace pindra::sdk {

struct LoggingSettings;

// Writes "Vossel:W: text" to the console. It reads its level from the settings once, when it is created.
class Logger final : public ILogger, public IResolvable {
public:
    void ResolveDependencies(ServiceLocator& serviceLocator) override;

    LogLevel Level() const override { return _logLevel; }
    void SetLogLevel(LogLevel logLevel) override { _logLevel = logLevel; }
    void Log(LogLevel logLevel, std::string_view value, std::string_view colorHex = {}) override;
    void LogEventText(std::string_view serviceName, std::string_view eventName,
                      std::string_view jsonProperties) override;
    void LogEvent(std::string_view serviceName, std::string_view eventName,
                  const nlohmann::ordered_json& properties) override;

private:
    LogLevel _logLevel = LogLevel::Info;
};

class LoggerInstaller final : public AbstractServiceInstaller {
public:
    explicit LoggerInstaller(LoggingSettings& settings) : _settings(settings) {}
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

private:
    void Install() override;

    LoggingSettings& _settings;
};

// For as long as it exists, hands every console line to the device's own console, which on iOS does not see them.
class IosNativeLogger {
public:
    explicit IosNativeLogger(std::function<void(std::string_view)> nativeConsole);

private:
    Subscription _lines;
};

} // namespace pindra::sdk
