#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scenes.h"
#include "gameplay/PuzzleTest.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/board/Plate.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/helpers/TargetFollower.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/mechanics/ScrewBomb.h"
#include "gameplay/mechanics/ScrewShutter.h"
#include "gameplay/rope/RopeDescriptor.h"
#include "gameplay/toolbox/BoxController.h"
#include "gameplay/tutorial/TutorialHand.h"

#include <numbers>

namespace pindra::tests {
namespace {

using namespace gameplay;

class BoardTest : public PuzzleTest {
protected:
    // Adds a plate with red screws, all in board coordinates.
    static void AddOutline(Json& level, int layer, const std::vector<Vec2>& outline, const std::vector<Vec2>& holes) {
        Json plate{{"layer", layer}, {"color", "Gray"}, {"position", {0, 0}}, {"holes", Json::array()}};
        for (const Vec2& corner : outline)
            plate["outline"].push_back({corner.x, corner.y});
        for (const Vec2& at : holes)
            plate["holes"].push_back({{"at", {at.x, at.y}}, {"color", "Red"}});
        level["plates"].push_back(plate);
    }
    static void AddPlate(Json& level, int layer, Rect rect, const std::vector<Vec2>& holes) {
        const auto [a, b] = rect;
        AddOutline(level, layer, {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}, holes);
    }

    static Json Board() { return Level("RRRRRRRRRR", ""); }

    // A plate on the highest layer whose one screw is beside that of `Level`'s hole 0, which it covers.
    static void CoverFirstHole(Json& level) { AddPlate(level, 99, {{-5, -4.5f}, {-3.5f, -3}}, {{-4.25f, -3.25f}}); }

    static Hole& HoleAt(int number) { return *Puzzle::Level()->Holes().at(number); }
    static std::vector<Plate*> Plates() { return Scenes::All().GetComponentsInChildren<Plate>(); }

