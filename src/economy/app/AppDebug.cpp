#include "economy/app/AppDebug.h"

#include "economy/app/EconomicsApp.h"
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"

namespace pindra::economy {

void PrefsDebug::Build(DebugSheet sheet) {
    sheet.AddButton("DeletePrefs", "Delete all and quit", [] {
        Preferences::DeleteAll();
        Application::Quit();
    });
}

void UIDebugGameScreen::Build(DebugSheet sheet) {
    sheet.AddButton("NextLevel", "Next level", [] { ResolveService<EconomicsApp>().DebugForceNextLevel(); });
}

} // namespace pindra::economy
