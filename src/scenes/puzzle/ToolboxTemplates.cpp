/*
 * Builds the header: a row of toolboxes with a sparkle effect, and below it the holding tray with
 * its slots. The boxes come first, because the animator and the controller both take the finished
 * row; the holding row follows, and the BoxController joins them all. A box gets no slots here,
 * only the function that builds one. All the pictures are drawn in the header's queue, where the
 * `Order` values set what covers what.
 */
#include "scenes/puzzle/ToolboxTemplates.h"

#include "gameplay/holding/HoldingTray.h"
#include "gameplay/toolbox/BoxController.h"
#include "scenes/puzzle/ScrewArt.h"
#include "scenes/puzzle/StageArt.h"

namespace pindra::scenes {

using namespace gameplay;

namespace {

// The ordinary holding slots. With the two booster slots the row has 9 + 2 = 11.
constexpr int RowSlotCount = 9;

// Sorting orders. A screw takes four.
enum Order { HandleOrder, BodyOrder, SocketOrder, ScrewOrder, LidOrder = ScrewOrder + 4, LatchOrder, SparkleOrder };

// For pictures that keep their own colours, such as the latch and the tray. Parts that take a
// box's or a screw's colour use `TintMaterial` instead.
MaterialPtr PlainMaterial() {
    return Share(Material("sprite", HeaderQueue));
}

SpriteRenderer& AddSocket(SceneObject& slotView, std::string_view sprite, MaterialPtr material) {
    SpriteRenderer& socket = AddPicture(slotView, sprite, std::move(material), SocketOrder);
    // The slot's scale is meant for the screw and would enlarge the socket too, so it is divided
    // out here. A socket 116 wide becomes 100, and shows at 100 * 1.16 = 116 again. This holds
    // only under an object scaled by `SlotScale`, as in both callers.
    socket.SetSize(socket.Size() / SlotScale);
    return socket;
}

void BuildBoxSlot(SceneObject& slot) {
    slot.SetLocalScale(SlotScale);
    SceneObject& view = slot.CreateChild("View");
    // The inner BoxHole sits on the view and the BoxScrewHole on the slot around it, so the view
    // can move without moving the slot. The socket starts as a cross, and `holeTypes` holds the
    // pictures for each head.
    slot.AddComponent<BoxScrewHole>(view.AddComponent<BoxHole>(BoxHole::Parts{
        .socket = AddSocket(view, "puzzle/toolbox/socket_cross", TintMaterial(HeaderQueue)),
        .holeTypes = SpritesByHead("puzzle/toolbox/socket_"),
        .screw = BuildScrewPicture(view, ScrewDiameter, HeaderQueue, ScrewOrder),
    }));
}

Box& AddBox(SceneObject& row) {
    const MaterialPtr tinted = TintMaterial(HeaderQueue);
    SceneObject& box = row.CreateChild("Box");
    SceneObject& view = box.CreateChild("View");
    // Lid and latch are both children of the hinge, so turning it swings them together. The latch
    // lies 130 below the hinge, at 74 - 130 = -56 in the view.
    SceneObject& lidHinge = AddChildAt(view, "LidHinge", {0, 74});
    AddPicture(lidHinge, "puzzle/toolbox/latch", PlainMaterial(), LatchOrder, {0, -130});

    // The handle, at order 0, goes behind the body at 1. A screw in a slot takes 3 to 6, so the
    // lid at 7 covers it, and the latch at 8 lies on the lid.
    return box.AddComponent<Box>(Box::Parts{
        .view = view,
        .holesRoot = view.CreateChild("Slots"),
        .holeViewObject = BuildBoxSlot,
        .body = AddPicture(view, "puzzle/toolbox/body", tinted, BodyOrder),
        .handle = AddPicture(view, "puzzle/toolbox/handle", tinted, HandleOrder, {0, 68}),
        .lidHinge = lidHinge,
        .lid = AddPicture(lidHinge, "puzzle/toolbox/lid", tinted, LidOrder),
    });
}

// The burst does not play when enabled, so it waits for a call from outside; BuildHeader gives it
// to the animator.
ParticleSystem& AddSparkles(SceneObject& row) {
    auto& sparkles = row.CreateChild("Sparkles")
                         .AddComponent<ParticleSystem>(
                             ParticleSettings{
                                 .sprite = Sprite("fx/sparkle"),
                                 .burst = 22,
                                 .duration = 0.1f,
                                 .playsOnEnable = false,
                                 .area = {0, 130, 0},
                                 .lifetime = {0.4f, 0.7f},
                                 .speed = {180, 520},
                                 .drag = 4,
                                 .size = {44, 96},
                                 .spin = {-200, 200},
                                 .colors = {Color::White(), Color::Hex(0xffe45c), Color::Hex(0xffc933)},
                                 .sizeOverLife = {0.3f, 1, 0.7f, 0},
                             },
                             PlainMaterial());
    sparkles.SetSortingOrder(SparkleOrder);
    return sparkles;
}

ScrewExtraHole& AddHoldingSlot(SceneObject& row, std::string_view socket) {
    SceneObject& slot = row.CreateChild("HoldingSlot");
    slot.SetLocalScale(SlotScale);
    SceneObject& view = slot.CreateChild("View");
    // The returned socket is not kept: unlike a box's slot, a holding slot gets no set of shapes
    // to change between.
    AddSocket(view, socket, PlainMaterial());
    return slot.AddComponent<ScrewExtraHole>(
        ScrewExtraHole::Parts{.view = view, .screw = BuildScrewPicture(view, ScrewDiameter, HeaderQueue, ScrewOrder)});
}

ExtraSlots& AddHoldingRow(SceneObject& tray) {
    SceneObject& row = tray.CreateChild("Row");
    ExtraSlots::Parts parts{
        .boostHole1 = AddHoldingSlot(row, "puzzle/toolbox/booster_slot"),
        .boostHole2 = AddHoldingSlot(row, "puzzle/toolbox/booster_slot"),
    };
    // No slot is given a position here. All start at the row's origin, and placing them is left to
    // the components that receive them.
    for (int i = 0; i < RowSlotCount; ++i)
        parts.extraSlots.emplace_back(AddHoldingSlot(row, "puzzle/toolbox/holding_slot"));

    auto& slots = row.AddComponent<ExtraSlots>(parts);
    // The tray takes the finished row, so the slots have to come first. A centred tray at its
    // widest leaves 16 units free on either side of the stage.
    tray.AddComponent<HoldingTray>(HoldingTray::Parts{
        .row = slots,
        .picture = AddPicture(tray, "puzzle/toolbox/tray", PlainMaterial(), BodyOrder),
        .widest = StageLayout::Width - 32,
    });
    return slots;
}

} // namespace

void BuildHeader(SceneObject& header) {
    SceneObject& toolbox = AddChildAt(header, "Toolbox", {0, -116});
    ToolboxRow boxes;
    // The loop goes by reference, as it fills the entries of the row itself. The animator and the
    // controller are then given the same boxes in the same order.
    for (Ref<Box>& box : boxes)
        box = AddBox(toolbox);

    toolbox.AddComponent<BoxController>(BoxController::Parts{
        .anim = toolbox.AddComponent<ToolboxAnimator>(ToolboxAnimator::Parts{
            .boxes = boxes, .sparkles = AddSparkles(toolbox), .screenWidth = StageLayout::Width}),
        .extraSlots = AddHoldingRow(AddChildAt(header, "HoldingTray", {0, -286})),
        .boxes = boxes,
    });
}

} // namespace pindra::scenes
