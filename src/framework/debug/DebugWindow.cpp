/*
 * Lays out the window as a header, a strip of tab buttons and a body, one above the other, and
 * switches between the pages in the body. `AddTab` puts a button in the strip and a page in the
 * body and records the pair; its index in `_tabs` is what the button passes to `ShowTab`.
 */
#include "framework/debug/DebugWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"

namespace pindra::framework {

using namespace DebugLook;

DebugWindow& DebugWindow::Add(SceneObject& object, const std::string& name, std::string_view title) {
    constexpr int TabsInRow = 4;
    // Four tabs in a row have five gaps, counting both edges, so 5 * 14 = 70 units come off the
    // width before it is divided by four.
    constexpr float TabWidth = (Canvas::ReferenceWidth - (TabsInRow + 1) * Gap) / TabsInRow;

    object.AddComponent<Image>(Sprite(), Backdrop).SetRaycastTarget(true);
    SceneObject& frame = RectTransform::CreateChild(object, "Frame").Object();
    frame.AddComponent<SafeArea>();
    frame.AddComponent<LineLayout>(Axis::Vertical,
                                   LineOptions{.spacing = Gap, .padding = {.top = Gap}, .stretchesChildren = true});

    SceneObject& top = RectTransform::CreateChild(frame, "Top", Placement::Centred({0, RowHeight})).Object();
    const DebugSheet header = DebugSheet::CreateRow(top, Placement::Fill({.left = 2.5f * Gap, .right = Gap}));
    // The title has 3.1 shares and the close button 1, so the title gets about three quarters of
    // the row.
    header.AddText(title, 3.1f).SetTextColor(Heading);

    SceneObject& strip = RectTransform::CreateChild(frame, "Tabs", Placement::Centred(Vec2(0))).Object();
    strip.AddComponent<GridLayout>(
        GridOptions{.columns = TabsInRow, .cellSize = {TabWidth, RowHeight}, .spacing = Vec2(Gap), .fit = Fit::Height});

    SceneObject& body = RectTransform::CreateChild(frame, "Pages", Placement::Centred(Vec2(0))).Object();
    // The body takes the height that the header and the strip leave. A fifth tab starts a second
    // row in the strip and makes the pages lower.
    body.AddComponent<LayoutElement>(LayoutElement::Options{.flexible = 1});

    DebugWindow& window = object.AddComponent<DebugWindow>(name, DebugSheet(strip), body);
    // The button only raises the event. Hiding the window is up to a subscriber, as `DebugOverlay`
    // does.
    header.AddButton(name + "Close", "Close", [&window] { window.CloseClicked.Raise(); });
    return window;
}

DebugSheet DebugWindow::AddTab(const std::string& title) {
    // Taken before the tab is appended, so it equals the place that the tab is about to get: 2 for
    // the third.
    const int index = static_cast<int>(_tabs.size());
    const Button& button = DebugSheet(*_strip).AddButton(_name + title, title, [this, index] {
        ShowTab(index);
        TabClicked.Raise(index);
    });
    const DebugSheet page = DebugSheet::CreatePage(*_body);
    const Tab& tab = _tabs.emplace_back(button.Object().RequireComponent<Image>(), page.Object().Parent());
    // The first tab needs its button tinted as well as its page shown. A later one only has to be
    // hidden, for `AddButton` has already given it the `Face` colour.
    if (index == 0)
        ShowTab(0);
    else
        tab.page->SetActive(false);
    return page;
}

void DebugWindow::ShowTab(int index) {
    if (index < 0 || index >= std::ssize(_tabs))
        return;
    for (const Tab& tab : _tabs) {
        const bool isShown = &tab == &_tabs[index];
        tab.face->SetTint(isShown ? Accent : Face);
        tab.page->SetActive(isShown);
    }
}

} // namespace pindra::framework
