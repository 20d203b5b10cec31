#include "gameplay/mechanics/ScrewShutter.h"

#include "engine/scene/SceneObject.h"
#include "framework/logging/VosselLog.h"
#include "gameplay/board/BoardLayers.h"

#include <utility>

namespace pindra::gameplay {

void ScrewShutter::Initialization(bool isBlockedOnStart, int layer) {
    VosselLog::LogFormat("2__{}", layer);
    SetState(isBlockedOnStart);
    ChangeLevel(layer);
}

void ScrewShutter::PreviewInit(bool, int layer) {
    VosselLog::LogFormat("1__{}", layer);
    ChangeLevel(layer);
}

void ScrewShutter::ChangeLevel(int layer) {
    for (const Ref<Drawable>& door : _parts.srs)
        door->OwnMaterial().SetRenderQueue(RenderQueueOf(BoardPart::Mechanic, layer));
    _parts.ring->OwnMaterial().SetRenderQueue(RenderQueueOf(BoardPart::MechanicTrim, layer));
}

// Only when the circle moved or grew, and not called at all until the shutter moves again: its centre is built
// beneath it and moves only with it. Reading the centre's place makes sure that the next move is heard of.
void ScrewShutter::OnLateFrame() {
    const Vec4 circle(Vec2(_parts.center->Position()), _parts.center->Position().z, _parts.center->Scale().x);
    if (std::exchange(_cutAround, circle) == circle) {
        PauseStep(LateFrame);
        return;
    }
    for (const Ref<Drawable>& door : _parts.srs) {
        Material& material = door->OwnMaterial();
        material.SetVector("_Center", Vec4(Vec3(circle), 0));
        material.SetFloat("_Radius", circle.w);
    }
}

} // namespace pindra::gameplay
