#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <string>

namespace pindra::sdk {

// The consent form that some regions' law asks for. It is bound only when the settings use the form.
class IConsentManager : public Trackable {
public:
    virtual std::string PluginVersion() const = 0;

    // Consent applies to this player, who has not answered yet...
    virtual bool IsUserConsentRequired() const = 0;

    // ...or may have.
    virtual bool IsUserConsentMutable() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;

    // Refreshes the status.
    virtual Task<> Initialize() = 0;

    // Joins a load that is running.
    virtual Task<> LoadConsentForm() = 0;

    // Only when consent is required. Ends when the form has closed.
    virtual Task<> ShowInitialConsentForm() = 0;

    // For changing the answer. Attempts do not overlap.
    virtual void TryShowUpdateConsentForm() = 0;
    virtual void ResetConsentStatus() = 0;

    Event<> OnConsentFormShowed; // Not for the initial form.
    Event<> OnConsentFormClosed; // For both, even after an error.
    Event<> OnConsentStatusUpdate;
};

} // namespace pindra::sdk
