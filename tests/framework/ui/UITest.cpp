/*
 * The tests drive a UI with placed and templated screens and two popups, and most read the outcome
 * from one shared list of notes. Views add a line when they are shown, hidden, discarded or handed
 * an `int`, and the UI's events add theirs, so the order of the lines is the order of the calls.
 * TakeNotes empties the list, which limits each check to the steps since the last one. Tests of
 * taps, fades and widgets run time between steps and look at clicks, alpha, haptics or visible
 * text instead.
 */
#include "framework/ui/UI.h"

#include "framework/ui/IHapticsPlayer.h"
#include "framework/ui/UIMessagePopup.h"
#include "framework/ui/panels/PanelExample.h"
#include "framework/ui/widgets/PopIn.h"
#include "framework/ui/widgets/PopupWidgets.h"
#include "support/CanvasTest.h"

namespace pindra::tests {
namespace {

// Notes what happens to it. Its context is an `int`.
class View : public Component, public IDataConsumer {
public:
    // The list is held by reference and belongs to the fixture, so it must outlive every view.
    explicit View(std::vector<std::string>& notes) : _notes(notes) {}

    void SetData(const std::any& data) override {
        // The pointer form of any_cast gives null for an empty value or another type, so a missing
        // context or a string leaves no note instead of throwing.
        if (const int* const context = std::any_cast<int>(&data))
            Note(std::to_string(*context));
    }

protected:
    void Note(const std::string& what) { _notes.push_back(Object().Name() + " " + what); }

private:
    void OnEnable() override { Note("shown"); }
    void OnDisable() override { Note("hidden"); }

    std::vector<std::string>& _notes;
};

class DisposableView final : public View, public IDestroyable {
public:
    using View::View;
    void Destroy() override { Note("discarded"); }
};

struct Haptics final : Trackable, IHapticsPlayer {
    // The id is copied into a string, since the characters behind a view need not outlive the
    // call.
    void Play(std::string_view placeId) override { played.emplace_back(placeId); }

    std::vector<std::string> played;
};

// Screen "A" is placed, "B" and "C" are templates and "Once" is discarded when hidden. "P" and "Q" are popups.
class UITest : public CanvasTest {
protected:
    UITest() {
        const auto screen = [this](SceneObject& object) { AddPanel<UIScreen>(object); };
        const auto disposable = [this](SceneObject& object) {
            object.AddComponent<PanelExample>("Once");
            object.AddComponent<DisposableView>(notes);
        };
        ui = canvas.AddComponent<UI>(UI::Parts{
            .initScreenId = "A",
            .screens = {AddPanel<UIScreen>(AddRect(canvas, "A"))},
            .screenTemplates = {{"B", screen}, {"C", screen}, {"Once", disposable}},
            .popups = {AddPanel<UIPopup>(AddRect(canvas, "P")), AddPanel<UIPopup>(AddRect(canvas, "Q"))},
        });
        ui->OnScreenChanged.Subscribe(*ui, [this](const std::string& id) { notes.push_back("changed " + id); });
        ui->OnPopupOpened.Subscribe(*ui, [this](const std::string& id) { notes.push_back("opened " + id); });
        ui->OnPopupClosed.Subscribe(*ui, [this](const std::string& id) { notes.push_back("closed " + id); });
        // Drops what the set-up noted, so a test's first note comes from its own first step.
        notes.clear();
    }

    // This body runs while `notes` still exists; a base class destructor would run after the
    // member is gone.
    ~UITest() override { Quit(); } // The views write notes to the last.

