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

// The developer keys. Told of a key, rather than asking each frame, a board of many screws costs nothing at rest.
void Screw::OnEnable() {
    Input::KeyWentDown().Subscribe(WhileEnabled(), [this](Key key) { OnKey(key); });
}

void Screw::OnKey(Key key) {
    if (!Application::IsDevelopmentBuild())
        return;
    if (key == Key::A)
        StudShow();
    if (key == Key::S)
        StudHide();
}

} // namespace pindra::gameplay
