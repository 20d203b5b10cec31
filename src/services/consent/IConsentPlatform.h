#pragma once

#include "engine/core/EnumNames.h"
#include "services/OutsideService.h"

#include <functional>
#include <optional>
#include <string>

namespace pindra::services {

BOOST_DEFINE_ENUM_CLASS(ConsentStatus, Unknown, NotRequired, Required, Obtained)

struct FormError {
    int code = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// Knows whether the law asks for the player's consent, shows the form, and stores the answer under the "IABTCF_" keys
// of the system's preferences. Every call is answered once, on a later frame of the main thread.
class IConsentPlatform : public OutsideService<IConsentPlatform> {
public:
    using Callback = std::function<void(const std::optional<FormError>&)>;

    static std::unique_ptr<IConsentPlatform> CreateStandIn();

    virtual std::string Version() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;

    // A failure leaves the status as it was.
    virtual void Update(const ConsentRequestParameters& parameters, Callback onUpdated) = 0;
    virtual void LoadForm(Callback onLoaded) = 0;
    virtual void ShowPrivacyOptionsForm(Callback onClosed) = 0;

    // Forgets the player's answer.
    virtual void Reset() = 0;
};

} // namespace pindra::services