    // "moved", "silent", or the refusal that the screw plays.
    std::string Reaction(int number) {
        const Ref<Hinge> hinge = HoleAt(number).HingeLink();
        const std::size_t screwCount = Puzzle::Screws().size();
        bool isMistake = false;
        const Subscription subscription = GameEvent::SignalForVibration->Subscribe(
            [&](VibratonSignalType signal) { isMistake |= signal == VibratonSignalType::ScrewSelectionMistake; });
        Tap({number});
        if (Puzzle::Screws().size() < screwCount)
            return "moved";
        return isMistake ? std::string(hinge->Object().RequireComponent<Animator>().CurrentStateName()) : "silent";
    }
};

// What holds a screw back is what is drawn over its head's coloured face: a higher plate's face, or its side where that
// shows below and to the left of the face, and not its shadow. A plate that only touches the dark line around the face,
// or reaches into the face by a pixel or two on the smallest screen, leaves the screw free: a player reads it as clear.
// The screw is at the origin; the tap must agree on every screen, and what it refuses is covered in the picture.
TEST_F(BoardTest, AScrewIsFreeUntilAHigherPlateIsDrawnOverItsColouredFaceAndSilentOnceItIsHidden) {
    // Beside the screw, with an edge that faces it from `towards` at `distance` from its centre.
    const auto edge = [](Vec2 towards, float distance) {
        const Vec2 normal = glm::normalize(towards), along(-normal.y, normal.x);
        const Vec2 middle = normal * (distance + 3);
        return std::vector<Vec2>{middle - normal * 3.0f - along * 3.0f, middle - normal * 3.0f + along * 3.0f,
                                 middle + normal * 3.0f + along * 3.0f, middle + normal * 3.0f - along * 3.0f};
    };
    // Where an edge from the left, or above, lies so many pixels of a 540 wide screen into a face of the given scale.
    // The side of a plate shows 0.085 below its face.
    const auto into = [](float pixels, float screwsScale = 1) { return ScrewFaceRadius * screwsScale - pixels / 52; };
    const auto sideInto = [&](float pixels) { return into(pixels) + 0.085f; };
    const struct {
        const char* name;
        int layer;
        std::vector<Vec2> plate;
        float screwsScale;
        const char* reaction;
    } cases[] = {
        {"clear of the head", 6, edge({-1, 0}, 0.39f), 1, "moved"},
        {"touching its dark line", 6, edge({-1, 0}, 0.365f), 1, "moved"},
        {"on its dark line", 6, edge({-1, 0}, 0.35f), 1, "moved"},
        {"a side's sliver of a pixel across the line", 6, edge({1, 0}, 0.365f), 1, "moved"},
        {"a side's sliver of two pixels across the line", 6, edge({-1, 1}, 0.38f), 1, "moved"},
        {"a side's sliver of four pixels up to the face", 6, edge({0, 1}, 0.43f), 1, "moved"},
        {"the face a pixel into the coloured face", 6, edge({-1, 0}, into(1)), 1, "moved"},
        {"the face two pixels into it", 6, edge({-1, 0}, into(2)), 1, "moved"},
        {"the side two pixels into it", 6, edge({0, 1}, sideInto(2)), 1, "moved"},
        {"the face four pixels into it", 6, edge({-1, 0}, into(4)), 1, "Forbidden"},
        {"the side four pixels into it", 6, edge({0, 1}, sideInto(4)), 1, "Forbidden"},
        {"the face over half the head", 6, edge({1, 1}, 0), 1, "Forbidden"},
        {"covering the head", 6, edge({-1, 0}, -0.39f), 1, "silent"},
        {"covering it many layers up", 99, edge({-1, 0}, -0.39f), 2, "silent"},
        {"touching a larger head's line", 6, edge({-1, 0}, 0.44f), 1.2f, "moved"},
        {"two pixels into a larger head's face", 6, edge({-1, 0}, into(2, 1.2f)), 1.2f, "moved"},
        {"four pixels into a larger head's face", 6, edge({-1, 0}, into(4, 1.2f)), 1.2f, "Forbidden"},
        {"of its own layer", 5, edge({-1, 0}, -0.1f), 1, "moved"},
        {"of a lower layer", 4, edge({-1, 0}, -0.1f), 1, "moved"},
    };
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(540, 1200), glm::ivec2(1080, 1920)}) {
        for (const auto& [name, layer, plate, screwsScale, reaction] : cases) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
            Json level = Board();
            level["screwsScale"] = screwsScale;
            AddPlate(level, 5, {{-1, -1}, {1, 1}}, {{0, 0}});
            AddOutline(level, layer, plate, {});
            options.size = size;
            Load(level);
            EXPECT_EQ(Reaction(0), reaction);
            if (std::string_view(reaction) != "moved")
                EXPECT_GT(CoveredFaces(std::vector{0}).at(0), 0);
        }
    }
}

// The corner of a plate is drawn rounded, and only what is drawn holds a screw back.
TEST_F(BoardTest, AScrewBesideTheRoundedCornerOfAPlateIsFree) {
    // From the screw's centre to the middle of the curve, which lies 0.106 inside the square's corner. The corner
    // reaches 2 pixels of a small screen into the coloured face at 0.3, and more than 4 at 0.25.
    for (const float drawn : {0.4f, 0.3f, 0.25f}) {
        Json level = Board();
        AddPlate(level, 5, {{-1, -1}, {1, 1}}, {{0, 0}});
        const float corner = (drawn - 0.106f) / std::numbers::sqrt2_v<float>;
        AddPlate(level, 6, {{-corner - 2, -corner - 2}, {-corner, -corner}}, {});
        Load(level);
        EXPECT_EQ(Reaction(0), drawn > 0.28f ? "moved" : "Forbidden") << drawn;
    }
}

// The wide margin that forgives a careless finger is not drawn, so it hides nothing.
TEST_F(BoardTest, AScrewThatShowsBesideAnotherIsRefusedAloud) {
    Json level = Board();
    AddPlate(level, 5, {{-1, -1}, {1, 1}}, {{0, 0}});
    AddPlate(level, 6, {{-4, -2}, {0.1f, 2}}, {});
    AddPlate(level, 7, {{0.45f, -0.45f}, {1.35f, 0.45f}}, {{0.9f, 0}});
    Load(level);
    EXPECT_EQ(Reaction(0), "Forbidden");
}