    template <class Panel>
    Panel& AddPanel(SceneObject& object) {
        // Switched off before the view is added, so the first note about a panel comes from the UI
        // showing it and not from building it.
        object.SetActive(false);
        object.AddComponent<View>(notes);
        return object.AddComponent<Panel>(object.Name(), UIPanel::Parts{object, object.AddComponent<CanvasGroup>()});
    }

    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
    Ref<UI> ui;
};

TEST_F(UITest, ANewScreenGetsItsContextAfterItIsShownAndAKnownOneBefore) {
    // With a single screen on the stack, the previous screen is the current one.
    EXPECT_EQ(ui->GetPreviousScreenId(), "A");
    ui->OpenScreen("B", 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("A hidden", "B shown", "B 1", "changed B"));
    const int objects = canvas.ChildCount();

    ui->OpenScreen("A");
    TakeNotes();
    ui->OpenScreen("B", 2);
    EXPECT_THAT(TakeNotes(), ElementsAre("A hidden", "B 2", "B shown", "changed B"));
    // The same number of children shows that B was shown again and not built a second time.
    EXPECT_EQ(canvas.ChildCount(), objects);
}

TEST_F(UITest, OpeningADeeperScreenUnwindsTheStack) {
    ui->OpenScreen("B");
    ui->OpenScreen("C");
    EXPECT_EQ(ui->GetPreviousScreenId(), "B");
    ui->ScreenBack();
    EXPECT_EQ(ui->CurrentScreenId(), "B");

    ui->OpenScreen("C");
    TakeNotes();
    ui->OpenScreen("A");
    // Opening A cut the stack A, B, C down to A, so going back has nowhere to go and adds no note.
    ui->ScreenBack();
    EXPECT_THAT(TakeNotes(), ElementsAre("C hidden", "A shown", "changed A"));
}

TEST_F(UITest, ReopeningTheCurrentScreenFadesItInAgain) {
    const auto& group = canvas.FindChild("A")->RequireComponent<CanvasGroup>();
    // Lets the first fade get under way, so the zero alpha below can only come from reopening.
    RunFor(0.4s);
    ui->OpenScreen(ui->CurrentScreenId(), 3);
    // The screen gets its context and raises its event, but is neither hidden nor shown on the
    // way.
    EXPECT_THAT(TakeNotes(), ElementsAre("A 3", "changed A"));
    EXPECT_EQ(group.Alpha(), 0);
    RunFor(0.55s);
    EXPECT_EQ(group.Alpha(), 1);
}

// A mistake in the code that names them, which the log names.
TEST_F(UITest, UnknownIdsShowNothingAndAreLogged) {
    ui->OpenPopup("NoPopup");
    ui->ClosePopup("NotOpen");
    ui->OpenScreen("NoScreen");
    // The current screen is hidden and the event raised even for an unknown id, while
    // CurrentScreenId stays at A.
    EXPECT_THAT(TakeNotes(), ElementsAre("A hidden", "changed NoScreen"));
    EXPECT_EQ(ui->CurrentScreenId(), "A");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("popup"), HasSubstr("\"NoPopup\"")),
                                          AllOf(HasSubstr("popup"), HasSubstr("\"NotOpen\"")),
                                          AllOf(HasSubstr("screen"), HasSubstr("\"NoScreen\""))));
}

TEST_F(UITest, ADiscardedScreenIsBuiltAnew) {
    ui->OpenScreen("Once");
    // A Ref turns empty when its object is destroyed, which tells the old screen from a new one of
    // the same name.
    const Ref<SceneObject> first = canvas.FindChild("Once");
    ui->OpenScreen("B");
    // The discarded object goes with the frames that follow, not within the call.
    RunFrames(2);
    EXPECT_FALSE(first);
    EXPECT_THAT(TakeNotes(), testing::Contains("Once discarded"));

    ui->ScreenBack();
    EXPECT_THAT(TakeNotes(), ElementsAre("B hidden", "Once shown", "changed Once"));
}

TEST_F(UITest, PopupsShowSideBySideAndAlwaysRaiseTheirEvents) {
    ui->OpenPopup("P", 1);
    ui->OpenPopup("Q", std::string("another view's context"));
    // P is already open: it takes the new context and raises its event again, but is not shown
    // twice and keeps its place before Q.
    ui->OpenPopup("P", 2);
    EXPECT_THAT(ui->ShownPopupIds(), ElementsAre("P", "Q"));
    ui->ClosePopup("P");
    // P is known but already closed, so this raises the event without hiding anything or logging
    // an error.
    ui->ClosePopup("P");
    EXPECT_THAT(ui->ShownPopupIds(), ElementsAre("Q"));
    EXPECT_THAT(TakeNotes(), ElementsAre("P 1", "P shown", "opened P", "Q shown", "opened Q", "P 2", "opened P",
                                         "P hidden", "closed P", "closed P"));
}

TEST_F(UITest, ASecondRootDestroysItself) {
    const Ref<UI> second = CreateObject().AddComponent<UI>(UI::Parts{});
    // The surplus root is gone only after a frame has run, and the first one stays the instance.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(UI::Instance(), ui);
}

TEST_F(UITest, WidgetsOpenAndCloseAPopupWithTheirHaptics) {
    Haptics haptics;
    RegisterService<IHapticsPlayer>(haptics);
    canvas.AddComponent<UIWidgetOpenPopup>("P", AddControl(canvas, "Open", {0, 400}), "ClickedOpen");
    SceneObject& close = AddControl(*canvas.FindChild("P"), "Close").Object();
    close.AddComponent<UIWidgetDelayedClickClosePopup>("P", close.AddComponent<UIButtonScalable>());

    // The second round shows that both widgets still work after the popup has been hidden once.
    for (int round = 0; round < 2; ++round) {
        TapButton("Open");
        RunFor(0.5s); // It takes no tap while it fades in.
        TapButton("Close");
        // The closing button clicks only after it has sprung back, so the popup is still open
        // right after the tap.
        RunFor(0.2s);
        EXPECT_THAT(TakeNotes(), ElementsAre("P shown", "opened P", "P hidden", "closed P"));
        EXPECT_THAT(std::exchange(haptics.played, {}), ElementsAre("ClickedOpen", "ClickedClosePopup"));
    }
}

