/*
 * Two testers that poll the input each frame: one breaks the plate under the pointer, the other
 * raises `ScrewMove` to send a screw round a ring of slots.
 */
#include "gameplay/devtools/Testers.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/logging/VosselLog.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/board/Plate.h"
#include "gameplay/core/GameEvent.h"

namespace pindra::gameplay {

void FractureController::OnFrame() {
    const Camera* const camera = Camera::Main();
    if (!camera || !Input::WentDown())
        return;

    const Vec2 point = camera->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0));
    if (Plate* const plate = Plate::HighestAt(point, ScrewRadius))
        plate->Fracture(Vec3(point, 0));
    else
        VosselLog::LogWarning(">>> ПОСМОТРЕТЬ Разбиение");
}

void ScrewMovementTester::OnFrame() {
    if (Input::WentDown(Key::Q))
        MoveQ();
    if (Input::WentDown(Key::W))
        MoveE();
}

void ScrewMovementTester::MoveOn(ColorType color, std::size_t firstSlot) {
    // The two rounds share slot 2. From slot 4 the green screw goes on to slot 2, as (2 + 1) % 3
    // is 0. Only the first slot of that colour moves.
    const auto round = std::span(_slots).subspan(firstSlot, 3);
    for (std::size_t i = 0; i < round.size(); ++i) {
        if (round[i]->ScrewColor() == color)
            return GameEvent::ScrewMove->Raise(*round[i], *round[(i + 1) % round.size()], false, true);
    }
}

} // namespace pindra::gameplay