// A refusal must be seen on a phone: the screw moves by a good part of its size, for some tenths of a second, and comes
// back to rest where it was.
TEST_F(BoardTest, ARefusedScrewShakesPlainlyForSomeTenthsOfASecond) {
    Json level = Level("RRRR", "RRR");
    level["ropes"] = {{1, 2}};
    CoverFirstHole(level);
    AddPlate(level, 99, {{-1.6f, -4.5f}, {-0.9f, -3.5f}}, {}); // Over the rope's second screw, but not its first.
    Load(level);
    for (const int hole : {0, 1}) {
        SceneObject& picture = *HoleAt(hole).HingeLink()->Object().FindChild("ScrewPicture");
        EXPECT_EQ(Reaction(hole), hole == 0 ? Hinge::Forbidden : Hinge::Jump);
        Puzzle::TapScrew(Driver(), hole);
        float widest = 0;
        Seconds lastSeen{};
        for (const Seconds start = Time::Now(); Time::Now() - start < 1s; Driver().RunFrames(1)) {
            const float offset = glm::length(picture.LocalPosition()) / ScrewRadius;
            widest = std::max(widest, offset);
            if (offset > 0.1f)
                lastSeen = Time::Now() - start;
        }
        EXPECT_GT(widest, 0.4f) << hole;
        EXPECT_GT(lastSeen, 0.35s) << hole;
        EXPECT_LT(lastSeen, 0.7s) << hole;
        EXPECT_LT(glm::length(picture.LocalPosition()), 1e-4f) << hole;
    }
}

TEST_F(BoardTest, AHiddenScrewIsSilentHoweverManyLayersLieBetweenItAndItsCover) {
    Json level = Board();
    AddPlate(level, 1, {{-1, -1}, {1, 1}}, {{0, 0}});
    for (int layer = 2; layer < 99; ++layer)
        AddPlate(level, layer, {{3, 3}, {4, 4}}, {});
    AddPlate(level, 99, {{-1, -1}, {1, 1}}, {});
    Load(level);
    EXPECT_EQ(Reaction(0), "silent");
}

TEST_F(BoardTest, APlateFallingPastAScrewNeitherCausesNorHidesABlockade) {
    for (const bool hasFreeScrew : {true, false}) {
        Json level = Board();
        AddPlate(level, 2, {{-1, 3}, {1, 5}}, {{0, 4}});
        AddPlate(level, 1, {{-1, -3}, {1, -1}}, {{0, -2}});
        if (hasFreeScrew)
            AddPlate(level, 1, {{2, -1}, {4, 1}}, {{3, 0}});
        HoleOf(level, hasFreeScrew ? 2 : 1)["ice"] = 3;
        Load(level);
        Tap({0});
        EXPECT_EQ(Puzzle::Result().value_or("open"), hasFreeScrew ? "open" : "NoMovesFrozen");
    }
}

TEST_F(BoardTest, ATapTakesTheScrewInFrontAndForgivesANearMiss) {
    Json level = Board();
    AddPlate(level, 2, {{-1, -1}, {1, 1}}, {{0, 0}, {0.2f, 0}});
    AddPlate(level, 1, {{-1, -1}, {4, 1}}, {{0, 0}, {3, 0}});
    Load(level);
    Tap({2});
    EXPECT_THAT(Puzzle::Screws(), ElementsAre(0, 2, 3));

    Driver().Tap(Camera::Main()->WorldToScreenPoint({3, 0.7f, 0}));
    EXPECT_THAT(Puzzle::Screws(), ElementsAre(0, 2, 3));
    Driver().Tap(Camera::Main()->WorldToScreenPoint({3, 0.5f, 0}));
    EXPECT_THAT(Puzzle::Screws(), ElementsAre(0, 2));
}

