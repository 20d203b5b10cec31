/*
 * Formats the current level number into the localized text anew at each enabling, keeping nothing
 * between two showings.
 */
#include "economy/progress/UIWidgetLevelNumber.h"

#include "economy/progress/ProgressLevelService.h"
#include "framework/locator/ServiceLocator.h"

namespace pindra::economy {

void UIWidgetLevelNumber::OnEnable() {
    const int levelNumber = ResolveService<ProgressLevelService>().LevelNumber();
    _textLevel->SetText(Localization::Format(_localizedTextLevel.term, levelNumber));
}

} // namespace pindra::economy
