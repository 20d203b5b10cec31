#pragma once

#include "sdk/container/Initializable.h"
#include "sdk/startup/ModuleType.h"

#include <map>
#include <string>
#include <vector>

namespace pindra::sdk {

struct ModuleInfo {
    struct TimeRecord {
        bool isUserDependent = false;
        std::string name;
        Seconds time{};
    };

    std::string name; // "AnalyticsModule"
    Seconds initTime{};
    std::vector<TimeRecord> records;

    // How long the module waited for the player.
    Seconds UserDependentTime() const;
};

// The start-up report. It shares the observer's map, so what is timed later shows in it too.
struct VosselInitInfo {
    Seconds timeSinceStartup{};
    Seconds initTime{};
    const std::map<ModuleType, ModuleInfo>& moduleInfos;
};

// Times the start-up in real time. Start times are readings of `CurrentTime`; the results are durations.
class IInitObserver {
public:
    virtual ~IInitObserver() = default;

    // Since `InitStarted`.
    virtual Seconds CurrentTime() const = 0;
    virtual void InitStarted() = 0;
    virtual Seconds InitCompleted() = 0;
    virtual Seconds SetModuleUnitInitTime(ModuleType moduleType, std::string name, Seconds startTime,
                                          bool isUserDependent) = 0;
    virtual Seconds SetModuleInitTime(ModuleType moduleType, Seconds startTime) = 0;

    // Times a service from its start to its first report that is not `None`.
    virtual void SubscribeToInitializer(IInitializable& initializable, ModuleType moduleType,
                                        std::string serviceName) = 0;

    Event<const VosselInitInfo&> OnInitDataReady;
};

class InitObserver final : public IInitObserver {
public:
    Seconds CurrentTime() const override;
    void InitStarted() override;
    Seconds InitCompleted() override;
    Seconds SetModuleUnitInitTime(ModuleType moduleType, std::string name, Seconds startTime,
                                  bool isUserDependent) override;
    Seconds SetModuleInitTime(ModuleType moduleType, Seconds startTime) override;
    void SubscribeToInitializer(IInitializable& initializable, ModuleType moduleType, std::string serviceName) override;

private:
    struct InitializerInfo {
        std::string name;
        ModuleType moduleType;
        Seconds initStartTime{};
        Subscription nextStep;
    };

    void OnServiceStarted(IInitializable& initializable);
    void OnServiceInitialized(IInitializable& initializable, InitializationStatus status);
    ModuleInfo& InfoOf(ModuleType moduleType);

    std::map<ModuleType, ModuleInfo> _moduleInfos;
    std::map<const IInitializable*, InitializerInfo> _initializers;
    Seconds _timeSinceStartup{};
};

} // namespace pindra::sdk
