/*
 * Fills `launcher` with its plate, lines and counters, by `type`.
 */
#pragma once

#include "framework/debug/PanelWidget.h"

namespace pindra::scenes {

void BuildLauncher(SceneObject& launcher, WidgetType type);

} // namespace pindra::scenes
