/*
 * Fills the row of levels, starting from the current one, and starts that level when play is
 * clicked. The row is filled on enabling and again whenever the level number changes while the
 * screen is enabled.
 */
#include "economy/main_screen/UIMainScreen.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "economy/progress/ProgressLevelService.h"
#include "engine/core/Saturate.h"

namespace pindra::economy {

void UIWidgetProgressLevel::UpdateView(int levelNumber, bool isCurrentLevel, LevelDifficultyType levelDifficultyType) {
    _parts.textLevelNumber->SetNumber(levelNumber);
    _parts.currentLevel->SetActive(isCurrentLevel);
    if (isCurrentLevel)
        _parts.widgetLevelDifficulty->UpdateView(levelDifficultyType);
    else
        _parts.widgetLevelDifficulty->HideView();
}

void UIMainScreen::OnEnable() {
    ResolveService<ProgressLevelService>().EventLevelNumberUpdated.Subscribe(WhileEnabled(),
                                                                             [this](int) { FillLevels(); });
    _parts.buttonPlay->OnClick.Subscribe(WhileEnabled(), [] {
        PlayHaptic(VibrationPlaceId::ClickedPlayLevel);
        ResolveService<EconomicsApp>().AsyncTryStartCurrentLevel(/*isIgnoreLivesCheck*/ false).Forget();
    });
    // The subscription lasts only while the screen is enabled, so a change made in the meantime is
    // picked up here.
    FillLevels();
}

void UIMainScreen::FillLevels() {
    const ProgressLevelService& progress = ResolveService<ProgressLevelService>();
    for (int i = 0; i < std::ssize(_parts.widgetLevels); ++i) {
        // At level 12, three cells show 12, 13 and 14. Near the largest int the sum stays at that
        // limit instead of overflowing, so the last cells would repeat the number.
        const int levelNumber = SaturatingAdd(progress.LevelNumber(), i);
        _parts.widgetLevels[i]->UpdateView(levelNumber, i == 0, progress.Config().GetLevelDifficultyType(levelNumber));
    }
}

} // namespace pindra::economy
