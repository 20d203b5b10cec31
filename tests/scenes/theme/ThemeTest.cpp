#include "scenes/theme/Theme.h"

#include "allocations/AllocationCount.h"
#include "framework/ui/UIMessagePopup.h"
#include "scenes/common/NoticePopups.h"
#include "support/CanvasTest.h"

namespace pindra::tests {
namespace {

using namespace scenes;

// A screen with a long list of buttons, under a short popup, one that is too tall for the screen, and the notices.
class ThemeTest : public CanvasTest {
protected:
    ThemeTest() {
        SceneObject& popups = AddPopupLayer(canvas);
        const PopupFrame small = AddPopup(popups, {.id = "Short"});
        const PopupFrame tall = AddPopup(popups, {.id = "Tall", .closing = Closing::Never});
        AddShowcase(tall.body, "ui/life");
        AddSpace(tall.body, 2000);
        AddButton(tall.body, "Bottom", "common.on");

        const auto screen = DeclareScreen("Screen", Backdrops::Sky, [](const ScreenFrame& frame) {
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
        ui->OpenPopup(id, context);
        RunFor(0.5s);
    }

    Ref<UI> ui;
};

TEST_F(ThemeTest, OnlyThePopupOpenedLastTakesTapsAndAToastBlocksNothing) {
    Open("Tall");
    Open("Short");
    Open("MessagePopup", UIMessagePopup::UIContext{.MessageText = "Hello"});
    EXPECT_THAT(Inspection::ReachableButtons(), ElementsAre("Close"));

    TapButton("Close");
    RunFor(0.2s);
    EXPECT_THAT(Inspection::ReachableButtons(), ElementsAre("Bottom"));

    Open("LoadingPopup");
    Open("Short");
    EXPECT_THAT(Inspection::ReachableButtons(), IsEmpty());
}

TEST_F(ThemeTest, AFrameAtRestAllocatesNothing) {
    Open("Tall");
    const auto before = tools::AllocationCount();
    RunFrames(30);
    EXPECT_EQ(tools::AllocationCount(), before);
}

} // namespace
} // namespace pindra::tests
