#pragma once

// The publisher SDK's entry point. Load hooks (startup/LoadHooks.h) fill its container with installers. The `Vossel`
// component binds the helpers that need a scene object, and when it starts it runs the installers, then the modules one
// after another: privacy, analytics, advertising, the web presenter. The game waits for `IsInitialized`.

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"
#include "sdk/container/ServiceLocator.h"
#include "sdk/logging/ILogger.h"

#include <fmt/format.h>

namespace pindra::sdk {

class IModulesInitializer;
class IWebPresenter;

class Vossel final : public Component, public HasInstance<Vossel> {
public:
    static constexpr const char* SDK_VERSION = "1.19.124";

    static inline RunLocal<Event<>> OnInstanceCreated;

    // Each is raised once, so ask `IsInitialized` before subscribing.
    static inline RunLocal<Event<>> OnInitializationStarted;
    static inline RunLocal<Event<>> OnInitialized;

    static bool IsInitialized();
    static void SetInitialized(bool isInitialized);

    // The first call of a run builds the container from the settings.
    static ServiceLocator& GetServiceLocator();

    template <class T>
    static T* Resolve() {
        return GetServiceLocator().Resolve<T>();
    }

    template <class T>
    static T& Require() {
        return GetServiceLocator().Require<T>();
    }

    template <std::derived_from<IServiceInstaller> Installer>
    static void AddInstaller() {
        GetServiceLocator().AddInstaller(std::make_unique<Installer>());
    }

    static ILogger& Logger() { return Require<ILogger>(); }

    // Both are null until their installers have run.
    static IWebPresenter* WebPresenter();
    static IModulesInitializer* ModulesInitializer();

private:
    void OnCreate() override;
    void OnStart() override;
    Task<> CoInitialize();
};

// Lines for the SDK's logger, which are only formatted when they pass its level.
template <class... Args>
void LogAt(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (ILogger& logger = Vossel::Logger(); logger.Level() <= level)
        logger.Log(level, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(LogLevel::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(LogLevel::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(LogLevel::Error, format, std::forward<Args>(args)...);
}

} // namespace pindra::sdk
