/*
 * Imitates a consent platform with a system dialog and a few stored preferences. `Update` stores
 * whether consent is required, and `Status` and `IsConsentFormAvailable` derive their results from
 * the stored keys. The form therefore needs a successful `Update`, in this run or an earlier one,
 * before it can be shown. Accepting or refusing stores an answer, and both lead to `Obtained`.
 */
#include "engine/assets/Localization.h"
#include "engine/async/Wait.h"
#include "engine/storage/Preferences.h"
#include "services/Network.h"
#include "services/StandInBehaviour.h"
#include "services/consent/IConsentPlatform.h"
#include "services/dialog/SystemDialog.h"

namespace pindra::services {

using Localization::Text;

namespace {

constexpr std::string_view GdprAppliesKey = "IABTCF_gdprApplies";
constexpr std::string_view TcStringKey = "IABTCF_TCString";
constexpr std::string_view AdditionalConsentKey = "IABTCF_AddtlConsent";
constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";
constexpr int PurposeCount = 11;

// With no network the error is always code 2, even when the behaviour is set to fail.
std::optional<FormError> ServerError() {
    if (!Network::IsReachable())
        return FormError{2, "No network"};
    if (StandInBehaviour::Current().consent == ConsentBehaviour::Fails)
        return FormError{1, "Internal error"};
    return std::nullopt;
}

void StoreAnswer(bool isAccepted) {
    // It needs a name to live until the function returns and span all three writes; an unnamed
    // temporary would be gone before the first.
    const Preferences::Transaction together;
    Preferences::SetString(TcStringKey, isAccepted ? "stand-in.accepted" : "stand-in.refused");
    Preferences::SetString(AdditionalConsentKey, isAccepted ? "2~1~dv." : "2~~dv.1");
    // One character for each purpose: eleven ones when accepted, eleven zeros when refused.
    Preferences::SetString(PurposeConsentsKey, std::string(PurposeCount, isAccepted ? '1' : '0'));
}

// The stored keys are all the state that outlives a run.
class ConsentPlatformStandIn final : public IConsentPlatform {
public:
    std::string Version() const override { return "stand-in"; }

    ConsentStatus Status() const override {
        // Asked first, so that a missing key is not taken for a stored 0. With 1 stored, the
        // result is `Required` until `TcStringKey` exists and `Obtained` afterwards.
        if (!Preferences::HasKey(GdprAppliesKey))
            return ConsentStatus::Unknown;
        if (Preferences::GetInt(GdprAppliesKey) == 0)
            return ConsentStatus::NotRequired;
        return Preferences::HasKey(TcStringKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

    // Stays true after the player has answered, so that the form can be opened again to change the
    // answer.
    bool IsConsentFormAvailable() const override { return Preferences::GetInt(GdprAppliesKey) != 0; }

    void Update(const ConsentRequestParameters&, Callback onUpdated) override {
        CallAfter(NextFrame(), *this, [onUpdated] {
            const std::optional<FormError> error = ServerError();
            // Stores 1 for `Required` and 0 for any other behaviour that gets this far. After an
            // error the key is left alone, and with it the status.
            if (!error)
                Preferences::SetInt(GdprAppliesKey, StandInBehaviour::Current().consent == ConsentBehaviour::Required);
            onUpdated(error);
        });
    }

    void LoadForm(Callback onLoaded) override {
        // Nothing is loaded. A missing form is reported ahead of any server error.
        CallAfter(NextFrame(), *this,
                  [this, onLoaded] { onLoaded(IsConsentFormAvailable() ? ServerError() : NoForm()); });
    }

    void ShowPrivacyOptionsForm(Callback onClosed) override {
        CallAfter(NextFrame(), *this, [this, onClosed] {
            if (IsConsentFormAvailable())
                ShowForm(onClosed);
            else
                onClosed(NoForm());
        });
    }

    void Reset() override {
        // The first key goes too, so the status returns to `Unknown` until the next successful
        // `Update`.
        for (const std::string_view key : {GdprAppliesKey, TcStringKey, AdditionalConsentKey, PurposeConsentsKey})
            Preferences::DeleteKey(key);
    }

private:
    static FormError NoForm() { return {3, "No form is available"}; }

    static void ShowForm(const Callback& onClosed) {
        // Holds its own copy of `onClosed`, since the parameter is only a reference. The answer is
        // stored before the callback, which can thus already read the new status.
        const auto answer = [onClosed](bool isAccepted) {
            StoreAnswer(isAccepted);
            onClosed(std::nullopt);
        };
        const SystemDialog form{
            .name = "ConsentForm",
            .title = Text("consent.title"),
            .paragraphs = {Text("consent.question"), Text("consent.change_later")},
            .note = Text("consent.note"),
            .choices = {{"ConsentAccept", Text("consent.accept"), std::bind_front(answer, true)},
                        {"ConsentRefuse", Text("consent.refuse"), std::bind_front(answer, false)}},
        };
        form.Show();
    }
};

} // namespace

std::unique_ptr<IConsentPlatform> IConsentPlatform::CreateStandIn() {
    return std::make_unique<ConsentPlatformStandIn>();
}

} // namespace pindra::services
