#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "framework/Basics.h"

namespace pindra::framework {

// Rests the animator beside it once its clip has played, and lets it play again each time the object is shown.
class UIWidgetAnimatorDisabler final : public Component {
public:
    // For an animation event at the end of the clip.
    void OnAnimationCompleted() { Object().RequireComponent<Animator>().SetEnabled(false); }

private:
    void OnDisable() override { Object().RequireComponent<Animator>().SetEnabled(true); }
};

// Takes a layout aid out of the running game.
class UIWidgetDestroyInRelease final : public Component {
private:
    void OnCreate() override { Object().Destroy(); }
};

class UIDebugSwitchableContent final : public Component {
public:
    UIDebugSwitchableContent(Ref<SceneObject> switchableContent, Ref<Toggle> toggleToSwitch)
        : _switchableContent(switchableContent), _toggleToSwitch(toggleToSwitch) {}

private:
    void OnCreate() override {
        _toggleToSwitch->ValueChanged.Subscribe(*this, [this](bool isOn) { _switchableContent->SetActive(isOn); });
    }

    Ref<SceneObject> _switchableContent;
    Ref<Toggle> _toggleToSwitch;
};

} // namespace pindra::framework
