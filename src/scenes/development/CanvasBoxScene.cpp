/*
 * Builds a development scene that compares two kinds of screw box side by side. Each box is made
 * from pictures, a row for its slots and a template that creates one slot. A gallery component on
 * the canvas holds the current colour and slot count, and initialises both boxes again whenever
 * either changes. The buttons on the tool card call the gallery, which also writes the caption.
 */
#include "scenes/development/CanvasBoxScene.h"

#include "engine/core/EnumNames.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "gameplay/canvas_views/CanvasBox.h"
#include "scenes/development/ToolCard.h"
#include "scenes/puzzle/ScrewArt.h"
#include "scenes/theme/Elements.h"

namespace pindra::scenes {

using namespace gameplay;

namespace {

constexpr int MostSlots = 6;

Node<Image> AddTinted(SceneObject& parent, std::string_view sprite) {
    const auto picture = AddPicture(parent, sprite, ColorCode(ColorType::Gray));
    picture->SetSharedMaterial(TintMaterial(RenderQueues::Transparent));
    return picture;
}

CanvasBox::SlotRow AddSlotRow(SceneObject& box, float slotDiameter) {
    // The group and the slots' root are made at once, but the slot itself is only a template, run
    // later for each slot. It therefore holds the diameter by value.
    return {.group = box.AddComponent<CanvasGroup>(),
            .slotsRoot = AddGroup(box, "Slots", Vec2(0)),
            .slotViewObject = [slotDiameter](SceneObject& slot) {
                RectTransform::Add(slot, Placement::Centred(Vec2(slotDiameter)));
                slot.AddComponent<ScrewSlot>(AddSlotPictures(slot, ColorType::None, slotDiameter));
            }};
}

CanvasBox& AddTintedBox(SceneObject& root) {
    const auto handle = AddTinted(root, "puzzle/toolbox/handle").On(Anchor::Centre, {0, 92});
    const auto body = AddTinted(root, "puzzle/toolbox/body").On(Anchor::Centre, {0, -8});
    const auto inner = AddGroup(root, "Inner", Vec2(0));
    // The row is made after the handle, body and inner group, so the slots are drawn on top of
    // them.
    return root.AddComponent<Box_02>(Box_02::Parts{.row = AddSlotRow(root, 92),
                                                   .holes = AddGroup(inner, "Holes"),
                                                   .box = body,
                                                   .inner = inner,
                                                   .handleImg = handle,
                                                   .boxImg = body});
}

CanvasBox& AddPlainBox(SceneObject& root) {
    // Unlike in the tinted box, this handle is not handed to the box component; it is there for
    // looks.
    AddTinted(root, "puzzle/toolbox/handle").Size({88, 32}).On(Anchor::Centre, {0, 60});
    const auto body = AddGroup(root, "Body", Vec2(0));
    AddOutlinedBox(body, Tones::Grey.base, Tones::Grey.dark, 24);
    return root.AddComponent<ScrewBox>(AddSlotRow(root, 62), body);
}

// Gives all boxes the same colour and slots.
class BoxGallery final : public Component {
public:
    BoxGallery(std::vector<Ref<CanvasBox>> boxes, Ref<Label> caption) : _boxes(std::move(boxes)), _caption(caption) {}

    void NextColor() {
        // The modulus is one more than `ScrewColorCount`, so the cycle takes in value 0 as well:
        // after the value `ScrewColorCount` comes 0, then 1.
        _color = static_cast<ColorType>((static_cast<int>(_color) + 1) % (ScrewColorCount + 1));
        Refresh();
    }

    void AddSlots(int count) {
        // At either limit the count stays put, so one more slot at 6 still gives 6, yet the boxes
        // are initialised again.
        _slotCount = std::clamp(_slotCount + count, 1, MostSlots);
        Refresh();
    }

