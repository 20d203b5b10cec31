#pragma once

// Boxes for a canvas: a second family of views, apart from the toolbox that the game is played with.

#include "engine/ui/Image.h"
#include "gameplay/canvas_views/ScrewSlot.h"

#include <vector>

namespace pindra::gameplay {

// Builds a row of slots from a colour and a count. Without a colour it is hidden and has no slots.
class CanvasBox : public Component {
public:
    struct SlotRow {
        Ref<CanvasGroup> group;
        Ref<SceneObject> slotsRoot;
        Template slotViewObject; // Builds a `ScrewSlot`.
    };

    void Init(ColorType type, int slotCount);
    void ApplyState();

    ColorType Type() const { return _type; }
    const std::vector<Ref<ScrewSlot>>& SlotList() const { return _slotList; }

    // The first without a colour, or null.
    ScrewSlot* GetEmptySlot() const;

protected:
    CanvasBox(SlotRow row, float slotStep) : _row(std::move(row)), _slotStep(slotStep) {}

    int SlotCount() const { return _slotCount; }

private:
    virtual void ApplyLook() = 0;

    void ClearSlotList();
    void SetupSlots();

    SlotRow _row;
    float _slotStep;
    ColorType _type = ColorType::None;
    int _slotCount = 0;
    std::vector<Ref<ScrewSlot>> _slotList;
};

// Takes on the box's colour.
class Box_02 final : public CanvasBox {
public:
    static constexpr float SlotStep = 101;

    struct Parts {
        SlotRow row;
        Ref<SceneObject> holes; // Its children mark the holes.
        Ref<RectTransform> box;
        Ref<RectTransform> inner;
        Ref<RectTransform> lid; // Optional.
        Ref<Image> handleImg;
        Ref<Image> boxImg;
        Ref<Image> boxUpImg; // Optional.
    };

    explicit Box_02(const Parts& parts) : CanvasBox(parts.row, SlotStep), _parts(parts) {}

    // Spreads the markers out as the slots are.
    void SetHoles();

private:
    void ApplyLook() override;
    void ResizeBox();
    void UpdateBoxColor();

    Parts _parts;
};

// Keeps the art that it was built with: `ResourceManager` has none for a particular colour.
class ScrewBox final : public CanvasBox {
public:
    static constexpr float SlotStep = 67;

    ScrewBox(SlotRow row, Ref<RectTransform> boxBody) : CanvasBox(std::move(row), SlotStep), _boxBody(boxBody) {}

private:
    void ApplyLook() override;

    Ref<RectTransform> _boxBody;
};

} // namespace pindra::gameplay
