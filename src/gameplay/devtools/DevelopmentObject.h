#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::gameplay {

// Marks an object that only serves while a scene is being put together. It is gone at the end of the frame in which it
// is created, and until then follows the class-wide visibility.
class DevelopmentObject final : public Component {
public:
    static inline RunLocal<Event<bool>> VisibilityChange;

    static bool Visible() { return !*_isHidden; }

    static void SetVisible(bool isVisible) {
        *_isHidden = !isVisible;
        VisibilityChange->Raise(isVisible);
    }

private:
    void OnCreate() override {
        Object().Destroy();
        VisibilityChange->Subscribe(this, &DevelopmentObject::EvaluateVisibility);
        EvaluateVisibility(Visible());
    }

    void EvaluateVisibility(bool isVisible) { Object().SetActive(isVisible); }

    static inline RunLocal<bool> _isHidden;
};

} // namespace pindra::gameplay
