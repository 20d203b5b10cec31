#pragma once

#include "gameplay/canvas_views/ScrewSlot.h"

#include <array>

namespace pindra::gameplay {

// Shatters the highest plate under every press.
class FractureController final : public Component {
    void OnFrame() override;
};

// Flies a red screw round the first three slots and a green one round the last three, at the keys Q and W.
class ScrewMovementTester final : public Component {
public:
    using Slots = std::array<Ref<ScrewSlot>, 5>;

    explicit ScrewMovementTester(const Slots& slots) : _slots(slots) {}

    void MoveQ() { MoveOn(ColorType::Red, 0); }
    void MoveE() { MoveOn(ColorType::Green, 2); }

private:
    void OnFrame() override;
    void MoveOn(ColorType color, std::size_t firstSlot);

    Slots _slots;
};

} // namespace pindra::gameplay
