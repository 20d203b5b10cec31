/*
 * Reads cached values and forces crashes, once through the engine's preferences and the C++
 * runtime and once through the native Android layer.
 */
#include "sdk/device/AppUtility.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "services/platform/INativePlatform.h"

#include <cstdlib>

namespace pindra::sdk {

using services::INativePlatform;

namespace {

// A stored -1 can't be told from a missing key.
constexpr int MissingInt = -1;

} // namespace

std::string DefaultAppUtility::GetCachedStringValue(std::string_view key) const {
    return Preferences::GetString(key);
}

int DefaultAppUtility::GetCachedIntValue(std::string_view key) const {
    return Preferences::GetInt(key, MissingInt);
}

void DefaultAppUtility::ForceCrash(std::string_view message) const {
    // Has to come first, since `abort` ends the process without running destructors.
    Log::Write(LogType::Error, message);
    std::abort();
}

std::string AndroidAppUtility::GetCachedStringValue(std::string_view key) const {
    return INativePlatform::Get().GetPreferenceString(key);
}

int AndroidAppUtility::GetCachedIntValue(std::string_view key) const {
    return INativePlatform::Get().GetPreferenceInt(key, MissingInt);
}

void AndroidAppUtility::ForceCrash(std::string_view message) const {
    // Fails as an uncaught exception in the native layer, not as an abort of the C++ code.
    INativePlatform::Get().RaiseUncaughtException(message);
}

} // namespace pindra::sdk
