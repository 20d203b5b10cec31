/*
 * Plays small made-up puzzles and checks how tapped screws are shared out between the open box, or
 * two of them under the booster, and the row where the others wait. Level takes the boxes as words
 * with a letter for each slot, in the order in which they open, then the screws in the order of
 * their numbers, then the places in the row. Holding shows that row from the left, with a dot for
 * an empty place. The timing tests use the bare screw command and RunFrames, to tap again while
 * screws fly and boxes change.
 */
#include "engine/render/Camera.h"
#include "gameplay/PuzzleTest.h"
#include "gameplay/flight/ScrewMovementManager.h"
#include "gameplay/toolbox/BoxController.h"

#include <set>

namespace pindra::tests {
namespace {

using namespace gameplay;
using ToolboxTest = PuzzleTest;

TEST_F(ToolboxTest, AScrewNeedsTheBoxsColourAndAFreeSlotForItsHead) {
    Load(Level("Rr BBB RR", "RRBrBBR"));
    Tap({0, 1, 2});
    // Screw 0 takes the R slot. Screw 1 has the right colour, but only the r slot is left, so it
    // waits, as does the blue one.
    EXPECT_EQ(Holding(), "RB...");

    Tap({3});
    // Screw 3 fills the r slot and the box leaves; the blue one goes from the row into the next
    // box, while the red one waits for the third.
    EXPECT_EQ(State()["puzzle"], Json::parse(R"({"result":null, "box":1, "holding":["Red",null,null,null,null],
                                                 "screws":[4,5,6], "loose":0})"));
    Tap({4, 5, 6});
    EXPECT_THAT(TakeMessages(), ElementsAre("win"));
    EXPECT_EQ(Puzzle::ClosedBoxCount(), 3);
}

TEST_F(ToolboxTest, WaitingScrewsFillBoxAfterBoxFromTheLeft) {
    Load(Level("R BB G YY", "BGBBRY"));
    Tap({0, 1, 2, 3, 4});
    EXPECT_EQ(Puzzle::ClosedBoxCount(), 3);
    // The row was BGBB when the red screw closed the first box. The blue box took the first and
    // third places and the green box the second; the last blue screw keeps its fourth place, as
    // the row does not close up.
    EXPECT_EQ(Holding(), "...B.");
}

TEST_F(ToolboxTest, AFullRowIsNoLossWhileABoxIsAboutToEmptyIt) {
    Load(Level("R BBB", "BBRB", 2));
    // There is no settle between the taps: screw 1 takes the second and last place while the red
    // box is changing for the blue one, which then takes both.
    Play("screw 0; screw 2; screw 1; settle");
    EXPECT_EQ(Holding(), "..");
    EXPECT_EQ(Puzzle::Result(), std::nullopt);
}

TEST_F(ToolboxTest, RopedScrewsFindTheirSlotsTogether) {
    struct Case {
        const char* boxes;
        const char* screws; // The first two are tied, and the third is tapped before them.
        int slots;
        const char* holding;
        std::vector<int> left;
    };
    // In the second case the tied pair needs two R slots and only one is left, so one of them
    // waits. In the fifth the green and the blue screw fill the row, and the yellow one stays on
    // the board. Without a row neither of a pair moves, even if one of them would fit the box.
    const Case cases[] = {
        {"RRRR", "RRRG", 2, "..", {3}},    {"RRr", "RRRG", 2, "R.", {3}},    {"RRR", "BRRG", 2, "B.", {3}},
        {"RRR", "BYRG", 3, "BY.", {3}},    {"RRR", "BYGG", 2, "GB", {1, 3}}, {"RRR", "RBRG", 0, "", {0, 1, 3}},
        {"RRR", "BRRG", 0, "", {0, 1, 3}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.screws);
        Json level = Level(each.boxes, each.screws, each.slots);
        level["ropes"] = {{0, 1}};
        Load(level);
        Tap({2, 0});
        EXPECT_EQ(Holding(), each.holding);
        EXPECT_EQ(Puzzle::Screws(), each.left);
    }
}

TEST_F(ToolboxTest, APartnerLeftBehindMovesAlone) {
    Json level = Level("RR", "BYR", 1);
    level["ropes"] = {{0, 1}};
    Load(level);
    Tap({0});
    // The row had a single place, which the blue screw took. Playing on widens it to three, so
    // that the yellow one can follow.
    KeepPlaying();
    Tap({1});
    EXPECT_EQ(Holding(), "BY.");
}

TEST_F(ToolboxTest, ARopedScrewIsNoMoveWhileItsPartnerCannotLeave) {
    // Screw 1 is tied to screw 0, or with `isCoverTied` to screw 3, which is on a plate over it. The blue one is
    // tapped.
    const struct {
        const char* partner;
        const char* cover;
        bool isCoverTied;
        std::optional<std::string> result;
    } cases[] = {
        {"{}", nullptr, false, std::nullopt},
        {R"({"ice": 5})", nullptr, false, "NoMovesFrozen"},
        {R"({"shutter": "open"})", nullptr, false, "NoMovesShutter"},
        {"{}", R"({"ice": 5})", false, "NoMovesFrozen"},
        {"{}", R"({"shutter": "open"})", false, "NoMovesShutter"},
        {"{}", "{}", true, "NoMovesRope"},
        {"{}", R"({"ice": 5})", true, "NoMovesFrozen"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.partner, each.cover ? each.cover : "uncovered", each.isCoverTied));
        Json level = Level("RRR", "RRB", 3);
        level["ropes"] = {{each.isCoverTied ? 3 : 0, 1}};
        HoleOf(level, 1).update(Json::parse(each.partner));
        if (each.cover) {
            // The layer puts this plate above the level's own, and as the last plate added it
            // gives its screw the number 3, which the rope may already name.
            Json cover = Json::parse(R"({"layer": 99, "color": "Gray", "position": [-2.5, -3.6],
                                         "outline": [[-0.7,-0.7],[0.7,-0.7],[0.7,0.7],[-0.7,0.7]],
                                         "holes": [{"at": [0, 0.35], "color": "Red"}]})");
            cover["holes"][0].update(Json::parse(each.cover));
            level["plates"].push_back(cover);
        }
        Load(level);
        // When the cover is tied, screw 0 has no rope and would still be a move, so it is tapped
        // away first. What is left is screw 1 under the plate and its partner on that plate, each
        // waiting for the other.
        Tap(each.isCoverTied ? std::initializer_list<int>{0, 2} : std::initializer_list<int>{2});
        EXPECT_EQ(Puzzle::Result(), each.result);
        if (!each.result)
            continue;

