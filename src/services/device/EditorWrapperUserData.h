#pragma once

#include "services/device/LocalUserData.h"

#include <limits>

namespace pindra::services {

// Made-up hardware, for a run that should not describe the machine it is on. The time zone is still the real one.
class EditorWrapperUserData final : public LocalUserData {
public:
    DeviceInfo Device() const override {
        return {.brandName = Brand, .manufacturerName = Brand, .apiVersion = "1.0", .isEmulator = true};
    }

    CpuInfo Cpu() const override {
        return {.name = "Editor CPU Name",
                .maxFrequency = std::numeric_limits<int>::max(),
                .minFrequency = std::numeric_limits<int>::min()};
    }

    BatteryInfo Battery() const override { return {}; }
    GpuInfo Gpu() const override { return {}; }
    RamInfo Ram() const override { return {.freeBytes = Endless}; }
    StorageInfo Storage() const override { return {{Endless, Endless}, {Endless, Endless}}; }
    std::string ConnectionCarrierName() const override { return "Editor"; }

private:
    static constexpr const char* Brand = "Editor Brand Name";
    static constexpr std::uint64_t Endless = std::numeric_limits<std::uint64_t>::max();
};

} // namespace pindra::services
