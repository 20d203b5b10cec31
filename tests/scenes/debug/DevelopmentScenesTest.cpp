/*
 * Opens single development scenes by name on the bare engine, without the game's own start, and
 * works them with taps and keys. Results are read straight from the components in the scene or
 * from the visible texts. Open raises the development flag itself, so until a test calls it the
 * build counts as a release.
 */
#include "scenes/development/DevelopmentScenes.h"

#include "engine/core/Application.h"
#include "engine/core/StartupError.h"
#include "engine/ui/Inspection.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/board/Hole.h"
#include "gameplay/canvas_views/CanvasBox.h"
#include "gameplay/devtools/TestHotkeys.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "meta/prototype/Meta_Button.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using namespace gameplay;
using testing::Contains;

class DevelopmentScenesTest : public EngineTest {
protected:
    void Open(std::string scene, std::filesystem::path levelFile = {}) {
        Application::SetDevelopmentBuild(true);
        scenes::StartDevelopmentScene({.levelFile = std::move(levelFile), .scene = std::move(scene)});
        RunFor(0.3s);
    }

    void Click(std::string_view button) {
        // A button that cannot be found has no point, and value() then ends the test instead of
        // tapping elsewhere.
        Tap(Inspection::PointOnButton(button).value());
        RunFor(0.3s);
    }

    void PressKey(Key key) {
        // A frame runs after each change, so the key is seen to go down before it comes up.
        for (const bool isDown : {true, false}) {
            Input::PushKey(key, isDown);
            RunFrames();
        }
    }

    // The scene must hold a T, since the result is dereferenced without a check.
    template <class T>
    static T& Find() {
        return *Scenes::All().GetComponentInChildren<T>();
    }
};

TEST_F(DevelopmentScenesTest, TheReleaseBuildAndUnknownNamesAreRefused) {
    // This has to come before Open, which raises the development flag: the name is a good one, so
    // only the release build can be the reason for the refusal.
    EXPECT_THROW(scenes::StartDevelopmentScene({.scene = "boxes"}), StartupError);
    EXPECT_THROW(Open("nowhere"), StartupError);
}

TEST_F(DevelopmentScenesTest, CanvasBoxesCentreTheirSlotsAndHaveNoneWithoutAColour) {
    const auto slotPlaces = [](const CanvasBox& box) {
        std::vector<float> places;
        for (const Ref<ScrewSlot>& slot : box.SlotList())
            places.push_back(slot->Object().LocalPosition().x);
        return places;
    };
    Open("boxes");
    EXPECT_THAT(slotPlaces(Find<Box_02>()), ElementsAre(-101, 0, 101));

    ScrewBox& box = Find<ScrewBox>();
    box.Init(ColorType::Blue, 4);
    // Four slots 67 apart, centred on 0, start at -1.5 * 67 = -100.5.
    EXPECT_THAT(slotPlaces(box), ElementsAre(-100.5f, -33.5f, 33.5f, 100.5f));
    box.GetEmptySlot()->SetScrewColor(ColorType::Blue);
    // With the first slot filled, the next empty one is the second.
    EXPECT_EQ(box.GetEmptySlot(), box.SlotList()[1].Get());

    box.Init(ColorType::None, 4);
    // The frame lets the removal of the four old slots take effect before they are counted.
    RunFrames();
    EXPECT_THAT(box.Object().GetComponentsInChildren<ScrewSlot>(), IsEmpty());
}

TEST_F(DevelopmentScenesTest, TheTesterFliesTheRedScrewRoundItsThreeSlots) {
    Open("flights");
    const auto slots = Scenes::All().GetComponentsInChildren<ScrewSlot>();
    // The screw sets out from slot 0, so three presses take it to 1, to 2 and back to 0. Each
    // flight has landed before the next key.
    for (const int next : {1, 2, 0}) {
        PressKey(Key::Q);
        EXPECT_TRUE(RunUntil([&] { return slots[next]->ScrewColor() == ColorType::Red; }, 3s)) << next;
    }
}

TEST_F(DevelopmentScenesTest, NewHolesKeepTheirNumbersColoursAndRopes) {
    WriteDataFile("level.json", R"({"emptySlots": 5, "ropes": [[0, 1]],
        "boxes": [{"color": "Red", "slots": ["Cross", "Cross", "Star"]}],
        "plates": [{"layer": 1, "color": "Blue", "position": [0, 0], "outline": [[-3, -1], [3, -1], [3, 1], [-3, 1]],
                    "holes": [{"at": [-2, 0], "color": "Red"}, {"at": [0, 0], "color": "Red"},
                              {"at": [2, 0], "color": "Red", "head": "Star", "ice": 2}]}]})");
    Open("puzzle", options.dataFolder / "level.json");
    Click("ApplyGameMechanics");
    EXPECT_TRUE(Find<LevelDescriptor>().Holes()[2]->Frozen());

    Click("ChangeViewObjects");
    const auto& holes = Find<LevelDescriptor>().Holes();
    // Inactive ones count too, so three means that the old view's are gone and not merely hidden.
    EXPECT_EQ(Scenes::All().GetComponentsInChildren<Hinge>(Inactive::Include).size(), 3u);
    EXPECT_EQ(holes[0]->LinkedHole(), holes[1]);
    EXPECT_EQ(holes[2]->ScrewColor(), ColorType::Red);
    EXPECT_EQ(holes[2]->ScrewHeadType(), ScrewType::Star);
    // The ice is not carried over: this same hole was frozen before the view changed.
    EXPECT_FALSE(holes[2]->Frozen());
}

TEST_F(DevelopmentScenesTest, ThePrototypePaysForABuildingAndMovesToTheNextPlatform) {
    Open("prototype");
    Find<meta::Meta_Button>().Set(0, 2, 0.5f);
    RunFrames(2);
    EXPECT_THAT(Inspection::VisibleTexts(), Contains("70"));

    // Held for two seconds rather than clicked, as paying goes on while the button is down. The
    // time after the release leaves room for the move to the next platform.
    Press(Inspection::PointOnButton("Build").value());
    RunFor(2s);
    Release();
    RunFor(2.5s);
    EXPECT_THAT(Inspection::VisibleTexts(), Contains("860"));
    EXPECT_THAT(Inspection::VisibleTexts(), Contains("60"));
}

TEST_F(DevelopmentScenesTest, OnlyTheFirstHotkeysWorkAndNotWhileTyping) {
    std::string fired;
    const auto bind = [&fired](char mark) { return TestHotkeys::Bind{Key::R, [&fired, mark] { fired += mark; }}; };
    Open("prototype");
    CreateObject().AddComponent<TestHotkeys>(std::vector{bind('a'), bind('b')});
    CreateObject().AddComponent<TestHotkeys>(std::vector{bind('c')});
    PressKey(Key::R);
    Click("Percent");
    PressKey(Key::R);
    // The first R fires both bindings of the first component and not the c of the second. Percent
    // then has the keyboard, so the second R adds nothing.
    EXPECT_EQ(fired, "ab");
}

} // namespace
} // namespace pindra::tests
