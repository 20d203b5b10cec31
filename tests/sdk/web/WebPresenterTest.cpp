/*
 * Puts a recording browser in place of the real one and checks what the web presenter asks of it,
 * what it logs and which events it raises. Each view writes its calls into one list that the
 * browser owns, so their order can be compared across views. The test plays the browser's part as
 * well, by raising a load error and closing the page.
 */
#include "engine/core/Screen.h"
#include "sdk/SdkTest.h"
#include "sdk/Vossel.h"
#include "sdk/web/IWebPresenter.h"
#include "services/web/IWebBrowser.h"

namespace pindra::tests {
namespace {

using services::WebView;

// Notes what the presenter asks of its views.
struct RecordingBrowser final : services::IWebBrowser {
    struct View final : WebView {
        explicit View(std::vector<std::string>& calls) : calls(calls) {}

        void ShowToolbar(const services::WebToolbar& toolbar) override {
            // Reduces the two colours to one word, so the expected line need not spell them out.
            const bool isPlain = toolbar.background == Color::White() && toolbar.buttonText == Color::Black();
            calls.push_back(fmt::format("toolbar {} {}", isPlain ? "plain" : "coloured", toolbar.doneButtonText));
        }
        void SetZoomEnabled(bool isEnabled) override { calls.push_back(fmt::format("zoom {}", isEnabled)); }
        void SetFrame(Rect frame) override {
            calls.push_back(fmt::format("frame {} {} {} {}", frame.min.x, frame.min.y, frame.max.x, frame.max.y));
        }
        void Load(const std::string& url) override { calls.push_back("load " + url); }
        void Show() override { calls.push_back("show"); }

        // As the player's close button does.
        void Close() {
            // The view is destroyed before the event is raised, so listeners hear of the close
            // when it is already on its way out.
            DestroyComponent();
            OnShouldClose.Raise();
        }

        // Refers to the browser's list, so the record stays when the view is gone.
        std::vector<std::string>& calls;
    };

    WebView& AddWebView(SceneObject& owner) override {
        View& view = owner.AddComponent<View>(calls);
        views.emplace_back(view);
        return view;
    }

    std::vector<std::string> calls;
    // Grows with every view made, so its size tells whether a page got a new view.
    std::vector<Ref<View>> views;
};

using WebPresenterTest = SdkTest;

TEST_F(WebPresenterTest, ShowsOnePageAtATimeOverTheWholeScreenUntilThePlayerClosesIt) {
    Screen::Resize(540, 960);
    // Both messages looked for below are info lines, hence the level.
    LaunchToEnd("{}", R"({"logging": {"releaseBuildLogLevel": "Info"}})");
    // Set after the launch and before the first Show, which is when the presenter adds its view.
    auto& browser = services::IWebBrowser::Use<RecordingBrowser>();
    sdk::IWebPresenter& presenter = *sdk::Vossel::WebPresenter();
    auto& view = dynamic_cast<sdk::IWebView&>(presenter);
    std::vector<std::string> heard;
    view.OnShowed.Subscribe(Lifetime::Endless(), [&] { heard.emplace_back("showed"); });
    view.OnClosed.Subscribe(Lifetime::Endless(), [&] { heard.emplace_back("closed"); });

    presenter.Show("https://example.org/a");
    // Refused while the first page is up: it leaves a log line, but no load and no "showed".
    presenter.Show("https://example.org/b");
    EXPECT_THAT(logLines,
                Contains("Vossel:I: Can't open url 'https://example.org/b', cause web view already displayed!"));
    // The open page has to follow the new size with one more frame call, without loading again.
    Screen::Resize(960, 540);
    RunFrames(2);
    // A load error is only logged; the page stays until it is closed.
    browser.views.at(0)->OnPageErrorReceived.Raise(404, "gone");
    EXPECT_THAT(logLines,
                Contains("Vossel:I: URL 'https://example.org/a' load failed with status '404', error: 'gone'"));
    EXPECT_THAT(browser.calls, ElementsAre("toolbar plain CLOSE", "zoom true", "frame 0 0 540 960",
                                           "load https://example.org/a", "show", "frame 0 0 960 540"));

    browser.views.at(0)->Close();
    // Cleared so that the load found below can only come from the new page.
    browser.calls.clear();
    presenter.Show("https://example.org/b");
    EXPECT_EQ(browser.views.size(), 2u);
    EXPECT_THAT(browser.calls, Contains("load https://example.org/b"));
    EXPECT_THAT(heard, ElementsAre("showed", "closed", "showed"));
}

} // namespace
} // namespace pindra::tests
