/*
 * Shows web pages made of the game's own localized terms, without any network access. A caller
 * takes a view from `AddWebView`, sets its toolbar, frame and page, and calls `Show` last, because
 * `Show` builds the layer from the values stored until then. After that only `SetFrame` still
 * changes what is on screen. `Load` turns the address into a term prefix, which `AddPage` reads
 * when the layer is built. The layer is separate from the component, so both `Close` and
 * `OnDestroy` have to take it down.
 */
#include "engine/assets/Localization.h"
#include "engine/core/Screen.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "services/dialog/SystemLook.h"
#include "services/web/IWebBrowser.h"

namespace pindra::services {

using namespace SystemLook;
using Localization::HasTerm;
using Localization::Text;

namespace {

// "pindra://pages/NAME" is made of the terms "page.NAME.title", "page.NAME.1.heading", "page.NAME.1.text" and so on.
constexpr std::string_view ShippedPages = "pindra://pages/";
constexpr std::string_view MissingPage = "page.missing";

// `AddPage` leaves this much free at the top and `AddToolbar` fills it, so both must use the same
// value.
constexpr float ToolbarHeight = 150;

constexpr TextStyle Left(TextStyle style, Color color = Ink) {
    style.align = TextAlign::Left;
    style.color = color;
    return style;
}

// Shows the pages that ship with the game, and fetches nothing.
class WebViewStandIn final : public WebView {
public:
    void ShowToolbar(const WebToolbar& toolbar) override { _toolbar = toolbar; }
    void SetZoomEnabled(bool) override {} // There is no second finger to pinch with.

    void SetFrame(Rect frame) override {
        // Pixels become fractions, which serve directly as anchors: on a screen of 1000 by 2000, a
        // frame from (0, 200) to (1000, 2000) is kept as (0, 0.1) to (1, 1).
        _frame = {frame.min / Screen::Size(), frame.max / Screen::Size()};
        // Before `Show` there is no window yet, and the stored fractions are applied when it is
        // made.
        if (_window)
            _window->SetAnchors(_frame.min, _frame.max);
    }

    void Load(const std::string& url) override {
        _page = url.starts_with(ShippedPages) ? "page." + url.substr(ShippedPages.size()) : "";
        if (HasTerm(_page + ".title"))
            return;
        _page = MissingPage;
        // Raised on the next frame and not within `Load`, so a handler added right after the call
        // still hears it. By then `_page` already names the fallback, which `Show` can display.
        CallAfter(NextFrame(), *this, [this] { OnPageErrorReceived.Raise(404, "Not a page shipped with the game"); });
    }

    void Show() override {
        _layer = CreateLayer("WebView", Layer::WebPage, [this](SceneObject& root) {
            _window = AddPanel(root, {.anchorMin = _frame.min, .anchorMax = _frame.max}, Paper).Rectangle();
            SceneObject& safe = RectTransform::CreateChild(_window->Object(), "Safe").Object();
            safe.AddComponent<SafeArea>();
            AddPage(safe);
            AddToolbar(safe);
        });
    }

private:
    void OnDestroy() override {
        // A view that was never shown has no layer.
        if (_layer)
            _layer->Destroy();
    }

    void AddPage(SceneObject& parent) const {
        SceneObject& viewport =
            RectTransform::CreateChild(parent, "Page", Placement::Fill({.top = ToolbarHeight})).Object();
        viewport.AddComponent<ClipRect>();
        viewport.AddComponent<RaycastArea>();

        RectTransform& content = RectTransform::CreateChild(viewport, "Content", Placement::TopBand(0));
        SceneObject& column = content.Object();
        column.AddComponent<LineLayout>(
            Axis::Vertical,
            LineOptions{.spacing = Gap, .padding = Insets::All(Margin), .fit = Fit::Height, .stretchesChildren = true});
        viewport.AddComponent<ScrollView>(ScrollView::Options{.content = content});

        AddParagraph(column, Text(_page + ".title"), Left(Title));
        // Sections count up from 1 until a text is missing, so a gap ends the page: with texts 1,
        // 2 and 4, only the first two appear. A heading alone does not make a section.
        for (int section = 1; HasTerm(fmt::format("{}.{}.text", _page, section)); ++section) {
            AddParagraph(column, Text(fmt::format("{}.{}.heading", _page, section)), Left(Body, Accent));
            AddParagraph(column, Text(fmt::format("{}.{}.text", _page, section)), Left(Body));
        }
    }

    void AddToolbar(SceneObject& parent) {
        SceneObject& bar = AddPanel(parent, Placement::TopBand(ToolbarHeight), _toolbar.background).Object();
        AddPanel(bar, Placement::BottomBand(4), Mist);
        AddLabel(bar, Placement::At(Anchor::Left, {700, ToolbarHeight}, {Margin, 0}), Text("page.toolbar_note"),
                 Left(Note, SoftInk));
        AddButton(bar, Placement::At(Anchor::Right, {240, 104}, {-Gap, 0}),
                  {"Close", _toolbar.doneButtonText, Mist, _toolbar.buttonText, [self = Ref(this)] { self->Close(); }});
    }

    // Reached only from the toolbar's button, which exists only in a built layer, so `_layer` is
    // not checked here.
    void Close() {
        _layer->Destroy();
        DestroyComponent();
        OnShouldClose.Raise();
    }

    WebToolbar _toolbar;
    Rect _frame{Vec2(0), Vec2(1)}; // In fractions of the screen.
    // `Show` without a `Load` therefore displays the fallback page.
    std::string _page{MissingPage};
    Ref<SceneObject> _layer;
    Ref<RectTransform> _window;
};

class WebBrowserStandIn final : public IWebBrowser {
public:
    WebView& AddWebView(SceneObject& owner) override { return owner.AddComponent<WebViewStandIn>(); }
};

} // namespace

std::unique_ptr<IWebBrowser> IWebBrowser::CreateStandIn() {
    return std::make_unique<WebBrowserStandIn>();
}

} // namespace pindra::services
