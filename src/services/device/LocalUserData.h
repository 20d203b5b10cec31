/*
 * Declares the Linux answers to INativeUserData; the class has no fields, so its queries share no
 * state.
 */
#pragma once

#include "services/device/INativeUserData.h"

namespace pindra::services {

// What Linux tells of this computer.
class LocalUserData : public INativeUserData {
public:
    DeviceInfo Device() const override;
    BatteryInfo Battery() const override;
    GpuInfo Gpu() const override;
    CpuInfo Cpu() const override;
    RamInfo Ram() const override;
    DisplayInfo Display() const override;
    StorageInfo Storage() const override;
    std::string Locale() const override;
    std::string TimeZoneId() const override;
    // Fixed answers, with no look at the hardware: the carrier's name is empty and headphones
    // count as unplugged.
    std::string ConnectionCarrierName() const override { return {}; }
    bool IsHeadphonesPlugged() const override { return false; }
};

} // namespace pindra::services