// A plate left on one screw comes to rest within about half a second, so that a player tapping at a normal pace finds
// the screws beneath it held back or free as they look once it rests. Its screw is tapped, and then, 0.5 s later, a
// screw of the layer below that lies beneath where it comes to rest, or one that it swings over on its way.
TEST_F(BoardTest, APlateLeftOnOneScrewComesToRestWithinHalfASecond) {
    const struct {
        const char* name;
        Rect bar;
        std::vector<Vec2> screws; // The second is tapped.
        Seconds mostToRest;
        std::optional<Rect> catcher; // On the bar's layer.
    } cases[] = {
        {"a bar across the board", {{-4, 3}, {1, 3.6f}}, {{-3.6f, 3.3f}, {0.6f, 3.3f}}, 0.55s, {}},
        {"a bar that swings onto another",
         {{-4, 3}, {1, 3.6f}},
         {{-3.6f, 3.3f}, {0.6f, 3.3f}},
         0.55s,
         Rect{{-3, -2}, {0, 1}}},
        {"a bar standing above its last screw", {{-0.3f, -1}, {0.3f, 4}}, {{0, -0.6f}, {0, 3.6f}}, 0.7s, {}},
    };
    for (const auto& [name, bar, screws, mostToRest, catcher] : cases) {
        SCOPED_TRACE(name);
        Json level = Board();
        AddPlate(level, 2, bar, screws);
        if (catcher)
            AddPlate(level, 2, *catcher, {{-2.5f, -1.5f}, {-0.5f, 0.5f}});
        Load(level);
        Puzzle::TapScrew(Driver(), 1);
        const Plate& plate = *Plates().front();
        Seconds lastTurning{};
        for (const Seconds start = Time::Now(); Time::Now() - start < 2s; Driver().RunFrames(1)) {
            if (std::abs(plate.Body().AngularVelocity()) >= 3)
                lastTurning = Time::Now() - start;
        }
        EXPECT_LE(lastTurning, mostToRest);
    }

    // Where the bar across the board hangs at rest, and where it swings by.
    const std::pair<Vec2, const char*> beneath[] = {{{-3.6f, 0.5f}, "Forbidden"}, {{-1.6f, 2}, "moved"}};
    for (const auto& [at, reaction] : beneath) {
        Json level = Board();
        AddPlate(level, 2, {{-4, 3}, {1, 3.6f}}, {{-3.6f, 3.3f}, {0.6f, 3.3f}});
        AddPlate(level, 1, {at - 0.5f, at + 0.5f}, {at});
        Load(level);
        Puzzle::TapScrew(Driver(), 1);
        Play("wait 0.5");
        EXPECT_EQ(Reaction(2), reaction) << at.x << ", " << at.y;
    }
}

TEST_F(BoardTest, APlateHoldsOnTwoScrewsSwingsAgainstItsLayerOnOneAndFallsThroughAllFromNone) {
    Json level = Board();
    AddPlate(level, 2, {{-3, 3}, {1, 4}}, {{-2.5f, 3.5f}, {-1.5f, 3.5f}, {0.5f, 3.5f}});
    AddPlate(level, 2, {{-4, 1}, {4, 1.5f}}, {{3.5f, 1.25f}});
    AddPlate(level, 1, {{-4, -2}, {4, -1}}, {{-2.5f, -1.5f}});
    Load(level);
    const Ref<Plate> bar = Plates().front();

    Tap({2});
    EXPECT_EQ(Vec2(bar->Object().Position()), Vec2(0));
    Tap({1});
    EXPECT_GT(AngleZ(bar->Object().Rotation()), -45); // On the plate of its own layer below.
    EXPECT_LT(AngleZ(bar->Object().Rotation()), -15);
    EXPECT_EQ(Puzzle::LoosePlateCount(), 0);

    Tap({0});
    EXPECT_FALSE(bar);
    EXPECT_EQ(Plates().size(), 2u);
    EXPECT_EQ(Puzzle::LoosePlateCount(), 0);
}

TEST_F(BoardTest, PlatesComeToRestAtTheSameBitOnEveryScreen) {
    Json level = Board();
    AddPlate(level, 1, {{-4, 3}, {1, 4}}, {{-3.3f, 3.5f}, {0.5f, 3.5f}});
    AddPlate(level, 1, {{-2.7f, 4.2f}, {3, 5}}, {{1, 4.6f}});
    AddPlate(level, 1, {{-3, 0}, {4, 1}}, {{0, 0.5f}});
    const auto play = [&] {
        Tap({1, 2});
        return std::pair(Plates()[0]->Object().LocalPosition(), Plates()[1]->Object().LocalPosition());
    };

    Load(level);
    const auto first = play();
    options.size = glm::ivec2(540, 1200);
    Load(level);
    EXPECT_EQ(play(), first);
}

