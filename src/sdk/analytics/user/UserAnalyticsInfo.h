#pragma once

#include "engine/core/DateTime.h"
#include "sdk/analytics/EventProperties.h"
#include "services/Network.h"
#include "services/device/INativeUserData.h"

#include <optional>

namespace pindra::sdk {

struct ScreenInfo {
    std::string orientation;
    float dpi = 0;
    int width = 0;
    int height = 0;
    float brightness = 0;
};

struct LocaleInfo {
    std::string locale;
    DateTime currentTime;
    std::string timeZone;
};

struct ConnectionInfo {
    std::string carrierName;
    services::NetworkReachability reachability{};
};

struct CustomInfo {
    bool isHeadphonesPlugged = false;

    // The consent form's finding: 1, 0, or -1 when it has none. Absent when that form is not in use.
    std::optional<int> isGdprZone;
};

// What analytics may know of the device and the program.
class IUserAnalyticsInfo {
public:
    virtual ~IUserAnalyticsInfo() = default;

    virtual services::DeviceInfo Device() const = 0;
    virtual services::BatteryInfo Battery() const = 0;
    virtual services::GpuInfo Gpu() const = 0;
    virtual services::CpuInfo Cpu() const = 0;
    virtual services::RamInfo Ram() const = 0;
    virtual ScreenInfo Screen() const = 0;
    virtual services::StorageInfo Storage() const = 0;
    virtual LocaleInfo Locale() const = 0;
    virtual ConnectionInfo Connection() const = 0;
    virtual CustomInfo Custom() const = 0;
    virtual std::string_view EngineVersion() const = 0;
    virtual std::string_view SDKVersion() const = 0;
};

class UserAnalyticsInfo final : public IUserAnalyticsInfo {
public:
    services::DeviceInfo Device() const override { return Native().Device(); }
    services::BatteryInfo Battery() const override { return Native().Battery(); }
    services::GpuInfo Gpu() const override { return Native().Gpu(); }
    services::CpuInfo Cpu() const override { return Native().Cpu(); }

    // As it was when this object was made, before the game had taken its share.
    services::RamInfo Ram() const override { return _ram; }
    ScreenInfo Screen() const override;
    services::StorageInfo Storage() const override { return Native().Storage(); }
    LocaleInfo Locale() const override;
    ConnectionInfo Connection() const override;
    CustomInfo Custom() const override;
    std::string_view EngineVersion() const override;
    std::string_view SDKVersion() const override;

private:
    static const services::INativeUserData& Native() { return services::INativeUserData::Get(); }

    const services::RamInfo _ram = Native().Ram();
};

// The properties of "application_start". Most numbers in it are text.
EventProperties DescribeUser(const IUserAnalyticsInfo& info);

} // namespace pindra::sdk
