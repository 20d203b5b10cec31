#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/SceneObject.h"

namespace pindra::gameplay {

// The root of a level's tutorial. Its message pops up with the level and leaves with the first box.
class TutorialMessage final : public Component {
public:
    explicit TutorialMessage(Ref<SceneObject> message) : _message(message) {}

private:
    void OnCreate() override;
    void Dismiss();

    Ref<SceneObject> _message;
    LifetimeScope _untilDismissed;
};

// The level loader places a level's tutorial beneath this object.
class TutorialRoot final : public Component, public HasInstance<TutorialRoot> {
    void OnCreate() override { SetInstance(this); }
};

} // namespace pindra::gameplay
