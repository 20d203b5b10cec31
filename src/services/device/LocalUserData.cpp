/*
 * Answers questions about the computer from the small text files that Linux keeps under /sys,
 * /proc and /etc, together with environment variables and a few system calls. ReadField and
 * ReadNumber turn a file into one value, FindDevice picks the directory to read from, and the
 * methods fill their structs from these. Nothing is cached, so a call reads the system afresh.
 * What cannot be read comes out as an empty string, a zero or a default, not as an error.
 */
#include "services/device/LocalUserData.h"

#include "engine/storage/DataFolder.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace pindra::services {
namespace {

namespace fs = std::filesystem;

// The rest of the first line that starts with `key`, without the punctuation around it.
std::string ReadField(const fs::path& file, std::string_view key = {}) {
    constexpr std::string_view Punctuation = " \t:=\"";
    std::ifstream stream(file);
    // An empty key matches the first line, which suits files that hold a single value. A file that
    // cannot be opened gives no lines at all.
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(key)) {
            // With the key "MemTotal", the line "MemTotal:   16384 kB" becomes "16384 kB". When
            // only punctuation follows the key, the search finds nothing, the whole line is erased
            // and the result is empty.
            line.erase(0, line.find_first_not_of(Punctuation, key.size()));
            return line.substr(0, line.find_last_not_of(Punctuation) + 1);
        }
    }
    return {};
}

// Parsing stops at the first character that is not a digit, so "16384 kB" gives 16384. A missing
// file or key gives 0, the same as a real zero.
std::uint64_t ReadNumber(const fs::path& file, std::string_view key = {}) {
    return std::strtoull(ReadField(file, key).c_str(), nullptr, 10);
}

// The first device of a class that has the given attribute.
std::optional<fs::path> FindDevice(const fs::path& deviceClass, const fs::path& attribute) {
    // The error code keeps the iterator from throwing: a class that does not exist gives an
    // iterator that is already at its end. The order of the entries is unspecified, so with
    // several matches either may be found.
    std::error_code error;
    for (fs::directory_iterator device("/sys/class" / deviceClass, error), end; device != end;
         device.increment(error)) {
        if (fs::exists(device->path() / attribute, error))
            return device->path();
    }
    return std::nullopt;
}

std::string Environment(const char* name) {
    // A std::string must not be built from null, so an unset variable counts as an empty one.
    const char* const value = std::getenv(name);
    return value ? value : "";
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

} // namespace

std::unique_ptr<INativeUserData> INativeUserData::CreateStandIn() {
    return std::make_unique<LocalUserData>();
}

DeviceInfo LocalUserData::Device() const {
    const fs::path firmware = "/sys/class/dmi/id";
    return {.brandName = ReadField(firmware / "sys_vendor"),
            .manufacturerName = ReadField(firmware / "board_vendor"),
            .modelName = ReadField(firmware / "product_name"),
            .operatingSystem = ReadField("/etc/os-release", "PRETTY_NAME"),
            .apiVersion = Kernel().release,
            .isRooted = geteuid() == 0,
            .isEmulator = ReadField("/proc/cpuinfo", "flags").find("hypervisor") != std::string::npos};
}

BatteryInfo LocalUserData::Battery() const {
    const auto battery = FindDevice("power_supply", "capacity");
    if (!battery)
        return {};

    // "Not charging" has a space, which no enumerator's name can have, so it is matched by hand
    // before ParseEnum. Other unknown texts become Unknown. The capacity is a percentage: 57 gives
    // a level of 0.57.
    const std::string status = ReadField(*battery / "status");
    return {.level = static_cast<float>(ReadNumber(*battery / "capacity")) / 100,
            .status = status == "Not charging" ? BatteryStatus::NotCharging
                                               : ParseEnum<BatteryStatus>(status).value_or(BatteryStatus::Unknown)};
}

GpuInfo LocalUserData::Gpu() const {
    GpuInfo gpu{.graphicsApiVersion = "OpenGL ES 3"};
    if (const auto card = FindDevice("drm", "device/vendor")) {
        gpu.name = ReadField(*card / "device/uevent", "DRIVER");
        gpu.vendor = ReadField(*card / "device/vendor");
        // Bytes to megabytes: 8589934592 shifted by 20 bits is 8192. A driver without this file
        // leaves 0.
        gpu.sizeMegabytes = static_cast<int>(ReadNumber(*card / "device/mem_info_vram_total") >> 20);
    }
    return gpu;
}

CpuInfo LocalUserData::Cpu() const {
    const fs::path source = "/proc/cpuinfo";
    // The kernel gives these limits in kilohertz, so 4200000 becomes 4200.
    const auto megahertz = [](const char* limit) {
        return static_cast<int>(ReadNumber(fs::path("/sys/devices/system/cpu/cpu0/cpufreq") / limit) / 1000);
    };
    const std::string name = ReadField(source, "model name");
    return {.nameSource = name.empty() ? "" : source.string(),
            .name = name,
            .type = Kernel().machine,
            .vendor = ReadField(source, "vendor_id"),
            .cores = static_cast<int>(std::thread::hardware_concurrency()),
            .maxFrequency = megahertz("cpuinfo_max_freq"),
            .minFrequency = megahertz("cpuinfo_min_freq")};
}

RamInfo LocalUserData::Ram() const {
    const auto kilobytes = [](std::string_view key) { return ReadNumber("/proc/meminfo", key); };
    // The kernel counts in units of 1024 bytes, hence the multiplication for bytes and the
    // division for megabytes: 16777216 becomes 16384.
    return {.freeBytes = kilobytes("MemAvailable") * 1024, .totalMegabytes = kilobytes("MemTotal") / 1024};
}

DisplayInfo LocalUserData::Display() const {
    DisplayInfo display{.dpi = 96}; // What desktops assume.
    if (const auto backlight = FindDevice("backlight", "max_brightness")) {
        // The check prevents a division by zero. A brightness of 300 out of 1200 gives 0.25.
        if (const auto brightest = static_cast<float>(ReadNumber(*backlight / "max_brightness")); brightest > 0)
            display.brightness = static_cast<float>(ReadNumber(*backlight / "brightness")) / brightest;
    }
    return display;
}

StorageInfo LocalUserData::Storage() const {
    std::error_code error;
    const fs::space_info space = fs::space(DataFolder::Path(), error);
    return error ? StorageInfo() : StorageInfo{.main = {space.available, space.capacity}};
}

std::string LocalUserData::Locale() const {
    std::string locale = Environment("LC_ALL");
    if (locale.empty())
        locale = Environment("LANG");
    // "de_DE.UTF-8" becomes "de_DE" here and "de-DE" below. The cut has to come before the
    // comparison with "C", so that "C.UTF-8" counts as no locale too.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(locale, '_', '-');
    return locale == "C" || locale == "POSIX" ? "" : locale;
}

std::string LocalUserData::TimeZoneId() const {
    if (std::string zone = Environment("TZ"); !zone.empty())
        return zone;

    constexpr std::string_view Database = "zoneinfo/";
    std::error_code ignored;
    // The link's target names the zone: "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin".
    // If it is not a link, the target is empty and the answer is UTC.
    const std::string target = fs::read_symlink("/etc/localtime", ignored);
    const std::size_t found = target.find(Database);
    return found != std::string::npos ? target.substr(found + Database.size()) : "UTC";
}

} // namespace pindra::services