TEST_F(BoardTest, AShutterFlipsWithEveryMoveWhileItIsUncovered) {
    Json level = Level("RRRRRRRR", "RRRRR");
    HoleOf(level, 0)["shutter"] = HoleOf(level, 1)["shutter"] = "closed";
    CoverFirstHole(level);
    Load(level);

    EXPECT_EQ(Reaction(1), "silent");
    Tap({2});
    EXPECT_TRUE(HoleAt(0).ShutterLocked());
    EXPECT_FALSE(HoleAt(1).ShutterLocked());
    Tap({5}); // The cover is still there when its own screw's move is counted.
    EXPECT_EQ(Reaction(0), "silent");
    EXPECT_EQ(Reaction(1), "silent");
    Tap({3});
    EXPECT_EQ(Reaction(0), "moved");
}

// A still shutter is not called each frame, yet its doors are cut around it wherever its screw goes.
TEST_F(BoardTest, AStillShuttersDoorsFollowItsScrew) {
    Json level = Level("RRR", "R");
    HoleOf(level, 0)["shutter"] = "closed";
    Load(level);
    Play("wait 1");
    SceneObject& hinge = HoleAt(0).HingeLink()->Object();
    const SceneObject& shutter = hinge.GetComponentInChildren<ScrewShutter>()->Object();
    const SceneObject& centre = *shutter.FindChild("Centre");
    SpriteRenderer& door = shutter.FindChild("Door")->RequireComponent<SpriteRenderer>();

    hinge.SetLocalPosition(hinge.LocalPosition() + Vec3(0.5f, 0, 0));
    Play("wait 0.1");
    EXPECT_NEAR(glm::distance(Vec2(door.OwnMaterial().GetVector("_Center")), Vec2(centre.Position())), 0, 1e-4f);
}

TEST_F(BoardTest, IceThawsByTapsButNotByAPartnersMoveOrAHopFromTheRow) {
    Json level = Level("R BB RRRR", "RBRRRR");
    HoleOf(level, 0)["ice"] = 3;
    level["ropes"] = Json::parse("[[2,3]]");
    Load(level);

    Tap({1, 2});
    ASSERT_EQ(Holding(), ".R...");
    EXPECT_EQ(Reaction(0), "Forbidden");
    Tap({4});
    EXPECT_EQ(Reaction(0), "moved");
}

