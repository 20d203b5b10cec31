/*
 * Fills both forms of the privacy window, portrait and landscape, and shows the one that suits the
 * width of the safe area. OnCreate sets texts, icon and click handlers once, and each change of
 * orientation or screen size then repeats only the layout. A click on accept goes to the privacy
 * service. The window does not close itself: the service notices the acceptance and destroys it.
 */
#include "sdk/privacy/PrivacyPolicyController.h"

#include "engine/core/Screen.h"
#include "sdk/Vossel.h"
#include "sdk/device/ScreenOrientationService.h"
#include "sdk/device/ScreenUtility.h"
#include "sdk/privacy/PrivacyPolicyService.h"
#include "sdk/settings/Settings.h"

namespace pindra::sdk {

namespace {

constexpr float UnitsPerInch = 160;

// Three cases: no TCF acceptance is due, it is due from a player who accepted the policy before,
// or both are new. The result refers into the given texts, which must outlive it.
const std::string& DescriptionFor(const IPrivacyPolicyService& service, const PrivacyPolicyTexts& texts) {
    if (!service.IsTcfGdprNeeded())
        return texts.defaultDescription;
    return service.IsGdprAccepted() ? texts.defaultToTcfDescription : texts.tcfDescription;
}

void AcceptPrivatePolicy(IPrivacyPolicyService& service) {
    service.AcceptPrivacyPolicy();
    // One click settles both. If the second stayed open, IsAllAccepted would remain false and the
    // window would never go away.
    if (service.IsTcfGdprNeeded())
        service.AcceptTcfPrivacyPolicy();
}

} // namespace

void PrivacyPolicyController::OnCreate() {
    IPrivacyPolicyService& service = Vossel::Require<IPrivacyPolicyService>();
    const PrivacyPolicyTexts* const overrides = Vossel::Resolve<PrivacyPolicyTexts>();
    const PrivacyPolicyTexts texts = overrides ? *overrides : PrivacyPolicyTexts::GetDefaultTexts();
    const std::string& iconName = Settings::Instance().appIconTexture;

    // Both are prepared, since turning the device can bring up either one later.
    for (const Ref<PrivacyWindowView>& view : {_parts.portraitWindow, _parts.landscapeWindow}) {
        view->SetTexts(texts, DescriptionFor(service, texts));
        view->SetAppIcon(iconName.empty() ? _parts.defaultIcon : Sprite(iconName));
        view->OnAcceptClicked().Subscribe(service, [&service] { AcceptPrivatePolicy(service); });
        view->OnPrivacyLinkClicked().Subscribe(&service, &IPrivacyPolicyService::OpenPrivacyPolicyLink);
        view->OnTermsLinkClicked().Subscribe(&service, &IPrivacyPolicyService::OpenTermsOfUseLink);
    }

    IScreenOrientationService& screen = Vossel::Require<IScreenOrientationService>();
    screen.OnOrientationChanged.Subscribe(*this, [this](ScreenOrientation) { UpdateView(); });
    screen.OnScreenSizeChanged.Subscribe(*this, [this](Vec2) { UpdateView(); });
}

// The order matters: the scale sets how many units the safe area measures, and the popup is chosen
// by that width. At 320 dpi a unit is 2 pixels, so 1080 pixels make 540 units, above the default
// limit of 481, and the landscape window is shown. At 480 dpi they make 360, and it is the
// portrait one.
void PrivacyPolicyController::UpdateView() {
    // Every time, since a window that is resized stands for another screen.
    _parts.canvas->SetPixelsPerUnit(services::INativePlatform::Get().ScreenDpi() / UnitsPerInch);
    UpdateSafeArea();
    UpdatePopupRect();
}

void PrivacyPolicyController::UpdateSafeArea() {
    const ScreenInsets insets = Vossel::Require<ScreenUtility>().GetScreenInsets();
    // Insets become fractions of the screen: with a width of 2000 pixels, 100 on the left and 60
    // on the right give anchors at 0.05 and 0.97.
    _parts.safeAreaRect->SetAnchors(glm::abs(Vec2(insets.left, insets.bottom) / Screen::Size()),
                                    1.0f - glm::abs(Vec2(insets.right, insets.top) / Screen::Size()));
    _parts.safeAreaRect->SetSizeDelta(Vec2(0));
}

void PrivacyPolicyController::UpdatePopupRect() {
    // A width exactly at the limit already counts as landscape.
    const bool isNarrow = _parts.safeAreaRect->Size().x < static_cast<float>(_parts.landscapeStartWidth);
    const Ref<PrivacyWindowView> target = isNarrow ? _parts.portraitWindow : _parts.landscapeWindow;
    // There is no current window on the first call. Later the old one is hidden only if the choice
    // has changed, so a plain resize does not switch it off and on.
    if (_currentActiveWindow && _currentActiveWindow != target)
        _currentActiveWindow->Object().SetActive(false);

    _currentActiveWindow = target;
    target->Object().SetActive(true);
    target->UpdateViewSize();
}

} // namespace pindra::sdk
