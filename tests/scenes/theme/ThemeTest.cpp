/*
 * Builds a small interface from the theme's own parts and checks how popups cover what lies under
 * them: which buttons can be reached, which motions run on, what a resting frame allocates and how
 * it is drawn. The fixture makes the popups and declares the screen first, then hands them to the
 * UI component, which opens them by id. Tests act through Open and TapButton and let time run
 * before they look.
 */
#include "scenes/theme/Theme.h"

#include "allocations/AllocationCount.h"
#include "engine/host/GlWindow.h"
#include "engine/render/Renderer.h"
#include "framework/ui/UIMessagePopup.h"
#include "scenes/common/NoticePopups.h"
#include "support/CanvasTest.h"

namespace pindra::tests {
namespace {

using namespace scenes;

// A screen with a long list of buttons and a pulse, under a short popup with a pulse of its own, one that is too tall
// for the screen, and the notices.
class ThemeTest : public CanvasTest {
protected:
    ThemeTest() {
        SceneObject& popups = AddPopupLayer(canvas);
        const PopupFrame small = AddPopup(popups, {.id = "Short"});
        popupPulse = &AddIcon(small.body, "ui/life").With<Pulse>().Object();
        // This popup has no Close button, so Bottom is the one button it offers.
        const PopupFrame tall = AddPopup(popups, {.id = "Tall", .closing = Closing::Never});
        AddShowcase(tall.body, "ui/life");
        AddSpace(tall.body, 2000);
        AddButton(tall.body, "Bottom", "common.on");

        const auto screen = DeclareScreen("Screen", Backdrops::Sky, [this](const ScreenFrame& frame) {
            // Set when the screen's content is built, and null until then.
            screenPulse = &AddIcon(frame.safe, "ui/life").With<Pulse>().Object();
            const ScrollList list = AddScrollList(frame.safe);
            for (int i = 0; i < 100; ++i)
                AddPriceButton(list.content, "Buy", "common.on").price->SetNumber(i);
        });
        ui = canvas.AddComponent<UI>(
            UI::Parts{.initScreenId = "Screen",
                      .screenTemplates = {screen},
                      .popups = {small.panel, tall.panel, AddMessagePopup(popups), AddLoadingPopup(popups)}});
    }

    void Open(std::string_view id, const std::any& context = {}) {
        // Half a second lets the popup finish opening, so that tests see it at rest.
        ui->OpenPopup(id, context);
        RunFor(0.5s);
    }

    Ref<UI> ui;
    SceneObject* screenPulse = nullptr;
    SceneObject* popupPulse = nullptr;
};

TEST_F(ThemeTest, OnlyThePopupOpenedLastTakesTapsAndAToastBlocksNothing) {
    Open("Tall");
    Open("Short");
    Open("MessagePopup", UIMessagePopup::UIContext{.MessageText = "Hello"});
    // Short covers Tall and takes its taps, while the message, though opened last, leaves Close
    // within reach.
    EXPECT_THAT(Inspection::ReachableButtons(), ElementsAre("Close"));

    TapButton("Close");
    RunFor(0.2s);
    EXPECT_THAT(Inspection::ReachableButtons(), ElementsAre("Bottom"));

    Open("LoadingPopup");
    Open("Short");
    // Short was opened after the loading popup, yet its Close cannot be reached: loading blocks
    // everything.
    EXPECT_THAT(Inspection::ReachableButtons(), IsEmpty());
}

TEST_F(ThemeTest, MotionsUnderAPopupHoldStillWhileThoseOnItRunOn) {
    const auto scale = [](const SceneObject* object) { return object->LocalScale().x; };
    RunFor(0.3s);
    // The pulse must be caught away from its resting size, or holding still would prove nothing.
    ASSERT_GT(scale(screenPulse), 1);
    Open("Short");
    const float held = scale(screenPulse);
    const float popup = scale(popupPulse);
    RunFor(0.3s);
    EXPECT_EQ(scale(screenPulse), held);
    EXPECT_NE(scale(popupPulse), popup);

    TapButton("Close");
    RunFor(0.5s);
    EXPECT_NE(scale(screenPulse), held);
}

TEST_F(ThemeTest, AFrameAtRestAllocatesNothing) {
    Open("Tall");
    // Counted from after the opening, which may allocate.
    const auto before = tools::AllocationCount();
    RunFrames(30);
    EXPECT_EQ(tools::AllocationCount(), before);
}

TEST_F(ThemeTest, WhatLiesStillUnderAPopupIsShownFromAPicture) {
    Open("Short");
    // The window comes before the renderer, which needs its graphics context, and so also outlives
    // it.
    const GlWindow window(GlWindow::Kind::Offscreen, "", {540, 960});
    Renderer renderer;
    const auto shoot = [&] {
        renderer.DrawFrame({0, 0, 540, 960});
        return renderer.ReadPixels({0, 0, 540, 960});
    };

    const Snapshot drawn = shoot();
    const int drawCalls = renderer.DrawCalls();
    // This frame gives the renderer its chance to make the picture, and only the next is compared.
    // No time runs between the three, so the pulses stand still and the frames can be set side by
    // side.
    shoot();
    const Snapshot shown = shoot();
    // At least three calls must be saved: from 20, for instance, to 17 or fewer.
    EXPECT_LT(renderer.DrawCalls(), drawCalls - 2) << "the popup and its picture of the screen";

    // The rasteriser may round a blend in a picture a step apart from one on the screen, which no one can see.
    int largestDifference = 0;
    for (std::size_t index = 0; index < drawn.pixels.size(); ++index)
        largestDifference = std::max(largestDifference, std::abs(drawn.pixels[index] - shown.pixels[index]));
    EXPECT_LE(largestDifference, 1);
}

} // namespace
} // namespace pindra::tests
