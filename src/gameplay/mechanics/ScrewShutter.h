#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Drawable.h"

#include <optional>
#include <vector>

namespace pindra::gameplay {

// The picture of a shutter: doors that slide shut within a ring.
class ScrewShutter final : public Component {
public:
    // The animator's bool for closed.
    static constexpr char Blocked[] = "Blocked";

    struct Parts {
        Ref<Animator> anim;
        std::vector<Ref<Drawable>> srs; // The doors, which their shader cuts to a circle.
        Ref<Drawable> ring;
        Ref<SceneObject> center; // Its scale is that circle's radius.
    };

    explicit ScrewShutter(Parts parts) : _parts(std::move(parts)) {}

    void Initialization(bool isBlockedOnStart, int layer);
    void PreviewInit(bool isBlockedOnStart, int layer);
    void SetState(bool isBlocked) { _parts.anim->SetBool(Blocked, isBlocked); }

private:
    void OnCreate() override { WatchPose(); }
    void OnLateFrame() override;
    void OnPoseChanged() override { ResumeStep(LateFrame); }
    void ChangeLevel(int layer);

    Parts _parts;
    std::optional<Vec4> _cutAround; // The circle last given to the doors: centre and radius.
};

} // namespace pindra::gameplay
