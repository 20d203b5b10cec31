#pragma once

#include "engine/render/Camera.h"

namespace pindra::gameplay {

// Turns a press that the UI does not take into a tap on a screw or, while the hammer is armed, a strike at a plate.
// Positions are screen pixels. Once the level is won or lost the board takes no press, until keep playing or the next
// load: it stays as the verdict found it. In the moment between a bomb's blast and its loss, screws still go.
class InputController final : public Component {
public:
    // Screws are picked through the main camera unless another is given.
    explicit InputController(Ref<Camera> cam = {}) : _cam(cam) {}

    static bool IsInputOverUI(Vec2 position);
    void CheckInput(Vec2 position);
    void RegularInput(Vec2 position);

    // A strike that finds no plate leaves the hammer striking, until its hint is closed.
    static void HammerInput(Vec2 position);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Camera> _cam;
    bool _isVerdictGiven = false;
};

} // namespace pindra::gameplay
