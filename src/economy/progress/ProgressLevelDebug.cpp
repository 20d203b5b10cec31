/*
 * Adds a debug row that shows the current level number and lets a tester jump to another level. A
 * jump writes the number through the progress service, then moves the last-seen unlock markers to
 * match.
 */
#include "economy/progress/ProgressLevelDebug.h"

#include "economy/boosters/BoostersService.h"
#include "economy/features/ProgressFeaturesService.h"
#include "economy/progress/ProgressLevelService.h"

namespace pindra::economy {

namespace {

void JumpToLevel(int levelNumber) {
    ProgressLevelService& progress = ResolveService<ProgressLevelService>();
    // This comes first because the stored number is read back below, after anything under 1 was
    // raised to 1. Entering 12 sets the markers to 11; entering -4 stores 1 and sets them to 0.
    progress.DebugForceSetLevel(levelNumber);

    // What the skipped levels unlock counts as announced.
    const int levelBefore = progress.LevelNumber() - 1;
    ResolveService<BoostersService>().SetLastSeenBoosterUnlockOnLevelNumber(levelBefore, "");
    ResolveService<ProgressFeaturesService>().SetLastSeenFeatureUnlockOnLevelNumber(levelBefore);
}

} // namespace

void ProgressLevelDebug::Build(DebugSheet sheet) {
    const DebugSheet row = sheet.AddRow();
    _textLevel = row.AddText();
    row.AddNumberSetter("LoadLevel", JumpToLevel);
}

void ProgressLevelDebug::OnEnable() {
    ProgressLevelService& progress = ResolveService<ProgressLevelService>();
    ShowValue(*_textLevel, progress.LevelNumber(), progress.EventLevelNumberUpdated);
}

} // namespace pindra::economy
