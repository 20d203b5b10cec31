#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/SceneObject.h"

namespace pindra::gameplay {

// Marks the root of a level's tutorial.
class TutorialMessage final : public Component {};

// The level loader places a level's tutorial beneath this object.
class TutorialRoot final : public Component, public HasInstance<TutorialRoot> {
    void OnCreate() override { SetInstance(this); }
};

} // namespace pindra::gameplay
