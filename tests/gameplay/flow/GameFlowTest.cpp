/*
 * Plays whole levels from the first tap to the win or the loss and checks the results, the
 * boosters and the messages sent on the way. Most tests write a level as letters, load it, tap
 * holes by number and compare the messages taken with an exact list. Taking the messages empties
 * the list, so where it is done decides which stretch of play a check covers. Tests with a table
 * of cases load a new level for each row.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/PuzzleTest.h"
#include "gameplay/flight/ScrewMovementManager.h"
#include "gameplay/toolbox/BoxController.h"

namespace pindra::tests {
namespace {

using namespace gameplay;
using GameFlowTest = PuzzleTest;

// The first tap puts a blue screw in the row, as the red box is open, and that loses in each of
// the four ways. Once play goes on, the two red screws fill their box, the blue box follows and
// takes the screw from the row, and the level is won.
TEST_F(GameFlowTest, EachLossIsReportedOnceAndKeepPlayingLetsTheLevelBeWon) {
    const std::tuple<std::string, int, const char*, const char*> cases[] = {
        {"OutOfSlots", 1, "{}", "{}"},
        {"NoMovesShutter", 3, R"({"ice":3})", R"({"shutter":"open"})"},
        {"NoMovesFrozen", 3, R"({"ice":3})", R"({"ice":2})"},
        {"Bomb", 3, R"({"bomb":1})", "{}"},
    };
    for (const auto& [reason, slots, first, second] : cases) {
        SCOPED_TRACE(reason);
        Json level = Level("RR B", "BRR", slots);
        // Hole 0 stays plain, as its move is what triggers the loss; the mechanics sit on the two
        // red screws.
        HoleOf(level, 1).update(Json::parse(first));
        HoleOf(level, 2).update(Json::parse(second));
        Load(level);

        Tap({0});
        EXPECT_EQ(State()["puzzle"]["result"], reason);
        KeepPlaying();
        // One keep playing adds two slots whatever the reason for the loss, so 1 becomes 3 and 3
        // becomes 5.
        EXPECT_EQ(Puzzle::Holding().size(), slots + 2);
        Tap({1, 2});
        EXPECT_THAT(TakeMessages(), ElementsAre("lose " + reason, "win"));
    }
}

TEST_F(GameFlowTest, TheFirstScrewTappedOutAfterALoadOrARestartIsReported) {
    Json level = Level("RR B", "BRRB", 5);
    // Ties screws 1 and 2 together, so that the first tap below moves two screws and still has to
    // count as one action.
    level["ropes"] = {{1, 2}};
    Load(level);
    int reports = 0;
    const LifetimeScope listening;
    RegisterHandler<MessageGamePerformedFirstActionOnLevel>(listening, [&](const auto&) { ++reports; });

    UseBooster(BoosterId::BoosterDoubleToolbox);
    Play("wait 2");
    // Opening a second box with a booster does not count as the first action.
    EXPECT_EQ(reports, 0);
    Tap({1, 0, 3});
    EXPECT_EQ(reports, 1);

    // The restart makes no report itself, but lets the next tap make one again.
    Puzzle::Restart(Driver());
    EXPECT_EQ(reports, 1);
    Tap({0});
    EXPECT_EQ(reports, 2);
}

// Covers a tap that needs no help, two screws put in the row in either order, a row that fills at
// once, and a tap on a covered screw.
TEST_F(GameFlowTest, ABoosterIsAnnouncedOnceALevelWhenItWouldFirstHaveHelped) {
    using Announced = std::vector<std::string>;
    const struct {
        int slots;
        std::vector<int> taps;
        Announced announced;
    } cases[] = {
        {3, {3}, {}},
        {3, {2, 1}, {"BoosterExtraHole", "BoosterDoubleToolbox"}},
        {3, {1, 2}, {"BoosterExtraHole", "BoosterDoubleToolbox"}},
        {1, {2}, {}}, // The row is full, and the level lost.
        {3, {0}, {"BoosterHammer"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(each.taps) << " with " << each.slots << " slots");
        Json level = Level("RRR BBB", "RBGRR", each.slots);
        // Screw 0 is at (-3.75, -4) on layer 10. This plate reaches half a unit each way, from
        // -4.1 to -3.1 in height, and so lies over its centre from layer 11.
        level["plates"][4]["position"] = {-3.75, -3.6}; // Over screw 0.
        level["plates"][4]["layer"] = 11;
        Load(level);
        Announced announced;
        // Declared after the list that the handler fills, and so destroyed before it.
        const LifetimeScope listening;
        RegisterHandler<MessageBoosterIsAvailableOnLevel>(
            listening,
            [&](const MessageBoosterIsAvailableOnLevel& message) { announced.push_back(message.boosterId); });

        const auto play = [&] {
            for (const int hole : each.taps)
                Tap({hole});
            // Hands over the list and leaves it empty, so the round after the restart starts from
            // nothing.
            return std::exchange(announced, {});
        };
        EXPECT_EQ(play(), each.announced);
        Puzzle::Restart(Driver());
        EXPECT_EQ(play(), each.announced) << "after a restart";
    }
}

// The screw whose move sets the bomb off is still flying, and a quick player may tap another before the loss is shown.
TEST_F(GameFlowTest, ScrewsThatLandAfterABlastFillTheirBoxOnceTheGameGoesOn) {
    for (const bool isBombTaken : {false, true}) {
        SCOPED_TRACE(isBombTaken ? "the bomb taken too" : "the bomb left");
        Json level = Level("B R", "BR");
        HoleOf(level, 1)["bomb"] = 1;
        Load(level);

        // Sent as one script rather than through Tap, which would settle after the first screw and
        // leave none in flight for the second tap to overlap.
        Play(isBombTaken ? "screw 0\nscrew 1\nsettle" : "screw 0\nsettle");
        EXPECT_EQ(State()["puzzle"]["result"], "Bomb");
        // The screw has left the board, yet the first box still counts as open while the loss
        // stands. Only keep playing lets it close: one box when the bomb is left, both when it was
        // taken too.
        EXPECT_EQ(State()["puzzle"]["box"], 0);
        KeepPlaying();
        EXPECT_EQ(State()["puzzle"]["box"], isBombTaken ? 2 : 1);
        if (!isBombTaken)
            Tap({1});
        EXPECT_THAT(TakeMessages(), ElementsAre("lose Bomb", "win"));
    }
}

// The row goes from 1 slot to 3 and then 5. The third keep playing adds none, as the five letters
// without a dot show.
TEST_F(GameFlowTest, KeepPlayingAddsFourSlotsAtMostAndARestartTakesThemBack) {
    Load(Level("R", "BBBBBR", 1));
    Tap({0});
    KeepPlaying();
    Tap({1, 2});
    KeepPlaying();
    Tap({3, 4});
    KeepPlaying();
    EXPECT_EQ(Holding(), "BBBBB");

    // Drops the losses so far, so that the check below sees only what the restart sends.
    TakeMessages();
    DispatchMessage(MessageRequestGameLevelRestart{});
    Play("settle");
    EXPECT_EQ(Holding(), ".");
    EXPECT_THAT(TakeMessages(), ElementsAre("unlock BoosterExtraHole", "unlock BoosterDoubleToolbox"));
}

// The row grows by two slots with each keep playing, up to four, and a full row can still take a screw that fits the
// open box. Keep playing is sold while it would let the player move, and only then. Blue screws fill the row of one
// slot and then its new slots, two at a time, and the last screw or two wait for the box. With two boxes open, either
// may take them.
TEST_F(GameFlowTest, KeepPlayingIsSoldWhileItWouldLetThePlayerMove) {
    using Messages = std::vector<std::string>;
    // The number of blue screws decides how far the row is filled. With five of them the losses
    // come at 1, 3 and 5 slots, after holes 0, 2 and 4, and the last screw then meets a row that
    // can no longer grow.
    const struct {
        const char* name;
        int blues;
        const char* boxes;
        const char* last;
        const char* mechanic; // Of the first of them.
        Messages messages;
    } cases[] = {
        {"fits the second",
         5,
         "R G",
         "G",
         "{}",
         {"lose OutOfSlots", "lose OutOfSlots", "lose OutOfSlots", "lose OutOfSlots for good"}},
        {"fits", 5, "R", "R", "{}", {"lose OutOfSlots", "lose OutOfSlots", "lose OutOfSlots", "win"}},
        {"wrong head", 5, "r", "R", "{}", {"lose OutOfSlots", "lose OutOfSlots", "lose OutOfSlots for good"}},
        {"pair fits", 5, "RR", "RR", "{}", {"lose OutOfSlots", "lose OutOfSlots", "lose OutOfSlots", "win"}},
        {"pair half fits", 5, "Rr", "RR", "{}", {"lose OutOfSlots", "lose OutOfSlots", "lose OutOfSlots for good"}},
        {"blast", 5, "r", "R", R"({"bomb":5})", {"lose OutOfSlots", "lose OutOfSlots", "lose Bomb for good"}},
        {"frozen", 1, "R", "R", R"({"ice":9})", {"lose OutOfSlots for good"}}, // The row could grow.
        {"thawing", 1, "R", "R", R"({"ice":1})", {"lose OutOfSlots", "win"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Json level = Level(each.boxes, std::string(each.blues, 'B') + each.last, 1);
        // The holes of the blue screws are 0 to blues - 1, so this is the first one after them.
        HoleOf(level, each.blues).update(Json::parse(each.mechanic));
        // A pair is roped and leaves with a single tap, which is why the loop below stops at the
        // first of the two.
        if (std::string_view(each.last).size() == 2)
            level["ropes"] = {{each.blues, each.blues + 1}};
        Load(level);
        if (std::string_view(each.boxes).find(' ') != std::string_view::npos) {
            UseBooster(BoosterId::BoosterDoubleToolbox);
            // Drops the messages of the booster, which the expected lists leave out.
            TakeMessages();
        }

        Messages messages;
        for (int hole = 0; hole <= each.blues; ++hole) {
            Tap({hole});
            std::ranges::copy(TakeMessages(), std::back_inserter(messages));
            // The last message is looked at only when there is a result, and by then a loss has
            // been recorded. After a loss for good the remaining taps go on without keep playing,
            // and must add no message.
            if (!Puzzle::Result() || Puzzle::Result() == Puzzle::Win || messages.back().ends_with("for good"))
                continue;
            KeepPlaying();
        }
        EXPECT_EQ(messages, each.messages);
    }
}

// Where keep playing gives no move by itself, the loss names the boosters that would, each used alone: an extra hole
// while the row can take one and a screw is free, the hammer over a screw that has a place, and a second open box
// that takes screws from the row or the board. Blue screws fill the row, and then comes the last screw, if any.
TEST_F(GameFlowTest, ALossNamesTheWaysOutThatKeepPlayingLeaves) {
    // Whether a screw is left after the blue ones, and whether a plate lies over it.
    enum Last { NoScrew, Free, Covered };
    const struct {
        const char* name;
        const char* boxes;
        int slots;
        int extraHoles; // Used first.
        const char* last;
        Last how;
        bool isOfUse;
        std::vector<std::string> boosters;
    } cases[] = {
        {"a free screw with a place", "R", 9, 0, "R", Free, true, {}},
        {"a row that can grow", "R", 1, 0, "G", Free, true, {}},
        {"a free screw without a place", "R", 9, 0, "G", Free, false, {BoosterId::BoosterExtraHole}},
        {"extra holes used up", "R", 9, 2, "G", Free, false, {}},
        {"a covered screw with a place", "R", 9, 0, "R", Covered, false, {BoosterId::BoosterHammer}},
        {"a covered screw without one", "R", 9, 0, "G", Covered, false, {}},
        {"no plate to break", "R", 9, 0, "", NoScrew, false, {}},
        {"a second box for the row", "R B", 9, 0, "", NoScrew, false, {BoosterId::BoosterDoubleToolbox}},
        {"a second box for the free screw",
         "R G",
         9,
         0,
         "G",
         Free,
         false,
         {BoosterId::BoosterExtraHole, BoosterId::BoosterDoubleToolbox}},
        {"a second box for nothing", "R G", 9, 0, "", NoScrew, false, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Just enough to fill the row, added holes included: 9 + 2 makes 11 blue screws, and the
        // screw under test is then hole 11.
        const int blues = each.slots + each.extraHoles;
        Json level = Level(each.boxes, std::string(blues, 'B') + each.last, each.slots);
        // A copy of the last screw's plate on a much higher layer. It has no holes, so it hides
        // the screw without bringing another.
        if (each.how == Covered) {
            Json cover = level["plates"][blues];
            cover["layer"] = 20;
            cover["holes"] = Json::array();
            level["plates"].push_back(cover);
        }
        Load(level);
        for (int i = 0; i < each.extraHoles; ++i)
            UseBooster(BoosterId::BoosterExtraHole);

        std::optional<MessageGameLevelLose> lost;
        const LifetimeScope listening;
        RegisterHandler<MessageGameLevelLose>(listening, [&](const MessageGameLevelLose& sent) { lost = sent; });
        for (int hole = 0; hole < blues; ++hole)
            Tap({hole});
        // Stops here if no loss was sent, before the empty optional is read.
        ASSERT_TRUE(lost);
        EXPECT_EQ(lost->loseReasonId, LoseReasonId::OutOfSlots);
        EXPECT_EQ(lost->isKeepPlayingOfUse, each.isOfUse);
        EXPECT_EQ(lost->helpfulBoosterIds, each.boosters);
    }
}

// Once the loss is told, the board stays as the verdict found it until the player pays to go on.
TEST_F(GameFlowTest, TheBoardTakesNoTapAfterAVerdict) {
    for (const bool isBomb : {false, true}) {
        SCOPED_TRACE(isBomb ? "bomb" : "full row");
        // The bomb gets five slots and boxes that take its screws, so the full row cannot be what
        // ends that game; the other level has one slot and a first screw that has to go there.
        Json level = Level("RRR", isBomb ? "RRR" : "BRR", isBomb ? 5 : 1);
        if (isBomb)
            HoleOf(level, 2).update(Json::parse(R"({"bomb":1})"));
        Load(level);
        Tap({0});
        EXPECT_EQ(Puzzle::Result(), isBomb ? "Bomb" : "OutOfSlots");
        Tap({1});
        // Screw 1 has a place in the open box, so only the verdict can have held it back. The same
        // tap works after keep playing.
        EXPECT_THAT(Puzzle::Screws(), ElementsAre(1, 2));

        KeepPlaying();
        Tap({1});
        EXPECT_THAT(Puzzle::Screws(), ElementsAre(2));
    }
}

// Twelve slots are asked for and nine are given: with one extra hole the row shows ten.
TEST_F(GameFlowTest, ExtraHolesComeAtTheRightThenAtTheLeftAndAllElevenSlotsFitTheScreen) {
    Load(Level("R", "BGR", 12));
    UseBooster(BoosterId::BoosterExtraHole);
    Tap({0});
    EXPECT_EQ(Holding(), "B.........");

    UseBooster(BoosterId::BoosterExtraHole);
    UseBooster(BoosterId::BoosterExtraHole);
    Tap({1});
    // The second hole is left of the blue screw already in the row, so the green one lands before
    // it. The third use finds no room, is reported as unused and changes nothing.
    EXPECT_EQ(Holding(), "GB.........");
    EXPECT_THAT(TakeMessages(), ElementsAre("used BoosterExtraHole", "lock BoosterExtraHole", "used BoosterExtraHole",
                                            "unused BoosterExtraHole"));

    for (const Ref<ScrewExtraHole>& slot : ExtraSlots::Instance()->AllSlots()) {
        // Viewport x runs from 0 to 1 across the screen, so each slot's centre must lie between
        // 0.05 and 0.95.
        const float x = Camera::Main()->WorldToViewportPoint(slot->Object().Position()).x;
        EXPECT_NEAR(x, 0.5f, 0.45f);
    }
}

TEST_F(GameFlowTest, TheHammerIsSpentOnlyWhenItBreaksAPlate) {
    Json level = Level("R B", "RB");
    // Puts screw 0 just above the edge of plate 1, which spans -3 to -2 across and -4.5 to -3.5 in
    // height on layer 10. The centre is clear of it but the head is not, so the tap below takes
    // nothing.
    level["plates"][0]["position"] = {-2.7, -3.3};
    level["plates"][0]["layer"] = 1;
    Load(level);
    Tap({0});
    EXPECT_THAT(Puzzle::Screws(), ElementsAre(0, 1));

    UseBooster(BoosterId::BoosterHammer);
    // Closing the hammer without a choice gives it back, which is the "unused" in the list below.
    Play("wait 0.5; press Close");
    EXPECT_THAT(State()["buttons"], IsEmpty());

    UseBooster(BoosterId::BoosterHammer);
    // The first tap picks the plate of screw 1 for the hammer. The other two take out the screws,
    // each into its own box.
    Tap({1, 0, 1});
    EXPECT_THAT(TakeMessages(), ElementsAre("unused BoosterHammer", "used BoosterHammer", "win"));
}

TEST_F(GameFlowTest, NothingOfALevelReachesTheNextOne) {
    for (const double seconds : {0.1, 0.9}) { // In flight, and while the last box closes.
        Load(Level("R", "RB"));
        Play(fmt::format("screw 0; screw 1; wait {}", seconds));
        // Unloads while screws or a box still move: nothing may be left in flight, and no puzzle
        // or enabled camera may remain.
        DispatchMessage(MessageRequestGameLevelUnLoad{});
        EXPECT_EQ(ScrewMovementManager::ScrewsInMove(), 0);
        EXPECT_EQ(State()["puzzle"], nullptr);
        EXPECT_THAT(Camera::Enabled(), IsEmpty());

        Play("wait 1");
        DispatchMessage(MessageRequestGameLevelLoad{1});
        Play("settle; screw 0; screw 1");
        // Loads again right after the taps. The wait is there for anything left of the old level
        // to show up, as a screw in the row or as a late win.
        DispatchMessage(MessageRequestGameLevelLoad{1});
        Play("wait 3");
        EXPECT_EQ(Holding(), ".....");
        EXPECT_THAT(TakeMessages(), IsEmpty());
    }
}

TEST_F(GameFlowTest, TheWholeBoardKeepsClearOfTheGameScreenAndTakesTapsWhateverTheWindow) {
    Load(Level("RRRR", "RRRR"));
    // The four heights match the four screws of the one box, so each size is tried with a tap and
    // the level is won only if all of them hit. The last height repeats the first, to try the way
    // back.
    for (int hole = 0; const int height : {960, 1100, 1260, 960}) {
        Screen::Resize(540, height);
        const Camera& camera = *Camera::Main();
        const Vec2 low = camera.WorldToScreenPoint({-4.5f, -5, 0});
        const Vec2 high = camera.WorldToScreenPoint({4.5f, 5, 0});
        // Four margins, none of which may be negative: left, bottom above a strip of 170 pixels,
        // right, and top below a strip of 260.
        EXPECT_THAT((std::array{low.x, low.y - 170, 540 - high.x, height - 260 - high.y}),
                    testing::Each(testing::Ge(0)));
        Tap({hole++});
    }
    EXPECT_EQ(Puzzle::Result(), Puzzle::Win);
}

} // namespace
} // namespace pindra::tests
