#pragma once

#include "sdk/analytics/EventProperties.h"
#include "sdk/container/Initializable.h"

namespace pindra::sdk {

// One analytics vendor.
class IAnalytics : public AbstractInitializable {
public:
    virtual std::string_view ServiceName() const = 0;
    virtual void SendEvent(std::string_view eventName, const EventProperties& properties) = 0;

protected:
    // Writes an event that went to the vendor to the SDK's log.
    void LogEvent(std::string_view eventName, const EventProperties& properties) const;
};

} // namespace pindra::sdk
