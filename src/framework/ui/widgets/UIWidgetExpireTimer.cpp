/*
 * Asks the provider for the remaining time every quarter second, shows the content only while
 * there is one, and sets the label's text only when the parts to show have changed.
 */
#include "framework/ui/widgets/UIWidgetExpireTimer.h"

#include <fmt/format.h>

namespace pindra::framework {

void UIWidgetExpireTimer::OnEnable() {
    StartRoutine(CoRefresh(GetExpireTimeProvider()));
}

Task<> UIWidgetExpireTimer::CoRefresh(Ref<IExpireTimeProvider> provider) {
    for (;;) {
        const auto remaining = provider ? provider->TryGetActiveExpireTime() : std::nullopt;
        _parts.content->SetActive(remaining.has_value());
        // A provider without an active time writes zero into the hidden label.
        if (provider)
            Write(remaining.value_or(TimeSpan::zero()));
        co_await Delay(0.25s);
    }
}

void UIWidgetExpireTimer::Write(TimeSpan left) {
    const TimeSpan remaining = DurationParts::LeftToShow(left);
    const auto time = DurationParts::Of(remaining);
    // The new parts are stored even as they are compared; `_written` starts empty, so the first
    // write always goes through.
    if (std::exchange(_written, time) == time)
        return;
    _parts.textExpireIn->SetText(_parts.isTimerFormatWithText
                                     ? UIUtility::GetTimerText(remaining, _parts.localizationConfig)
                                     : fmt::format("{}:{:02}:{:02}", time.hours, time.minutes, time.seconds));
}

} // namespace pindra::framework
