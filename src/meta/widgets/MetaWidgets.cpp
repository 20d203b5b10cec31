/*
 * Keeps the level lock, the badge and the build hint in step with the meta services. The lock and
 * the badge wait in a coroutine until the locations service is registered, draw themselves once,
 * then follow its events. The hint subscribes directly in OnEnable and runs on a delay that each
 * end of spending restarts.
 */
#include "meta/widgets/MetaWidgets.h"

#include "economy/app/PanelNames.h"
#include "economy/progress/ProgressLevelService.h"
#include "framework/ui/UI.h"
#include "meta/service/MetaLocationsService.h"

namespace pindra::meta {

namespace {

constexpr Seconds TutorialDelay = 5s;

// The interface is built before the services load, and this one is the last that the widgets need.
Task<> WaitForService() {
    while (!IsServiceRegistered<MetaLocationsService>())
        co_await EndOfFrame();
}

bool IsMetaScreenOpen() {
    return UI::Instance()->CurrentScreenId() == economy::ScreenName::MetaLocationsScreen;
}

} // namespace

Task<> UIWidgetMetaBlocker::AsyncSetup() {
    co_await WaitForService();
    // Drawn once before subscribing, because the event reports later changes and not the level
    // already reached.
    UpdateView();
    ResolveService<economy::ProgressLevelService>().EventLevelNumberUpdated.Subscribe(WhileEnabled(),
                                                                                      [this](int) { UpdateView(); });
}

void UIWidgetMetaBlocker::UpdateView() const {
    const auto& service = ResolveService<MetaLocationsService>();
    _parts.textBlocker->SetText(Localization::Format(_parts.blockerText.term, service.RequiredLevel()));
    _parts.blocker->SetActive(service.IsMetaLocationsBlockedByCurrentLevelNumber());
}

Task<> UIWidgetMetaNotificator::AsyncSetup() {
    co_await WaitForService();
    UpdateView();
    // This handler can hide the badge but never show it. After the player leaves the meta screen
    // it stays hidden until the currency changes or the widget is enabled again.
    UI::Instance()->OnScreenChanged.Subscribe(WhileEnabled(), [this](const std::string&) {
        if (IsMetaScreenOpen())
            _notificator->SetActive(false);
    });
    ResolveService<MetaCurrencyService>().EventMetaCurrencyUpdated.Subscribe(WhileEnabled(), [this](int) {
        if (!IsMetaScreenOpen())
            UpdateView();
    });
}

void UIWidgetMetaNotificator::UpdateView() const {
    const std::optional<AffordableBuildings> affordable = ResolveService<MetaLocationsService>().CanShowNotificator();
    // The screen is checked here too, since the widget may be enabled while the meta screen is
    // already open. With nothing affordable, the badge is hidden and its number is set to 0.
    _notificator->SetActive(affordable && !IsMetaScreenOpen());
    _text->SetNumber(affordable ? affordable->buildingsCount : 0);
}

void UIWidgetMetaTutorial::OnEnable() {
    auto& service = ResolveService<MetaLocationsService>();
    service.EventSpendCurrencyBegin.Subscribe(WhileEnabled(), [this] {
        // Stops the countdown as well as hiding the hint, or a delay already running would bring
        // it up in the middle of building.
        _delay.Stop();
        _tutorialView->SetActive(false);
    });
    service.EventSpendCurrencyEnd.Subscribe(WhileEnabled(), [this] { ShowWithDelay(); });

    _tutorialView->SetActive(service.IsShowTutorialOnEnter());
    // A hint that is already visible needs no countdown; the next one starts when spending ends.
    if (!service.IsShowTutorialOnEnter())
        ShowWithDelay();
}

void UIWidgetMetaTutorial::ShowWithDelay() {
    // The earlier countdown is dropped first, so that the five seconds run from the latest end of
    // spending and not from an older one.
    _delay.Stop();
    _delay = CallAfter(Delay(TutorialDelay), WhileEnabled(), [this] { _tutorialView->SetActive(true); });
}

} // namespace pindra::meta
