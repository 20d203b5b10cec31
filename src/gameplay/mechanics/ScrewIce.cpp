/*
 * Breaks the ice on a screw one part at a time. ScrewIce walks its list of parts with an index
 * that only moves forward, and each IcePeace swaps its whole picture for shards that shrink away.
 * The shards stay inactive from creation until their part breaks.
 */
#include "gameplay/mechanics/ScrewIce.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/board/BoardLayers.h"

namespace pindra::gameplay {

void IcePeace::OnCreate() {
    for (const Ref<Drawable>& shard : _parts.shards)
        shard->Object().SetActive(false);
}

void IcePeace::ChangeLevel(int layer) {
    const int queue = RenderQueueOf(BoardPart::Mechanic, layer);
    _parts.whole->OwnMaterial().SetRenderQueue(queue);
    for (const Ref<Drawable>& shard : _parts.shards)
        shard->OwnMaterial().SetRenderQueue(queue);
}

void IcePeace::Break() {
    constexpr Seconds BreakTime = 0.3s;
    _parts.whole->SetEnabled(false);
    Tweens::Scale(Object(), 2, BreakTime).WithEase(Ease::Linear);
    for (const Ref<Drawable>& shard : _parts.shards) {
        shard->Object().SetActive(true);
        // The handle is captured by value, because the callback runs after this loop has ended.
        Tweens::Scale(shard->Object(), 0, BreakTime).WithEase(Ease::InQuad).OnComplete([shard] {
            shard->Object().SetActive(false);
        });
    }
    _parts.ps->Clear();
    _parts.ps->Play();
}

void ScrewIce::Initialization(int, int layer) {
    for (const Ref<IcePeace>& part : _icePeaces)
        part->ChangeLevel(layer);
}

void ScrewIce::BreakNext() {
    // Further calls after the last part do nothing: with 2 parts, _next stops at 2.
    if (_next < _icePeaces.size())
        _icePeaces[_next++]->Break();
}

// Its developer key, as a screw has them.
void ScrewIce::OnEnable() {
    Input::KeyWentDown().Subscribe(WhileEnabled(), [this](Key key) {
        if (Application::IsDevelopmentBuild() && key == Key::S)
            BreakNext();
    });
}

} // namespace pindra::gameplay
