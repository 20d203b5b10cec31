/*
 * Checks the debug page's tools by logging lines or building a panel and then reading the labels
 * that result. The fixture puts a fresh page on its own canvas for each test, and the tools are
 * added to that page's object. Several checks need frames to run first, because they read what is
 * visible on the screen.
 */
#include "engine/core/Build.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "framework/debug/DebugLabels.h"
#include "framework/debug/DebugLog.h"
#include "support/EngineTest.h"

#include <regex>

namespace pindra::tests {

namespace {

class DebugToolsTest : public EngineTest {
protected:
    static DebugSheet CreatePage() {
        SceneObject& canvas = CreateObject();
        canvas.AddComponent<Canvas>();
        return DebugSheet::CreatePage(canvas);
    }

    // Initialised after the EngineTest part of the fixture is constructed, so objects can already
    // be created here.
    DebugSheet page = CreatePage();
};

TEST_F(DebugToolsTest, CountersShowAResetWithTheNextLine) {
    auto& counters = page.Object().AddComponent<LogNotification>(page.AddText(), page.AddText());
    Label& warnings = *page.Object().GetComponentsInChildren<Label>()[0];
    Label& errors = *page.Object().GetComponentsInChildren<Label>()[1];

    Log::Warning("one");
    Log::Warning("two");
    Log::Exception(std::runtime_error("three"));
    // The reset clears the counts but not the labels, which go on showing two warnings and one
    // error. The next line, even a plain info, redraws them as zeros.
    counters.ResetLogCount();
    EXPECT_EQ(warnings.Text() + errors.Text(), "21");

    Log::Info("four");
    EXPECT_EQ(warnings.Text() + errors.Text(), "00");
    TakeErrors();
}

TEST_F(DebugToolsTest, AFullLogKeepsItsWarningsAndTheNewestLines) {
    DebugLog& log = page.Object().AddComponent<DebugLog>(page.AddColumn());
    Log::Warning("<color=#ff0000>early</color>");
    for (int i = 0; i < 500; ++i)
        Log::Info("line {}", i);
    RunFrames();
    EXPECT_EQ(page.Object().GetComponentsInChildren<Label>().size(), DebugLog::MaxLines);
    // The newest line comes first on the screen.
    EXPECT_THAT(Inspection::VisibleTexts().front(), HasSubstr("line 499"));

    // Raising the least type leaves just the warning, although it is the oldest of 501 lines, so
    // it was not pushed out by the info lines after it.
    log.SetLeastType(LogType::Warning);
    RunFrames();
    EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre(HasSubstr("early")));
}

// A switch that the notice names has to be one that the build has.
TEST_F(DebugToolsTest, ThePurchasesNoticeNamesNoSwitchThatTheBuildLacks) {
    page.Object().AddComponent<PurchasesInfoController>(30, page.AddParagraph());
    RunFrames();
    const std::string notice = Inspection::VisibleTexts().at(0);
    EXPECT_THAT(notice, HasSubstr("No purchase history"));

    // An unreadable file makes value() throw, so the test cannot pass without having read the
    // build script.
    const std::string build = Files::Read(std::filesystem::path(Build::SourceDirectory()) / "CMakeLists.txt").value();
    // The underscore is required, so ordinary capitalised words and plain abbreviations in the
    // notice are not taken for switches. The iterator below keeps referring to both the notice and
    // this pattern, so both are named locals.
    const std::regex name("[A-Z][A-Z0-9]*_[A-Z0-9_]+");
    for (std::sregex_iterator match(notice.begin(), notice.end(), name), end; match != end; ++match)
        EXPECT_NE(build.find("option(" + match->str()), std::string::npos) << match->str();
}

} // namespace

} // namespace pindra::tests
