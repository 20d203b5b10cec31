#pragma once

#include "sdk/Vossel.h"
#include "sdk/startup/InitObserver.h"

namespace pindra::sdk {

// Times one step of a module for the start-up report, from its construction. Without an observer it does nothing.
class StepTimer {
public:
    explicit StepTimer(ModuleType moduleType) : _moduleType(moduleType) {}

    void Report(std::string name) const { Record(std::move(name), false); }
    void ReportWaitForUser(std::string name) const { Record(std::move(name), true); }

private:
    void Record(std::string name, bool isUserDependent) const {
        if (_observer)
            _observer->SetModuleUnitInitTime(_moduleType, std::move(name), _startTime, isUserDependent);
    }

    ModuleType _moduleType;
    IInitObserver* _observer = Vossel::Resolve<IInitObserver>();
    Seconds _startTime = _observer ? _observer->CurrentTime() : Seconds();
};

} // namespace pindra::sdk
