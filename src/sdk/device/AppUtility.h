/*
 * Gives the SDK one way to read integers and strings from the platform's preferences and to crash
 * on purpose. `AppUtility` owns a single platform implementation, chosen at construction, and
 * forwards its calls there. The implementations differ in where they look and how they crash.
 */
#pragma once

#include "engine/core/Basics.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pindra::sdk {

// An implementation has to keep the promise made by `AppUtility` for missing keys, because nothing
// above it checks or converts the results.
class IPlatformAppUtility {
public:
    // Needed because `AppUtility` destroys the implementation through a pointer to this interface.
    virtual ~IPlatformAppUtility() = default;
    virtual std::string GetCachedStringValue(std::string_view key) const = 0;
    virtual int GetCachedIntValue(std::string_view key) const = 0;
    virtual void ForceCrash(std::string_view message) const = 0;
};

// Reads the app's own preferences.
class DefaultAppUtility final : public IPlatformAppUtility {
public:
    std::string GetCachedStringValue(std::string_view key) const override;
    int GetCachedIntValue(std::string_view key) const override;
    void ForceCrash(std::string_view message) const override;
};

// Asks the native layer.
class AndroidAppUtility final : public IPlatformAppUtility {
public:
    std::string GetCachedStringValue(std::string_view key) const override;
    int GetCachedIntValue(std::string_view key) const override;
    void ForceCrash(std::string_view message) const override;
};

// Holds no platform code itself and runs whatever functions it was built with.
class IosAppUtility final : public IPlatformAppUtility {
public:
    // All three have to be set: calling an empty `std::function` throws `std::bad_function_call`.
    struct NativeCalls {
        std::function<std::string(std::string_view)> getUserDefaultString;
        // Gets no default value, so the -1 for a missing key has to come from the function itself.
        std::function<int(std::string_view)> getUserDefaultInt;
        std::function<void(std::string_view)> forceCrashWithMessage;
    };

    explicit IosAppUtility(NativeCalls native) : _native(std::move(native)) {}

    std::string GetCachedStringValue(std::string_view key) const override { return _native.getUserDefaultString(key); }
    int GetCachedIntValue(std::string_view key) const override { return _native.getUserDefaultInt(key); }
    void ForceCrash(std::string_view message) const override { _native.forceCrashWithMessage(message); }

private:
    NativeCalls _native;
};

// Reads what other SDKs left in the system's preferences, such as the consent form's "IABTCF_" values.
class AppUtility {
public:
    // Uses the Android layer unless told otherwise. The pointer must not be null, as the calls
    // below go through it unchecked.
    explicit AppUtility(std::unique_ptr<IPlatformAppUtility> platform = std::make_unique<AndroidAppUtility>())
        : _platformAppUtility(std::move(platform)) {}

    // Empty, or -1, for a missing key.
    std::string GetCachedStringValue(std::string_view key) const {
        return _platformAppUtility->GetCachedStringValue(key);
    }
    int GetCachedIntValue(std::string_view key) const { return _platformAppUtility->GetCachedIntValue(key); }

    // To try out crash reporting.
    void ForceCrash(std::string_view message) const { _platformAppUtility->ForceCrash(message); }

private:
    std::unique_ptr<IPlatformAppUtility> _platformAppUtility;
};

} // namespace pindra::sdk
