/*
 * Builds a debug row for each configured booster, with its count and buttons that take or give one
 * through `BoostersService`. A press doesn't touch the label: the new count comes back as
 * `MessageBoosterCountUpdated`.
 */
#include "economy/boosters/BoostersDebug.h"

#include "economy/boosters/BoostersService.h"
#include "framework/messages/MessageManager.h"
#include "framework/scene/TransformExtensions.h"

namespace pindra::economy {

void BoostersDebug::OnEnable() {
    for (const BoosterEntryConfig& booster : ResolveService<BoostersService>().BoostersList())
        DebugSheet(Object()).AddRow().Object().AddComponent<BoosterEntryDebug>(booster.BoosterId, booster.IconSmall);
}

// `OnEnable` adds all rows again, so rows left here would show up twice.
void BoostersDebug::OnDisable() {
    TransformExtensions::RemoveAllChildren(Object());
}

void BoosterEntryDebug::Build(DebugSheet row) {
    row.AddIcon(_icon);
    row.AddText(_boosterId, 2);
    _textCount = row.AddText({}, 0.7f);
    row.AddButton("Remove" + _boosterId, "-1",
                  [this] { ResolveService<BoostersService>().RemoveBooster(_boosterId, 1); });
    row.AddButton("Add" + _boosterId, "+1", [this] { ResolveService<BoostersService>().AddBooster(_boosterId, 1); });
}

void BoosterEntryDebug::OnEnable() {
    // The message tells only of later writes, so the present count is read once here. `_textCount`
    // comes from `Build`, which has to run before this.
    ShowCount(ResolveService<BoostersService>().GetBoosterCount(_boosterId));
    RegisterHandler<MessageBoosterCountUpdated>(WhileEnabled(), [this](const auto& message) {
        if (message.boosterId == _boosterId)
            ShowCount(message.count);
    });
}

void BoosterEntryDebug::ShowCount(int count) const {
    _textCount->SetText(fmt::format("({})", count));
}

} // namespace pindra::economy
