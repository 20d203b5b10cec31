#include "gameplay/mechanics/ScrewShutter.h"

#include "engine/scene/SceneObject.h"
#include "framework/logging/VosselLog.h"
#include "gameplay/board/BoardLayers.h"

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

void ScrewShutter::OnLateFrame() {
    for (const Ref<Drawable>& door : _parts.srs) {
        Material& material = door->OwnMaterial();
        material.SetVector("_Center", Vec4(_parts.center->Position(), 0));
        material.SetFloat("_Radius", _parts.center->Scale().x);
    }
}

} // namespace pindra::gameplay
