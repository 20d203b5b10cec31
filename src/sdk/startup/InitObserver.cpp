/*
 * Measures how long the SDK's start-up takes, in total, by module and by service. `InitStarted`
 * sets the zero point for later readings, so it has to run first. A subscribed service is followed
 * from its start event to its finish event and ends as a time record in its module's entry.
 * `InitCompleted` logs the total and raises the report.
 */
#include "sdk/startup/InitObserver.h"

#include "engine/core/Time.h"
#include "sdk/Vossel.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

Seconds ModuleInfo::UserDependentTime() const {
    Seconds sum{};
    for (const TimeRecord& record : records) {
        // Only waits on the player count: a marked record of 2 s and an unmarked one of 3 s give 2
        // s.
        if (record.isUserDependent)
            sum += record.time;
    }
    return sum;
}

Seconds InitObserver::CurrentTime() const {
    return Time::RealNow() - _timeSinceStartup;
}

void InitObserver::InitStarted() {
    LogInfo("Start VosselSDK initialization");
    _timeSinceStartup = Time::RealNow();
}

Seconds InitObserver::InitCompleted() {
    const Seconds initTime = CurrentTime();
    LogInfo("VosselSDK initialization time {:g}", initTime.count());
    // The report refers to `_moduleInfos` instead of copying it, so a listener must not use a kept
    // report after this observer is gone.
    OnInitDataReady.Raise({_timeSinceStartup, initTime, _moduleInfos});
    return initTime;
}

Seconds InitObserver::SetModuleUnitInitTime(ModuleType moduleType, std::string name, Seconds startTime,
                                            bool isUserDependent) {
    // `startTime` has to be an earlier reading of `CurrentTime`, not of the raw clock: a start at
    // 1.5 s, read at 4 s, gives 2.5 s.
    const Seconds duration = CurrentTime() - startTime;
    ModuleInfo& info = InfoOf(moduleType);
    LogInfo("{} time in {} (+{:g}) {:g}", name, info.name, duration.count(), CurrentTime().count());
    info.records.push_back({isUserDependent, std::move(name), duration});
    return duration;
}

Seconds InitObserver::SetModuleInitTime(ModuleType moduleType, Seconds startTime) {
    ModuleInfo& info = InfoOf(moduleType);
    info.initTime = CurrentTime() - startTime;
    LogInfo("{} Initialization time: (+{:g}) {:g}", info.name, info.initTime.count(), CurrentTime().count());
    return info.initTime;
}

void InitObserver::SubscribeToInitializer(IInitializable& initializable, ModuleType moduleType,
                                          std::string serviceName) {
    // A service that is still being followed keeps its first name and module; the repeated call
    // changes nothing.
    if (_initializers.contains(&initializable))
        return;

    _initializers[&initializable] = {.name = std::move(serviceName),
                                     .moduleType = moduleType,
                                     .nextStep = initializable.OnServiceInitializationStart.Subscribe(
                                         std::bind_front(&InitObserver::OnServiceStarted, this))};
}

void InitObserver::OnServiceStarted(IInitializable& initializable) {
    InitializerInfo& info = _initializers.at(&initializable);
    info.initStartTime = CurrentTime();
    // The finish subscription takes the place of the start one in `nextStep`, so an entry holds
    // one subscription at a time.
    info.nextStep =
        initializable.OnServiceInitialized.Subscribe(std::bind_front(&InitObserver::OnServiceInitialized, this));
}

void InitObserver::OnServiceInitialized(IInitializable& initializable, InitializationStatus status) {
    // `None` is not an outcome, so the service stays registered and its clock runs on.
    if (status == InitializationStatus::None)
        return;

    // Takes the entry out of the map but keeps its name and start time for the record. The same
    // service can then be registered and timed again.
    const InitializerInfo info = std::move(_initializers.extract(&initializable).mapped());
    SetModuleUnitInitTime(info.moduleType, info.name, info.initStartTime, false);
}

ModuleInfo& InitObserver::InfoOf(ModuleType moduleType) {
    // Creates the entry at the first mention of a module and finds it again afterwards, so
    // services timed before their module finishes land in the same entry. A `std::map` keeps the
    // returned reference valid while other modules are added.
    return _moduleInfos.try_emplace(moduleType, ModuleInfo{.name = NameOf(moduleType) + "Module"}).first->second;
}

} // namespace pindra::sdk
