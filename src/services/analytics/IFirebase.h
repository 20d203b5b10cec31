#pragma once

#include "engine/core/EnumNames.h"
#include "services/OutsideService.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

namespace pindra::services {

BOOST_DEFINE_ENUM_CLASS(FirebaseDependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired,
                        UnavailableOther)

enum class FirebaseLogLevel { Debug, Warning, Error };

struct FirebaseParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// The Firebase app and its analytics. Nothing else may be called until the dependencies are available.
class IFirebase : public OutsideService<IFirebase> {
public:
    static std::unique_ptr<IFirebase> CreateStandIn();

    // Answers on a later frame.
    virtual void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> onChecked) = 0;
    virtual void OpenDefaultApp() = 0;
    virtual void SetLogLevel(FirebaseLogLevel level) = 0;

    virtual void LogEvent(std::string_view name, std::span<const FirebaseParameter> parameters) = 0;
};

} // namespace pindra::services