TEST_F(BoardTest, ABombCountsTheMovesOfOtherScrewsWhileItIsUncoveredAndInPlace) {
    Json level = Level("RRRRRRRR", "RRRRRR");
    HoleOf(level, 0)["bomb"] = 2;
    HoleOf(level, 1)["bomb"] = 1;
    CoverFirstHole(level);
    Load(level);

    Tap({1, 6, 2});
    EXPECT_THAT(TakeMessages(), IsEmpty());
    Tap({3});
    EXPECT_THAT(TakeMessages(), ElementsAre("lose Bomb"));

    // Still live at 0, it shows again; once it has gone off at -1 it is quiet.
    const auto isBombShown = [] {
        const SceneObject& bomb = HoleAt(0).HingeLink()->Object().GetComponentInChildren<ScrewBomb>()->Object();
        return bomb.FindChild("BombRoot")->IsActiveInHierarchy();
    };
    EXPECT_FALSE(isBombShown());
    KeepPlaying();
    EXPECT_TRUE(isBombShown());
    Tap({4});
    EXPECT_THAT(TakeMessages(), ElementsAre("lose Bomb"));
    KeepPlaying();
    EXPECT_FALSE(isBombShown());
    Tap({5});
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

// Under a plate a bomb does not count, and shows it; uncovered it counts, and looks live, by the same test.
TEST_F(BoardTest, ABombUnderAPlateLooksWaitingAndCountsAgainOnceUncovered) {
    Json level = Level("RRRRRRRR", "RRRRRR");
    HoleOf(level, 0)["bomb"] = 3;
    HoleOf(level, 1)["bomb"] = 5;
    CoverFirstHole(level);
    Load(level);
    const auto look = [](int number) {
        const ScrewBomb& bomb = *HoleAt(number).HingeLink()->Object().GetComponentInChildren<ScrewBomb>();
        const SceneObject& root = *bomb.Object().FindChild("BombRoot");
        const std::string& picture = root.GetComponentInChildren<SpriteRenderer>()->GetSprite().Name();
        const TextMesh& count = root.RequireComponent<TextMesh>();
        return fmt::format("{} {} {}", picture == "puzzle/board/bomb-waiting" ? "waiting" : picture, count.Text(),
                           count.Tint() == Color::Hex(0xb4bbd0) ? "grey" : "bright");
    };
    Play("wait 0.1");
    EXPECT_EQ(look(0), "waiting 3 grey");
    EXPECT_EQ(look(1), "puzzle/board/bomb 5 bright");

    Tap({2, 6}); // The cover's own screw is counted while the cover still lies there.
    EXPECT_EQ(look(0), "puzzle/board/bomb 3 bright");
    EXPECT_EQ(look(1), "puzzle/board/bomb 3 bright");
    Tap({3});
    EXPECT_EQ(look(0), "puzzle/board/bomb 2 bright");
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(BoardTest, ABlastIsReportedThoughItsPlateFallsAwayButNotAfterARestart) {
    Json level = Level("RRR", "RR");
    HoleOf(level, 0)["bomb"] = 1;
    Load(level);
    Play("screw 1; wait 0.5");
    Puzzle::Restart(Driver());
    Play("wait 2");
    EXPECT_THAT(TakeMessages(), testing::Not(Contains("lose Bomb")));

    Play("screw 1");
    Plates().front()->Object().Destroy();
    Play("wait 1.1");
    EXPECT_THAT(TakeMessages(), ElementsAre("lose Bomb for good")); // No screw is left to fill the box.
}

TEST_F(BoardTest, RopedScrewsLeaveOnlyWhenBothCanAndTheirRopeFallsAway) {
    Json level = Level("RRRRRRRR", "RRRRRR");
    HoleOf(level, 2)["shutter"] = "closed";
    HoleOf(level, 4)["ice"] = 9;
    level["ropes"] = Json::parse("[[0,1],[3,2],[4,5]]");
    AddPlate(level, 99, {{-5, -3.9f}, {-3.5f, -2}}, {{-4.25f, -2.5f}});
    Load(level);

    EXPECT_EQ(Reaction(0), "Forbidden");
    EXPECT_EQ(Reaction(1), "Jump");
    EXPECT_EQ(Reaction(3), "silent");
    EXPECT_EQ(Reaction(5), "Jump");

    const Ref<RopeDescriptor> rope = HoleAt(1).Rope();
    EXPECT_TRUE(rope->IsHeldAt(true) && rope->IsHeldAt(false));
    Tap({6, 3, 1});
    EXPECT_THAT(Puzzle::Screws(), ElementsAre(4, 5));
    Play("wait 5");
    EXPECT_FALSE(rope);
}

// The tap, the verdict on a board without moves, the hammer's hint and the tools all ask the hole what holds its screw,
// so that none of them lets a screw go that another holds. The screw is hole 0, at the origin; its partner, if it has
// one, is hole 1 on its right. A gone partner has left alone for the one holding slot.
TEST_F(BoardTest, WhatHoldsAScrewDecidesItsTapTheVerdictAndTheHint) {
    enum Cover { Uncovered, OverScrew, OverAllOfScrew, OverPartner };
    const char *const open = R"({"shutter":"open"})", *const shut = R"({"shutter":"closed"})";
    const char *const ice = R"({"ice":3})", *const blue = R"({"color":"Blue"})";
    const struct {
        const char* name;
        const char* screw;
        const char* partner; // Null for none.
        Cover cover;
        ScrewHold hold;
        const char* reaction;
        std::optional<std::string_view> verdict;
        bool isHammerHinted;
    } cases[] = {
        {"plain", "{}", nullptr, Uncovered, {}, "moved", {}, false},
        {"open shutter", open, nullptr, Uncovered, {}, "moved", {}, false},
        {"closed shutter", shut, nullptr, Uncovered, {Hold::Shutter}, "silent", "NoMovesShutter", false},
        {"frozen", ice, nullptr, Uncovered, {Hold::Ice}, "Forbidden", "NoMovesFrozen", true},
        {"partner free", "{}", "{}", Uncovered, {}, "moved", {}, false},
        {"partner frozen", "{}", ice, Uncovered, {Hold::Ice, true}, "Jump", "NoMovesFrozen", true},
        {"partner shut", "{}", shut, Uncovered, {Hold::Shutter, true}, "silent", "NoMovesShutter", false},
        {"partner covered", "{}", "{}", OverPartner, {Hold::Cover, true}, "Jump", "NoMovesRope", true},
        {"partner gone", blue, blue, Uncovered, {}, "moved", {}, false},
        {"covered", "{}", nullptr, OverScrew, {Hold::Cover}, "Forbidden", {}, true},
        {"covered wholly", "{}", nullptr, OverAllOfScrew, {Hold::Cover}, "silent", {}, false},
        {"covered, shut", shut, nullptr, OverScrew, {Hold::Cover}, "Forbidden", {}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const bool isPartnerGone = std::string_view(each.name) == "partner gone";
        Json level = Level("RRRRRRRRRR", "", isPartnerGone ? 1 : 5);
        AddPlate(level, 5, {{-1, -1}, {1, 1}}, {{0, 0}});
        HoleOf(level, 0).update(Json::parse(each.screw));
        if (each.partner) {
            AddPlate(level, 5, {{2, -1}, {4, 1}}, {{3, 0}});
            HoleOf(level, 1).update(Json::parse(each.partner));
            level["ropes"] = {{0, 1}};
        }
        if (each.cover == OverScrew || each.cover == OverAllOfScrew)
            AddPlate(level, 6, {{-4, -2}, {each.cover == OverScrew ? -0.2f : 0.39f, 2}}, {});
        if (each.cover == OverPartner)
            AddPlate(level, 6, {{3.2f, -2}, {4.4f, 2}}, {});
        Load(level);
        if (isPartnerGone) {
            Tap({1});
            KeepPlaying();
        }

        EXPECT_EQ(HoleAt(0).WhatHolds(), each.hold);
        EXPECT_EQ(std::ranges::count(Puzzle::FreeScrews(), 0) == 1, each.hold.IsFree());
        const std::optional<BoxController::LoseVerdict> verdict = BoxController::Instance()->FindVerdict();
        EXPECT_EQ(verdict ? std::optional(verdict->reason) : std::nullopt, each.verdict);

        bool isHammerHinted = false;
        const LifetimeScope listening;
        RegisterHandler<MessageBoosterIsAvailableOnLevel>(listening, [&](const MessageBoosterIsAvailableOnLevel& sent) {
            isHammerHinted |= sent.boosterId == BoosterId::BoosterHammer;
        });
        EXPECT_EQ(Reaction(0), each.reaction);
        EXPECT_EQ(isHammerHinted, each.isHammerHinted);
    }
}

// The hand that shows a new player where to tap goes on to the nearest screw that the box would take, and passes over
// one that its partner's ice holds.
TEST_F(BoardTest, TheTutorialsHandMovesOnOnlyToAScrewThatNothingHolds) {
    Json level = Level("RRRR", "RRRR");
    level["ropes"] = {{1, 2}};
    HoleOf(level, 2)["ice"] = 3;
    level["tutorial"] = {{"text", "tutorial.rope"}, {"hole", 0}};
    Load(level);
    Tap({0});
    Play("wait 1");
    const SceneObject& hand = Scenes::All().GetComponentInChildren<TutorialHand>()->Object();
    EXPECT_LT(glm::distance(Vec2(hand.Position()), Vec2(HoleAt(3).Object().Position())), 0.01f);
}

// Once both its screws have let go of it, a rope would fall across the plates; it fades at once instead, and settling
// waits until it is gone.
TEST_F(BoardTest, ARopeFadesAsSoonAsItsScrewsLetGoAndSettlingWaitsForIt) {
    Json level = Level("RRRR", "RRR");
    level["ropes"] = {{0, 1}};
    AddPlate(level, 1, {{-4.5f, -2}, {4.5f, 4}}, {}); // Under everything, for the rope to fall across.
    Load(level);
    const Ref<RopeDescriptor> rope = HoleAt(0).Rope();
    const MeshRenderer& picture = rope->Object().RequireComponent<MeshRenderer>();
    Puzzle::TapScrew(Driver(), 0);
    std::optional<Seconds> letGo;
    bool isFading = true;
    for (float alpha = 1; rope; Driver().RunFrames(1)) {
        if (!letGo && !rope->IsHeldAt(true) && !rope->IsHeldAt(false))
            letGo = Time::Now();
        if (letGo)
            isFading &= std::exchange(alpha, picture.Tint().a) >= picture.Tint().a;
        ASSERT_LT(Time::Now(), 10s);
    }
    ASSERT_TRUE(letGo);
    EXPECT_LT(Time::Now() - *letGo, 0.2s);
    EXPECT_TRUE(isFading);

    Load(level);
    Play("screw 1; settle");
    EXPECT_THAT(Scenes::All().GetComponentsInChildren<RopeDescriptor>(), IsEmpty());
}

// A script can tell a board that came to rest from one that `settle` gave up on after its 30 s.
TEST_F(BoardTest, SettlingSaysWhetherThePuzzleCameToRestOrItGaveUp) {
    Load(Level("RR", "RR"));
    EXPECT_EQ(Play("screw 0; settle")["settled"], true);

    GameManager::SetGameInProgress(false); // As a bomb does, but with no loss to follow.
    const Seconds start = Time::Now();
    EXPECT_EQ(Play("settle")["settled"], false);
    EXPECT_NEAR((Time::Now() - start).count(), 30, 0.1);
}

TEST_F(BoardTest, ARopesEndsKeepUpWithTheirScrewsInFlight) {
    Json level = Level("RR", "RR");
    level["ropes"] = {{0, 1}};
    Load(level);
    const Ref<RopeDescriptor> rope = HoleAt(0).Rope();
    Puzzle::TapScrew(Driver(), 0);
    for (int frame = 0; frame < 30; ++frame) {
        for (const bool isStart : {true, false}) {
            const TargetFollower& end = rope->GetTargetFollower(isStart);
            if (rope->IsHeldAt(isStart))
                EXPECT_LT(glm::distance(Vec2(end.Object().Position()), Vec2(end.Target()->Position())), 1e-3f)
                    << "frame " << frame;
        }
        Driver().RunFrames(1);
    }
}

TEST_F(BoardTest, TheHammerBreaksTheHighestPlateAndLeavesItsScrews) {
    Json level = Board();
    AddPlate(level, 1, {{-3, -1}, {3, 1}}, {{0, 0}});
    AddPlate(level, 3, {{-1, -3}, {1, 3}}, {{0, 2}, {0, -2}});
    Load(level);

    UseBooster(BoosterId::BoosterHammer);
    Tap({0});
    EXPECT_THAT(TakeMessages(), ElementsAre("used BoosterHammer"));
    ASSERT_EQ(Plates().size(), 1u);
    EXPECT_EQ(Plates().front()->LayerNumber(), 1);
    EXPECT_THAT(Puzzle::Screws(), ElementsAre(0, 1, 2));
    Tap({0, 1, 2});
    EXPECT_THAT(Puzzle::Screws(), IsEmpty());
}

// Of two plates on one layer the later in the file is drawn over the other, and so it is the one that the player aims
// at.
TEST_F(BoardTest, TheHammerBreaksThePlateInFrontOfTwoOnOneLayer) {
    Json level = Board();
    AddPlate(level, 2, {{-3, -1}, {0.5f, 1}}, {{-2, 0}});
    AddPlate(level, 2, {{-0.5f, -1}, {3, 1}}, {{2, 0}});
    Load(level);

    UseBooster(BoosterId::BoosterHammer);
    const Vec3 between = (Puzzle::Level()->ScrewPosition(0) + Puzzle::Level()->ScrewPosition(1)) / 2.0f;
    Driver().Tap(Camera::Main()->WorldToScreenPoint(between));
    ASSERT_TRUE(Puzzle::Settle(Driver()));
    EXPECT_THAT(TakeMessages(), ElementsAre("used BoosterHammer"));
    ASSERT_EQ(Plates().size(), 1u);
    EXPECT_LT(Plates().front()->Object().RequireComponent<PolygonCollider>().Bounds().Centre().x, between.x);
}

TEST_F(BoardTest, DeveloperKeysWorkOnlyInADevelopmentBuild) {
    Load(Level("RRR", "R"));
    const SceneObject& stud = *HoleAt(0).HingeLink()->ScrewTransform().FindChild("Thread");
    for (const bool isDevelopment : {false, true}) {
        Application::SetDevelopmentBuild(isDevelopment);
        Input::PushKey(Key::A, true);
        Play("wait 0.2");
        EXPECT_FLOAT_EQ(stud.LocalPosition().y, isDevelopment ? -0.642f : 0);
    }
}

} // namespace
} // namespace pindra::tests
