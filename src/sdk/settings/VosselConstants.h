/*
 * Fixes the SDK's asset folder and some service names as inline constants, so that their users
 * share one spelling.
 */
#pragma once

namespace pindra::sdk::VosselConstants {

// Holds the SDK's assets.
inline constexpr const char* ResourcesPath = "config/Vossel";

inline constexpr const char* IronSourceServiceName = "IronSource";
inline constexpr const char* AppLovinServiceName = "AppLovin";
inline constexpr const char* EditorServiceName = "Editor";

} // namespace pindra::sdk::VosselConstants