        // Another chance takes the ice and the shutters, or the ropes, of the top layer away.
        KeepPlaying();
        EXPECT_EQ(Puzzle::Result(), std::nullopt);
        // The cover's screw goes first, to uncover screw 1. The count skips a screw that is not in
        // this case or has already left with its partner.
        for (const int hole : {3, 0, 1}) {
            if (std::ranges::count(Puzzle::Screws(), hole) == 1)
                Tap({hole});
        }
        EXPECT_THAT(Puzzle::Screws(), IsEmpty());
    }
}

TEST_F(ToolboxTest, ABombLeavingWithItsPartnerDoesNotGoOff) {
    const struct {
        int bomb;
        int tapped;
        int slots;
        const char* message;
    } cases[] = {
        {1, 0, 3, "win"},
        {1, 1, 3, "win"},
        {0, 1, 3, "win"},
        {1, 0, 1, "lose Bomb"}, // The partner stays behind, and counts the move.
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "bomb on " << each.bomb << ", " << each.tapped << " tapped");
        Json level = Level(each.slots == 1 ? "B" : "RRR", "RRR", each.slots);
        level["ropes"] = {{0, 1}};
        // One move is enough to set this bomb off, so it must leave with the very tap that would
        // count it down.
        HoleOf(level, each.bomb)["bomb"] = 1;
        Load(level);
        Tap({each.tapped});
        // The third screw completes the red box for the win; with a single place the game is
        // already lost.
        if (each.slots > 1)
            Tap({2});
        EXPECT_THAT(TakeMessages(), ElementsAre(each.message));
    }
}

TEST_F(ToolboxTest, TheDoubleToolboxFillsTwoBoxesAndSendsThemOffTogether) {
    Load(Level("RR BB G", "BRRBG"));
    Tap({0});
    UseBooster(BoosterId::BoosterDoubleToolbox);
    UseBooster(BoosterId::BoosterDoubleToolbox);
    // Two requests bring only one use. The blue box opens beside the red one and takes the waiting
    // screw at once.
    EXPECT_THAT(TakeMessages(), ElementsAre("used BoosterDoubleToolbox", "lock BoosterDoubleToolbox"));
    EXPECT_EQ(Holding(), ".....");

    Tap({1, 2});
    // The red box is full, but it stays until screw 3 fills the blue one beside it.
    EXPECT_EQ(Puzzle::ClosedBoxCount(), 0);
    Tap({3});
    EXPECT_EQ(Puzzle::ClosedBoxCount(), 2);

    // With one box left, the missing second one counts as full.
    UseBooster(BoosterId::BoosterDoubleToolbox);
    Tap({4});
    EXPECT_EQ(Puzzle::Result(), Puzzle::Win);
    EXPECT_EQ(Puzzle::ClosedBoxCount(), 3);
}