// A popup comes up unasked: what it shows takes no tap until it has faded in, nor what grows into place in it until
// that has grown. A screen that the player asked for takes taps at once, growing or not.
TEST_F(UITest, APopupTakesNoTapUntilItHasComeIn) {
    std::vector<std::string> clicks;
    const auto addButton = [&](SceneObject& parent, const std::string& name, Vec2 offset) {
        // The name is captured by value, because the string passed in may be a temporary that ends
        // with the call.
        AddControl(parent, name, offset).Clicked.Subscribe(parent, [&clicks, name] { clicks.push_back(name); });
        // An offset on the canvas is twice the distance in pointer coordinates: (0, 300) is tapped
        // 150 from the middle.
        return middle + offset / 2.0f;
    };
    const auto addGrowing = [&](const char* panel, Seconds delay) -> SceneObject& {
        SceneObject& growing = AddRect(*canvas.FindChild(panel), "Grows");
        growing.AddComponent<PopIn>(0.5f, delay);
        return growing;
    };
    const Vec2 inScreen = addButton(addGrowing("A", 0s), "A", {0, 0});
    const Vec2 inPopup = addButton(*canvas.FindChild("P"), "P", {0, 300});
    const Vec2 grownLate = addButton(addGrowing("Q", 0.4s), "Q", {0, 0});
    // Leaving A and coming back shows it anew, so its content is growing again when the tap lands.
    ui->OpenScreen("B");
    ui->OpenScreen("A");
    Tap(inScreen);

    ui->OpenPopup("P");
    Tap(inPopup);
    RunFor(0.5s);
    Tap(inPopup);

    ui->OpenPopup("Q");
    RunFor(0.6s);
    // The growth waits 0.4 s, so at 0.6 s it is 0.2 s under way, and by the next tap, at 0.8 s, it
    // is over.
    Tap(grownLate); // Faded in, but still growing.
    RunFor(0.2s);
    Tap(grownLate);
    EXPECT_THAT(clicks, ElementsAre("A", "P", "Q"));
}

// A page that is switched in while its popup shows holds back every tap on the popup until it has grown, for the
// buttons beside it now answer it; a part that grows in only for the look holds back nothing but itself.
TEST_F(UITest, APageSwitchedInWhileItsPopupShowsHoldsThePopupUntilItHasGrown) {
    SceneObject& popup = *canvas.FindChild("P");
    SceneObject& page = AddRect(popup, "Page");
    page.AddComponent<PopIn>(0.8f, 0s, PopIn::Kind::Page);
    page.SetActive(false);
    SceneObject& part = AddRect(popup, "Part");
    part.AddComponent<PopIn>();
    part.SetActive(false);
    int clicks = 0;
    AddControl(popup, "Stays", {0, 300}).Clicked.Subscribe(popup, [&clicks] { ++clicks; });
    ui->OpenPopup("P");
    RunFor(0.5s);
    // The popup has faded in by now, so a tap that fails later is held back by the page. If no
    // such button is found, value() throws and ends the test.
    const Vec2 stays = Inspection::PointOnButton("Stays").value();

    part.SetActive(true);
    Tap(stays);
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    page.SetActive(true);
    // This tap and the one 0.2 s later are dropped, not saved up: once 0.3 s have passed, the
    // third tap makes the count 1 and not 3.
    Tap(stays);
    RunFor(0.2s);
    Tap(stays);
    EXPECT_EQ(clicks, 0);
    RunFor(0.1s);
    Tap(stays);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, ContentYieldsUntilTheLastListedPopupClosesHoweverOftenEachWasOpened) {
    SceneObject& content = AddRect(canvas, "Content");
    canvas.AddComponent<UIWidgetChangeContentOnPopupOpen>(
        UIWidgetChangeContentOnPopupOpen::Parts{.contentList = {content}, .popupNameList = {"P", "Q"}});
    for (const char* id : {"P", "Q", "Q"})
        ui->OpenPopup(id);
    // Q was opened twice and is closed once below. The content must return then, so what counts is
    // which popups are open, not how often they were opened.
    ui->ClosePopup("P");
    EXPECT_FALSE(content.IsActiveSelf());
    ui->ClosePopup("Q");
    EXPECT_TRUE(content.IsActiveSelf());
}

TEST_F(UITest, ANewToastReplacesTheOldOneAndItsCallback) {
    SceneObject& object = AddRect(canvas, "Toast");
    auto& toast = object.AddComponent<UIMessagePopup>(
        UIMessagePopup::Parts{object.AddComponent<CanvasGroup>(), object.AddComponent<Label>()});
    for (const char* text : {"First", "Second"}) {
        toast.SetData(UIMessagePopup::UIContext{text, [this, text] { notes.push_back(text); }});
        RunFor(1.1s);
        EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre(text));
        // In the second round 2.2 s have passed since the first toast, longer than the 1.3 s after
        // which a toast has called back, so an empty list shows that the first callback was
        // dropped.
        EXPECT_THAT(notes, IsEmpty());
    }
    RunFor(0.2s);
    EXPECT_THAT(notes, ElementsAre("Second"));
    EXPECT_THAT(Inspection::VisibleTexts(), IsEmpty());
}

} // namespace
} // namespace pindra::tests
