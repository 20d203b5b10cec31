#pragma once

#include "gameplay/core/ScrewBoxConfig.h"
#include "gameplay/toolbox/BoxScrewHole.h"

#include <span>
#include <vector>

namespace pindra::gameplay {

// One position of the toolbox row, showing whichever box of the queue stands there. Lengths are canvas units.
class Box final : public Component {
public:
    struct Parts {
        Ref<SceneObject> view; // All that is drawn; hidden while there is no box.
        Ref<SceneObject> holesRoot;
        Template holeViewObject; // Has a `BoxScrewHole` on its root.
        Ref<SpriteRenderer> body;
        Ref<SpriteRenderer> handle;
        Ref<SceneObject> lidHinge;
        Ref<SpriteRenderer> lid;
    };

    static constexpr float SlotDistance = 116;
    static constexpr float OneSlotWidth = 160;

    explicit Box(Parts parts) : _parts(std::move(parts)) {}

    // An empty, shut box, or none for null.
    void Init(const ScrewBoxConfig* config);

    // Takes over another position's box, with its screws and with the slots that flights are heading for.
    void TakeConfigOfTargetBox(Box& targetBox);

    // `None` when there is no box.
    ColorType ScrewColor() const { return _colorType; }
    std::span<const Ref<BoxScrewHole>> Holes() const { return _boxHoles; }
    float Width() const;

    // The first from the left that neither holds nor awaits a screw, or null.
    BoxScrewHole* TryGetEmptySlotOfType(ScrewType headType) const;
    BoxScrewHole* TryGetEmptySlotOfTypeWithException(ScrewType headType, const IScrewHole* exception) const;
    BoxScrewHole* GetEmptySlot() const;
    bool HasEmptySlot() const { return GetEmptySlot() != nullptr; }

    // No box counts as full. The first time that a box is found full, a vibration signal is raised.
    bool BoxIsFull();
    bool IsFull() const; // Without the signal.

    // From 0, open, to 1, shut.
    float LidClosure() const { return _lidClosure; }
    void SetLidClosure(float closure);

private:
    void OnCreate() override;
    void OnBoxesChanged() { _alreadyVibratedOnFull = false; }

    void ClearHolesList();
    void PlaceHoles();
    void SetHolesTypes(std::span<const ScrewHoleModifier> modifiers);
    void ResizeBox();
    void ShowBox();

    Parts _parts;
    std::vector<Ref<BoxScrewHole>> _boxHoles;
    ColorType _colorType = ColorType::None;
    float _lidClosure = 1;
    bool _alreadyVibratedOnFull = false;
};

} // namespace pindra::gameplay