TEST_F(ToolboxTest, ABoxStandsWhollyOnTheScreenOrOffIt) {
    // Beside two open boxes the row moves left, and still the next one has not room enough.
    Load(Level("RRR BBBB GGG YYY", "RBGY"));
    for (const bool isDouble : {false, true}) {
        if (isDouble)
            UseBooster(BoosterId::BoosterDoubleToolbox);
        for (int box = 0; box < ToolboxLength; ++box) {
            std::set<bool> isOnScreen;
            // Across the screen x runs from 0 to 1. A box with slots at 0.9 and 1.1 would put both
            // true and false into the set and fail.
            for (const Ref<BoxScrewHole>& slot : BoxController::Instance()->TargetBox(box).Holes()) {
                const float x = Camera::Main()->WorldToViewportPoint(slot->Object().Position()).x;
                isOnScreen.insert(x > 0 && x < 1);
            }
            EXPECT_LE(isOnScreen.size(), 1u) << "box " << box << (isDouble ? " beside two open ones" : "");
        }
    }
}

TEST_F(ToolboxTest, ADoubleToolboxBegunDuringAChangeKeepsItsScrews) {
    Load(Level("R BB GG", "RGGBB"));
    Play("screw 0");
    // The booster is asked for just as the red box starts to leave, and screw 1 is tapped before
    // the change is over. Five screws have five slots, so one lost on the way would prevent the
    // win.
    ASSERT_TRUE(Driver().RunUntil(BoxController::BoxInMove, 2s));
    DispatchMessage(MessageUseBoosterRequest{BoosterId::BoosterDoubleToolbox});
    Play("screw 1; settle");
    Tap({2, 3, 4});
    EXPECT_EQ(Puzzle::Result(), Puzzle::Win);
}

TEST_F(ToolboxTest, AScrewThatReachesTheRowAfterItsBoxOpenedStillGoesIntoIt) {
    Load(Level("R B", "RB"));
    // The gap between the taps grows by one frame a round, so that the blue screw sets off at many
    // different moments of the change of boxes.
    for (int frames = 25; frames < 50; ++frames) {
        Play("screw 0");
        Driver().RunFrames(frames);
        Tap({1});
        EXPECT_EQ(Puzzle::Result(), Puzzle::Win) << frames << " frames apart";
        Puzzle::Restart(Driver());
    }

    // Here it is the booster, not a closed box, that opens the blue box after its screw was sent
    // to the row.
    Play("screw 1");
    UseBooster(BoosterId::BoosterDoubleToolbox);
    Tap({0});
    EXPECT_EQ(Puzzle::Result(), Puzzle::Win);
}

// Every screw is on the board, in the air, waiting, in an open box or gone with a closed one.
int CountScrews(int screwsPerBox) {
    // Closed boxes are reckoned by size, so all boxes of the level must have screwsPerBox slots:
    // three closed boxes of two stand for six screws.
    int count = static_cast<int>(Puzzle::Screws().size()) + ScrewMovementManager::ScrewsInMove() +
                screwsPerBox * Puzzle::ClosedBoxCount();
    for (const ColorType color : Puzzle::Holding())
        count += color != ColorType::None;
    for (const int offset : {0, 1}) {
        for (const Ref<BoxScrewHole>& slot : BoxController::Instance()->TargetBox(offset).Holes())
            count += slot->IsScrew();
    }
    return count;
}

TEST_F(ToolboxTest, QuickTapsDuringBoxChangesLoseAndDuplicateNoScrew) {
    const std::string screws = "RRBBGGYYRRBBGGYYRRBB";
    Load(Level("RR BB GG YY RR BB GG YY RR BB", screws, 9));
    RandomGenerator dice(7);
    int wins = 0;
    for (int round = 0; round < 12; ++round) {
        for (int tap = 0; tap < 400 && !Puzzle::Result(); ++tap) {
            const std::vector<int> left = Puzzle::Screws();
            // The screws lie in the order of the boxes, so picking among the first three left
            // mostly suits the open box, yet sends some to the row.
            if (!left.empty())
                Puzzle::TapScrew(Driver(), left[dice.Range(0, std::min<int>(left.size(), 3))]);
            if (round % 2 == 1 && dice.Range(0, 5) == 0)
                DispatchMessage(MessageUseBoosterRequest{BoosterId::BoosterDoubleToolbox});
            // The pause grows with the round: below 4 frames in the first, below 92 in the last.
            // It also runs when no screw is left to tap, so that those in flight can land and
            // bring the verdict.
            Driver().RunFrames(dice.Range(0, 8 * round + 4));
            ASSERT_EQ(CountScrews(2), std::ssize(screws)) << "round " << round << ", tap " << tap;
        }
        Play("settle");
        // A round may be lost, but it must end; one that used up its 400 taps without a verdict
        // shows here.
        EXPECT_TRUE(Puzzle::Result()) << "round " << round << " is stuck";
        wins += Puzzle::Result() == Puzzle::Win;
        Puzzle::Restart(Driver());
    }
    EXPECT_GE(wins, 6);
}

} // namespace
} // namespace pindra::tests
