/*
 * Keeps the count, the badges and the timer text in step with the lives service while the widget
 * is enabled. Changes of lives and of the infinite state lead to UpdateView, which reads the whole
 * state afresh, while the refill and infinity timers both feed UpdateTimer.
 */
#include "economy/lives/UIWidgetLives.h"

#include "economy/lives/LivesService.h"
#include "framework/locator/ServiceLocator.h"

namespace pindra::economy {

void UIWidgetLives::OnEnable() {
    LivesService& lives = ResolveService<LivesService>();
    LivesTimer& timer = lives.Timer();

    UpdateView();
    lives.EventLivesUpdated.Subscribe(WhileEnabled(), [this](int) { UpdateView(); });
    timer.EventInfinityStateUpdated.Subscribe(WhileEnabled(), [this](bool) { UpdateView(); });

    UpdateTimer(timer.CachedTimeSpan());
    timer.EventRefillTimerUpdated.Subscribe(WhileEnabled(), [this](TimeSpan left) { UpdateTimer(left); });
    timer.EventInfinityTimerUpdated.Subscribe(WhileEnabled(), [this](TimeSpan left) { UpdateTimer(left); });
}

void UIWidgetLives::UpdateView() {
    LivesService& lives = ResolveService<LivesService>();
    const bool isInfinite = lives.Timer().IsInfinityActive();
    const bool isFull = lives.IsMaxCount() && !isInfinite;

    _parts.textLives->SetNumber(lives.Lives());
    _parts.contentMax->SetActive(isFull);
    _parts.infinityIcon->SetActive(isInfinite);
    // Infinite lives keep the timer visible even at the maximum count, as there is still a time to
    // show until they end.
    _parts.textTimer->Object().SetActive(!isFull);
}

void UIWidgetLives::UpdateTimer(TimeSpan timeSpan) {
    const TimeSpan shown = DurationParts::LeftToShow(timeSpan);
    const DurationParts time = DurationParts::Of(shown);
    // Only a change in the shown parts sets the text, so ticks within the same shown time do no
    // text work.
    if (std::exchange(_shownTime, time) != time)
        _parts.textTimer->SetText(UIUtility::GetTimerText(shown, _parts.localizationConfig));
}

} // namespace pindra::economy
