#include "engine/async/Wait.h"
#include "services/StandInBehaviour.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/IFirebase.h"

#include <nlohmann/json.hpp>

namespace pindra::services {
namespace {

class FirebaseStandIn final : public IFirebase {
public:
    void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> onChecked) override {
        // The behaviour is read when the check is requested, not when it is answered: a change
        // during the frame in between does not alter the status bound into the callback.
        const auto status = StandInBehaviour::Current().firebase == FirebaseBehaviour::Unavailable
                                ? FirebaseDependencyStatus::UnavailableOther
                                : FirebaseDependencyStatus::Available;
        CallAfter(NextFrame(), *this, std::bind_front(std::move(onChecked), status));
    }

    void OpenDefaultApp() override {}
    void SetLogLevel(FirebaseLogLevel) override {}

    void LogEvent(std::string_view name, std::span<const FirebaseParameter> parameters) override {
        Json properties = Json::object();
        // Visiting the variant keeps its type, so an integer becomes a JSON number and not text.
        // If a name is repeated, its last value stays.
        for (const FirebaseParameter& parameter : parameters)
            std::visit([&](const auto& value) { properties[parameter.name] = value; }, parameter.value);
        AnalyticsJournal::Record("Firebase", name, properties);
    }
};

} // namespace

std::unique_ptr<IFirebase> IFirebase::CreateStandIn() {
    return std::make_unique<FirebaseStandIn>();
}

} // namespace pindra::services
