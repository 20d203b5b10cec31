#pragma once

#include "engine/core/Event.h"

namespace pindra::sdk {

struct PrivacyPolicyTexts;

// Privacy as the game sees it. What needs a part that is switched off does nothing.
namespace VosselPrivacyPolicy {

// A load hook.
void Setup();

// Replaces the window's texts. Call it before the SDK starts.
void SetPrivacyPolicyTexts(const PrivacyPolicyTexts& texts);

// True as well when the module is off, as there is nothing to accept.
bool IsAllGdprAccepted();
void ShowPrivacyPolicy();
void ShowTermsOfUse();

bool IsConsentFormAvailable();
void ShowUpdateConsentForm();
void ResetConsentFormStatus();
Event<>& OnConsentFormClosed();

} // namespace VosselPrivacyPolicy
} // namespace pindra::sdk
