/*
 * Adds a debug panel that changes lives through the same service calls as the game, so its buttons
 * also move the refill timer and raise the usual events.
 */
#include "economy/lives/LivesDebug.h"

#include "economy/lives/LivesService.h"

namespace pindra::economy {

void LivesDebug::Build(DebugSheet sheet) {
    const DebugSheet count = sheet.AddRow();
    _textLives = count.AddText();
    count.AddButton("RemoveLive", "-1", [] { ResolveService<LivesService>().RemoveLives(1); });
    count.AddButton("AddLive", "+1", [] { ResolveService<LivesService>().AddLives(1); });

    // The buttons give minutes and the timer takes seconds, so 30 becomes 1800. Grants stack:
    // pressing it twice gives an hour.
    const DebugSheet infinity = sheet.AddRow("Infinite");
    for (const int minutes : {1, 30, 60}) {
        infinity.AddButton(fmt::format("ApplyInfinity{}Min", minutes), fmt::format("{} min", minutes),
                           [minutes] { ResolveService<LivesService>().Timer().TryApplyInfinity(minutes * 60); });
    }
    infinity.AddButton("CancelInfinity", "Cancel", [] { ResolveService<LivesService>().Timer().CancelInfinity(); });
}

void LivesDebug::OnEnable() {
    LivesService& lives = ResolveService<LivesService>();
    // Needs the label that Build created.
    ShowValue(*_textLives, lives.Lives(), lives.EventLivesUpdated);
}

} // namespace pindra::economy
