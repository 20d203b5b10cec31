/*
 * Groups facts about the device into small structures and declares the interface that fills them.
 * Each query returns its structure by value, so a caller holds a snapshot that does not follow
 * later changes and must ask again for fresh figures.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "services/OutsideService.h"

#include <cstdint>
#include <string>

namespace pindra::services {

// The Boost macro also describes the enumerators, so their names can be looked up in code.
BOOST_DEFINE_ENUM_CLASS(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full)

struct DeviceInfo {
    std::string brandName;
    std::string manufacturerName;
    std::string modelName;
    std::string operatingSystem;
    std::string apiVersion;
    bool isRooted = false;
    bool isEmulator = false;
};

struct BatteryInfo {
    float level = -1; // From 0 to 1, or -1 without a battery.
    BatteryStatus status = BatteryStatus::Unknown;
};

struct GpuInfo {
    std::string name;
    std::string vendor;
    std::string graphicsApiVersion;
    bool isMultiThreaded = false;
    int sizeMegabytes = 0;
};

// Keep the order of the members: `EditorWrapperUserData` fills this with designated initializers,
// which must follow it.
struct CpuInfo {
    std::string nameSource;
    std::string name;
    std::string type;
    std::string vendor;
    int cores = 0;
    int maxFrequency = 0; // In MHz.
    int minFrequency = 0;
};

// The units differ, so convert before comparing. With a megabyte of 1,048,576 bytes, 2,147,483,648
// free bytes are 2048 megabytes, half of a total of 4096.
struct RamInfo {
    std::uint64_t freeBytes = 0;
    std::uint64_t totalMegabytes = 0;
};

struct DisplayInfo {
    float dpi = 0;
    float brightness = 1; // From 0 to 1.
};

struct StorageSpace {
    std::uint64_t freeBytes = 0;
    std::uint64_t totalBytes = 0;
};

// Filled by position in `EditorWrapperUserData`, so swapping the two members would silently swap
// their figures.
struct StorageInfo {
    StorageSpace main;
    StorageSpace extended;
};

// Facts about the device, each read when it is asked for. What it cannot tell is empty, 0 or false.
class INativeUserData : public OutsideService<INativeUserData> {
public:
    static std::unique_ptr<INativeUserData> CreateStandIn();

    virtual DeviceInfo Device() const = 0;
    virtual BatteryInfo Battery() const = 0;
    virtual GpuInfo Gpu() const = 0;
    virtual CpuInfo Cpu() const = 0;
    virtual RamInfo Ram() const = 0;
    virtual DisplayInfo Display() const = 0;
    virtual StorageInfo Storage() const = 0;
    virtual std::string Locale() const = 0; // "en-GB"
    virtual std::string TimeZoneId() const = 0;
    virtual std::string ConnectionCarrierName() const = 0;
    virtual bool IsHeadphonesPlugged() const = 0;
};

} // namespace pindra::services
