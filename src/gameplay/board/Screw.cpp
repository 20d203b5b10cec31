#include "gameplay/board/Screw.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace pindra::gameplay {

void Screw::SetTint(Color code) {
    for (const Ref<SpriteRenderer>& picture : {_parts.cross, _parts.screw, _parts.stud})
        picture->SetTint(code);
}

void Screw::StudShow() {
    _parts.stud->Object().SetActive(true);
    MoveStud(-0.642f);
}

void Screw::StudHide() {
    MoveStud(0).OnComplete([stud = _parts.stud] { stud->Object().SetActive(false); });
}

Tween Screw::MoveStud(float y) {
    SceneObject& stud = _parts.stud->Object();
    Tweens::Kill(stud);
    return Tweens::LocalMove(stud, {stud.LocalPosition().x, y, stud.LocalPosition().z}, 0.1s).WithEase(Ease::Linear);
}

void Screw::OnFrame() {
    if (!Application::IsDevelopmentBuild())
        return;
    if (Input::WentDown(Key::A))
        StudShow();
    if (Input::WentDown(Key::S))
        StudHide();
}

} // namespace pindra::gameplay