    void AddScrew() const {
        for (const Ref<CanvasBox>& box : _boxes) {
            // Each box takes the screw in its own next empty slot. A box with none left gives null
            // and is skipped.
            if (ScrewSlot* const slot = box->GetEmptySlot())
                slot->SetScrewColor(_color);
        }
    }

private:
    // Waits for the start, by which time the whole scene is built, so the boxes are not
    // initialised halfway through.
    void OnStart() override { Refresh(); }

    void Refresh() const {
        for (const Ref<CanvasBox>& box : _boxes)
            box->Init(_color, _slotCount);
        _caption->SetText(fmt::format("{}, slots: {}", EnumName(_color), _slotCount));
    }

    std::vector<Ref<CanvasBox>> _boxes;
    Ref<Label> _caption;
    ColorType _color = ColorType::Red;
    int _slotCount = 3;
};

SceneObject& AddExhibit(SceneObject& canvas, std::string name, float y) {
    // The label must come first, because the next line moves `name` away.
    AddLabel(canvas, TextStyles::Value, name).On(Anchor::Centre, {0, y + 230});
    SceneObject& exhibit = AddGroup(canvas, std::move(name), Vec2(0)).On(Anchor::Centre, {0, y});
    exhibit.SetLocalScale(1.5f);
    return exhibit;
}

} // namespace

// Lays the screw over the empty slot's picture. The colour is only passed on in `type`; the head
// is not tinted here.
ScrewSlot::Parts AddSlotPictures(SceneObject& slot, ColorType color, float diameter) {
    AddIcon(slot, "puzzle/toolbox/holding_slot", diameter);

    // The head's picture is one unit across, and the cross one unit of the head.
    SceneObject& head = AddGroup(slot, "Screw", Vec2(0));
    // The scale turns the unit picture into nine tenths of the slot: 82.8 for a diameter of 92.
    // The cross is a child of the head, so it grows with it.
    head.SetLocalScale(0.9f * diameter);
    auto& picture =
        head.AddComponent<SpriteRenderer>(Sprite("puzzle/screw/head"), TintMaterial(RenderQueues::Transparent));
    picture.SetSeenByCameras(false);
    auto& cross = head.CreateChild("Cross").AddComponent<SpriteRenderer>(Sprite("puzzle/screw/cross"));
    // Black at 60 percent darkens whatever colour the head has, so the cross needs no colour of
    // its own.
    cross.SetTint(Color::Black().WithAlpha(0.6f));
    cross.SetSeenByCameras(false);
    // The canvas group is on the slot, so it covers the empty picture and the screw alike.
    return {.screwPicture = picture, .canvasGroup = slot.AddComponent<CanvasGroup>(), .type = color};
}

void BuildCanvasBoxScene(SceneObject& scene) {
    SceneObject& canvas = scene.CreateChild("Canvas");
    canvas.AddComponent<Canvas>();
    AddBackdrop(canvas, Backdrops::Sky);
    std::vector<Ref<CanvasBox>> boxes{AddTintedBox(AddExhibit(canvas, "Box_02", 340)),
                                      AddPlainBox(AddExhibit(canvas, "ScrewBox", -260))};

    const DebugSheet card = AddToolCard(canvas, Anchor::Bottom);
    // The gallery belongs to the canvas, which also holds the card, so the buttons' references to
    // it stay good as long as the buttons exist.
    auto& gallery = canvas.AddComponent<BoxGallery>(std::move(boxes), card.AddText());
    const DebugSheet row = card.AddRow();
    row.AddButton("NextColor", "Next colour", [&gallery] { gallery.NextColor(); });
    row.AddButton("FewerSlots", "Fewer slots", [&gallery] { gallery.AddSlots(-1); });
    row.AddButton("MoreSlots", "More slots", [&gallery] { gallery.AddSlots(1); });
    row.AddButton("AddScrew", "Add a screw", [&gallery] { gallery.AddScrew(); });
}

} // namespace pindra::scenes
