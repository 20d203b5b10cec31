#pragma once

#include "framework/ui/UI.h"
#include "monetisation/store/UIStoreConfig.h"

namespace pindra::scenes {

// The headers and rows of the catalogue's groups.
monetisation::UIStoreConfig DeclareStoreLayout();

// The store as a tab of the main screen, and over whatever the player is short of coins for.
ScreenTemplate DeclareStoreScreen();
UIPopup& AddStorePopup(SceneObject& popups);

} // namespace pindra::scenes
