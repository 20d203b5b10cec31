/*
 * In a development build, creates one canvas in the persistent scene and puts all the debug tools
 * on it.
 */
#include "scenes/debug/DebugTools.h"

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "scenes/debug/Launcher.h"
#include "scenes/debug/Overlay.h"
#include "scenes/debug/ScreenTools.h"

namespace pindra::scenes {

namespace {

// Over everything, the stand-ins' dialogs too.
constexpr int SortingOrder = 1300;

} // namespace

void StartDebugTools() {
    if (!Application::IsDevelopmentBuild())
        return;

    Scenes::Persistent().Instantiate("DebugTools", [](SceneObject& canvas) {
        canvas.AddComponent<Canvas>(CanvasOptions{.sortingOrder = SortingOrder});
        // The launcher comes first, so the drawers and the console, which are added after it, are
        // drawn over it.
        BuildLauncher(canvas.CreateChild("DebugLauncher"), WidgetType::Base);
        AddScreenTools(canvas);
        AddDebugOverlay(canvas);
    });
}

} // namespace pindra::scenes
