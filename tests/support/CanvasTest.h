#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Inspection.h"
#include "support/EngineTest.h"

namespace pindra::tests {

// A canvas of 1080 by 1920 units on a screen of half as many pixels.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        Screen::Resize(540, 960);
        canvas.AddComponent<Canvas>();
    }

    static SceneObject& AddRect(SceneObject& parent, std::string name, const Placement& placement = Placement::Fill()) {
        return RectTransform::CreateChild(parent, std::move(name), placement).Object();
    }

    // A control of 200 by 200 units that taps can hit.
    template <class T = Button, class... Args>
    static T& AddControl(SceneObject& parent, std::string name, Vec2 offset = Vec2(0), Args&&... args) {
        SceneObject& object = AddRect(parent, std::move(name), Placement::Centred(Vec2(200), offset));
        object.AddComponent<RaycastArea>();
        return object.AddComponent<T>(std::forward<Args>(args)...);
    }

    void TapButton(std::string_view name) { Tap(Inspection::PointOnButton(name).value()); }

    const Vec2 middle{270, 480};
    SceneObject& canvas = CreateObject("Canvas");
};

} // namespace pindra::tests
