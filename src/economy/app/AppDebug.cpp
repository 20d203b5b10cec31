/*
 * Fills two debug panels with one button each; the level skip goes through `EconomicsApp`, which
 * is resolved at the click, not at building.
 */
#include "economy/app/AppDebug.h"

#include "economy/app/EconomicsApp.h"
#include "engine/core/Application.h"

namespace pindra::economy {

void PrefsDebug::Build(DebugSheet sheet) {
    sheet.AddButton("DeletePrefs", "Delete all and quit", [] { Application::QuitAfresh(); });
}

void UIDebugGameScreen::Build(DebugSheet sheet) {
    sheet.AddButton("NextLevel", "Next level", [] { ResolveService<EconomicsApp>().DebugForceNextLevel(); });
}

} // namespace pindra::economy
