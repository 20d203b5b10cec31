/*
 * Gathers what is known of the device, the screen, the locale, the connection and the program, and
 * lays it out as one flat set of event properties. UserAnalyticsInfo reads the values from the
 * native layer and the engine, a Describe overload turns each group into properties, and
 * DescribeUser joins the groups. Apart from the memory figures, which were kept when the object
 * was made, the values are asked for anew at each call.
 */
#include "sdk/analytics/user/UserAnalyticsInfo.h"

#include "engine/core/Build.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "sdk/Vossel.h"
#include "sdk/device/AppUtility.h"
#include "sdk/device/ScreenOrientationService.h"
#include "sdk/settings/Settings.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {
namespace {

using CSharpUtility::ToStringInvariant;
using std::to_string;

// The two yes-or-no values stay booleans here, while the one for the GPU below is sent as text.
// Receivers see different types, so keep each as it is.
EventProperties Describe(const services::DeviceInfo& device, const services::BatteryInfo& battery) {
    return {{"brand", device.brandName},
            {"manufacturer", device.manufacturerName},
            {"model", device.modelName},
            {"os", device.operatingSystem},
            {"api", device.apiVersion},
            {"battery_level", ToStringInvariant(battery.level)},
            {"battery_status", EnumName(battery.status)},
            {"is_rooted", device.isRooted},
            {"is_emulator", device.isEmulator}};
}

EventProperties Describe(const services::GpuInfo& gpu) {
    return {{"gpu_name", gpu.name},
            {"gpu_vendor", gpu.vendor},
            {"graphics_api", gpu.graphicsApiVersion},
            {"gpu_is_multithreaded", ToText(gpu.isMultiThreaded)},
            {"gpu_size", to_string(gpu.sizeMegabytes)}};
}

EventProperties Describe(const services::CpuInfo& cpu) {
    EventProperties properties;
    // The source of the name is reported only when there is one; the fields below are sent even if
    // they are blank.
    if (!cpu.nameSource.empty())
        properties.Set("cpu_info", cpu.nameSource);
    properties.SetAll({{"cpu_name", cpu.name},
                       {"cpu_vendor", cpu.vendor},
                       {"cpu_type", cpu.type},
                       {"cpu_cores", to_string(cpu.cores)}});
    // A frequency below 1 counts as unknown and its key is left out, so that no zero gets into the
    // figures. The two limits are tested apart, and one may be sent without the other.
    if (cpu.maxFrequency >= 1)
        properties.Set("cpu_frequency_max", to_string(cpu.maxFrequency));
    if (cpu.minFrequency >= 1)
        properties.Set("cpu_frequency_min", to_string(cpu.minFrequency));
    return properties;
}

EventProperties Describe(const services::RamInfo& ram) {
    // Free memory is held in bytes but the total in megabytes, so the total is scaled to match:
    // 512 becomes 536870912.
    return {{"ram_free", to_string(ram.freeBytes)}, {"ram_total", to_string(ram.totalMegabytes * 1024 * 1024)}};
}

EventProperties Describe(const ScreenInfo& screen) {
    return {{"screen_orientation", screen.orientation},
            {"dpi", ToStringInvariant(screen.dpi, 0)},
            {"screen_width", to_string(screen.width)},
            {"screen_height", to_string(screen.height)},
            {"brightness", ToStringInvariant(screen.brightness)}};
}

EventProperties Describe(const services::StorageInfo& storage) {
    return {{"storage_main_free", to_string(storage.main.freeBytes)},
            {"storage_main_total", to_string(storage.main.totalBytes)},
            {"storage_sd_free", to_string(storage.extended.freeBytes)},
            {"storage_sd_total", to_string(storage.extended.totalBytes)}};
}

EventProperties Describe(const LocaleInfo& locale) {
    return {{"locale", locale.locale}, {"time", locale.currentTime.ToString()}, {"time_zone", locale.timeZone}};
}

EventProperties Describe(const ConnectionInfo& connection) {
    return {{"conn_carrier", connection.carrierName}, {"conn_type", EnumName(connection.reachability)}};
}

EventProperties Describe(const CustomInfo& custom) {
    EventProperties properties{{"headphones_plugged", custom.isHeadphonesPlugged}};
    // Tests whether there is a value, not what it is, so 0 and -1 are sent too. The key is missing
    // only when the consent form is not in use.
    if (custom.isGdprZone)
        properties.Set("is_gdpr_zone", *custom.isGdprZone);
    return properties;
}

} // namespace

// Joins three sources: the orientation service, the native display for density and brightness, and
// the engine for the size. The orientation service must be available in Vossel by the time this is
// called.
ScreenInfo UserAnalyticsInfo::Screen() const {
    const services::DisplayInfo display = Native().Display();
    return {.orientation = EnumNameUtility::GetName(Vossel::Require<IScreenOrientationService>().CurrentOrientation()),
            .dpi = display.dpi,
            .width = Screen::Width(),
            .height = Screen::Height(),
            .brightness = display.brightness};
}

LocaleInfo UserAnalyticsInfo::Locale() const {
    // The clock is read here, so the "time" property tells when the information was gathered, not
    // when the event was delivered.
    return {.locale = Native().Locale(), .currentTime = WallClock::Now(), .timeZone = Native().TimeZoneId()};
}

ConnectionInfo UserAnalyticsInfo::Connection() const {
    return {.carrierName = Native().ConnectionCarrierName(), .reachability = services::Network::Reachability()};
}

CustomInfo UserAnalyticsInfo::Custom() const {
    CustomInfo custom{.isHeadphonesPlugged = Native().IsHeadphonesPlugged()};
    // The key is the one under which the IAB's consent framework stores whether GDPR applies. It
    // is read only if the AdMob form is in use, and otherwise the field stays empty.
    if (Settings::Instance().privacyPolicy.useAdMobConsentForm)
        custom.isGdprZone = Vossel::Require<AppUtility>().GetCachedIntValue("IABTCF_gdprApplies");
    return custom;
}

std::string_view UserAnalyticsInfo::EngineVersion() const {
    return Build::Version();
}

std::string_view UserAnalyticsInfo::SDKVersion() const {
    return Vossel::SDK_VERSION;
}

// All groups end up on one level, so a key must be unique across every Describe overload and the
// two versions added at the end. That is why names such as gpu_name and cpu_name carry their
// group. Someone adding a field should check the other groups for the same key first.
EventProperties DescribeUser(const IUserAnalyticsInfo& info) {
    EventProperties properties = Describe(info.Device(), info.Battery());
    for (const EventProperties& group :
         {Describe(info.Gpu()), Describe(info.Cpu()), Describe(info.Ram()), Describe(info.Screen()),
          Describe(info.Storage()), Describe(info.Locale()), Describe(info.Connection()), Describe(info.Custom())})
        properties.SetAll(group);
    properties.SetAll({{"pindra_version", info.EngineVersion()}, {"sdk_version", info.SDKVersion()}});
    return properties;
}

} // namespace pindra::sdk
