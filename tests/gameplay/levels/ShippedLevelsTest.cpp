#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/Joint.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "gameplay/PuzzleTest.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/board/Hole.h"
#include "gameplay/board/Plate.h"
#include "gameplay/levels/LevelData.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/mechanics/ScrewBomb.h"
#include "gameplay/mechanics/ScrewIce.h"
#include "gameplay/mechanics/ScrewShutter.h"
#include "gameplay/rope/RopeDescriptor.h"
#include "gameplay/toolbox/BoxController.h"
#include "scenes/puzzle/PuzzleScene.h"
#include "support/DrawnWhole.h"

#include <map>
#include <set>

namespace pindra::tests {
namespace {

using namespace gameplay;
using ShippedLevelsTest = PuzzleTest;
using LevelNumbers = std::map<std::string, int>;

// By the names in their tutorials' terms.
std::set<std::string> MechanicsOf(const LevelData& level) {
    std::map<std::string, bool> uses{{"rope", !level.ropes.empty()}};
    for (const PlateData& plate : level.plates) {
        for (const HoleData& hole : plate.holes) {
            uses["star"] |= hole.head == ScrewType::Star;
            uses["square"] |= hole.head == ScrewType::Square;
            uses["shutter"] |= hole.shutter.has_value();
            uses["ice"] |= hole.ice.has_value();
            uses["bomb"] |= hole.bomb.has_value();
        }
    }
    std::set<std::string> names;
    for (const auto& [name, isUsed] : uses) {
        if (isUsed)
            names.insert(name);
    }
    return names;
}

bool DoScrewsMatchSlots(const LevelData& level) {
    std::multiset<std::pair<ColorType, ScrewType>> screws, slots;
    for (const PlateData& plate : level.plates) {
        for (const HoleData& hole : plate.holes)
            screws.emplace(hole.color, hole.head);
    }
    for (const BoxData& box : level.boxes) {
        for (const ScrewType head : box.slots)
            slots.emplace(box.color, head);
    }
    return screws == slots;
}

// Checks the set, and gives the level on which each mechanic first comes.
LevelNumbers CheckLessons(const LevelsSetup& set) {
    EXPECT_EQ(std::set(set.levels.begin(), set.levels.end()).size(), 140u);
    LevelNumbers lessons;
    for (int number = 1; const std::string& name : set.levels) {
        const LevelData level = ReadLevelFile(Assets::Path(name));
        EXPECT_TRUE(DoScrewsMatchSlots(level)) << name;
        for (const std::string& mechanic : MechanicsOf(level)) {
            if (lessons.emplace(mechanic, number).second)
                EXPECT_EQ(level.tutorial.value_or(TutorialData()).text, "tutorial." + mechanic) << name;
        }
        ++number;
    }

    LevelNumbers announced;
    for (const LevelFeatureDataHandler& feature : set.FeaturesSetup)
        announced[feature.FeatureId] = feature.AvailableAfterLevelNumber + 1;
    EXPECT_EQ(announced, (LevelNumbers{{"StarScrew", lessons["star"]},
                                       {"Rope", lessons["rope"]},
                                       {"Shutter", lessons["shutter"]},
                                       {"Ice", lessons["ice"]},
                                       {"Bomb", lessons["bomb"]},
                                       {"SquareScrew", lessons["square"]}}));
    return lessons;
}

TEST_F(ShippedLevelsTest, EachSetAnnouncesAndTeachesAMechanicWhereItFirstComes) {
    Load(Level("R", "R"));
    const LevelSets sets = scenes::ReadLevelSets();
    const LevelNumbers lessons = CheckLessons(sets.defaultSetup->LevelsSetup);
    EXPECT_EQ(lessons,
              (LevelNumbers{{"star", 11}, {"rope", 16}, {"shutter", 22}, {"ice", 28}, {"bomb", 35}, {"square", 45}}));
    for (const auto& [mechanic, number] : CheckLessons(sets.setups.at(0).LevelsSetup))
        EXPECT_GT(number, lessons.at(mechanic)) << mechanic;
}

// The release build plays all of them: tests/programs/levels.sh.
TEST_F(ShippedLevelsTest, TheFirstTwelveAreWonByTheirSolutionsOnAShortAndOnATallScreen) {
    Load(Level("R", "R"));
    std::vector<std::string> levels = scenes::ReadLevelSets().defaultSetup->LevelsSetup.levels;
    levels.resize(std::min<std::size_t>(levels.size(), 12));

    for (const std::string& level : levels) {
        for (const int height : {960, 1200}) {
            SCOPED_TRACE(fmt::format("{} at {}", level, height));
            options.levelFile = Assets::Path(level);
            options.size = {540, height};
            ++options.run.seed;
            Start();
            EXPECT_NO_THROW(Play("solve"));
        }
    }
}

// While plates fall and screws fly, with taps coming faster than the board settles, and under the pause popup as it
// comes in, each frame that is drawn over the pictures of the board and of what lies under the popup looks as if
// drawn whole: no change is missed, nor drawn out of its turn.
TEST_F(ShippedLevelsTest, ABoardDrawnOverItsPictureLooksAsIfDrawnWholeWhilePlatesFall) {
    options.run.initialPreferences = {{"VosselGDPR", 1}, {"LevelNumber", 137}};
    Play("until Play; press Play; until Pause");
    engine::HeadlessHost& host = Driver().Host();
    int overPicture = 0;
    const auto frames = [&](int count, std::string_view when) {
        for (int frame = 0; frame < count; ++frame) {
            host.RunFrame();
            const Snapshot shot = host.Shoot();
            const int drawCalls = host.DrawCalls();
            const Snapshot whole = host.ShootAgainWhole();
            overPicture += drawCalls != host.DrawCalls();
            ASSERT_TRUE(LooksAsIfDrawnWhole(shot, whole)) << when << ", frame " << frame;
        }
    };

    const std::vector<int> solution = ReadLevelFile(Assets::Path("levels/137.json")).solution;
    for (std::size_t tap = 0; tap < 6; ++tap) {
        Puzzle::TapScrew(Driver(), solution[tap]);
        frames(10, fmt::format("tap {}", tap));
    }
    Puzzle::TapScrew(Driver(), solution[6]);
    Play("press Pause");
    frames(20, "pausing");
    EXPECT_GT(overPicture, 40);
}

// A screw that the player can take now, and that the open box takes, if there is one; else any that he can take.
std::optional<int> ScrewForTheBox(RandomGenerator& dice) {
    const Box& box = BoxController::Instance()->TargetBox();
    std::vector<int> free, fitting;
    for (const int number : Puzzle::FreeScrews()) {
        const Hole& hole = *Puzzle::Level()->Holes()[number];
        free.push_back(number);
        if (hole.ScrewColor() == box.ScrewColor() && box.TryGetEmptySlotOfType(hole.ScrewHeadType()))
            fitting.push_back(number);
    }
    const std::vector<int>& choices = fitting.empty() ? free : fitting;
    if (choices.empty())
        return std::nullopt;
    return choices[dice.Range(0, static_cast<int>(choices.size()))];
}

// However the board is cleared, a plate that no screw holds falls off it and uncovers what lay beneath. The next tap
// need not wait for a hanging plate to come to rest, only for the freed ones to leave.
TEST_F(ShippedLevelsTest, NoFreedPlateStaysOnTheBoardInAnyOrderOfTaps) {
    const auto isReadyForATap = [] {
        const bool isPlayOver = Puzzle::Result().has_value();
        return Puzzle::LoosePlateCount() == 0 && (isPlayOver || !BoxController::BoxInMove());
    };
    Load(Level("R", "R"));
    const std::vector<std::string> levels = scenes::ReadLevelSets().defaultSetup->LevelsSetup.levels;
    for (const std::string& level : levels) {
        options.levelFile = Assets::Path(level);
        ++options.run.seed;
        Start();
        for (int order = 0; order < 2; ++order) {
            Puzzle::Restart(Driver());
            // A tap that the game refuses changes nothing, and a few hundred are more than any level needs.
            for (int move = 1; !Puzzle::Result() && move < 400; ++move) {
                const std::optional<int> screw = ScrewForTheBox(Driver().Dice());
                if (!screw)
                    break;
                Puzzle::TapScrew(Driver(), *screw);
                ASSERT_TRUE(Driver().RunUntil(isReadyForATap, 5s))
                    << level << ", order " << order << ", move " << move << ": " << Puzzle::LoosePlateCount()
                    << " plates left lying";
            }
        }
    }
}

// Played as the player sees it: at rest after every tap, no screw whose coloured face nothing covers is held back by
// the plates above it. Only the screws that a higher plate comes near are looked at; the rest are plainly free.
TEST_F(ShippedLevelsTest, NoScrewThatLooksFreeIsHeldBackOnAnyScreen) {
    Load(Level("R", "R"));
    int looked = 0;
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(540, 1200), glm::ivec2(1080, 1920)}) {
        for (const std::string level :
             {"levels/005.json", "levels/007.json", "levels/008.json", "levels/017.json", "levels/021.json"}) {
            options.levelFile = Assets::Path(level);
            options.size = size;
            ++options.run.seed;
            Start();
            for (int move = 0; !Puzzle::Result() && move < 25; ++move) {
                std::vector<int> near;
                for (const int hole : Puzzle::Screws()) {
                    const Hinge& hinge = *Puzzle::Level()->Holes()[hole]->HingeLink();
                    const Plate* const highest = Plate::HighestAt(hinge.Object().Position(),
                                                                  ScrewRadius * LevelManager::Instance()->TotalScale());
                    if (highest && highest->LayerNumber() > hinge.Layer() && !hinge.IsFullyCovered())
                        near.push_back(hole);
                }
                for (const auto& [hole, covered] : CoveredFaces(near)) {
                    EXPECT_TRUE(covered > 0 || Puzzle::Level()->Holes()[hole]->HingeLink()->IsHingeOnTopLayer())
                        << level << " at " << size.x << "x" << size.y << ", move " << move << ": screw " << hole;
                    ++looked;
                }
                const std::optional<int> screw = ScrewForTheBox(Driver().Dice());
                if (!screw)
                    break;
                Puzzle::TapScrew(Driver(), *screw);
                ASSERT_TRUE(Puzzle::Settle(Driver())) << level << " move " << move;
            }
        }
    }
    EXPECT_GT(looked, 100);
}

// A player found the red screw of hole 22 stuck on this board, a plate's rounded corner only touching its face.
TEST_F(ShippedLevelsTest, AScrewThatAPlateOnlyTouchesMoves) {
    options.levelFile = Assets::Path("levels/021.json");
    Start();
    for (const char* const tap : {"393 379", "334 635", "319 577", "469 347", "269 384", "70 347", "204 635", "269 313",
                                  "197 436", "467 756", "342 436", "269 761", "220 577", "269 624", "206 645"})
        Play(fmt::format("tap {}; wait 1", tap));
    ASSERT_TRUE(Puzzle::Settle(Driver()));
    ASSERT_THAT(Puzzle::Screws(), testing::Contains(22));
    EXPECT_THAT(Puzzle::FreeScrews(), testing::Contains(22));
    Play("tap 105 712; settle");
    EXPECT_THAT(Puzzle::Screws(), testing::Not(testing::Contains(22)));
}

// What a screw wears, its shutter, ice, bomb or rope, covers the face of no other screw that plates leave in sight:
// drawn over a free screw, it would make it look covered. These levels had a bomb's badge over a neighbour.
TEST_F(ShippedLevelsTest, AScrewsMechanicsCoverNoOtherScrew) {
    Load(Level("R", "R"));
    for (const int number : {36, 41, 72, 80, 96, 117, 122, 125, 127, 128, 133, 135, 138}) {
        options.levelFile = Assets::Path(fmt::format("levels/{:03}.json", number));
        Start();
        Play("wait 0.1");
        std::vector<Drawable*> worn;
        std::set<int> wearers;
        const auto wear = [&](const SceneObject& object) {
            for (Drawable* const picture : object.GetComponentsInChildren<Drawable>()) {
                if (picture->IsEnabled())
                    worn.push_back(picture);
            }
        };
        for (int hole = 0; hole < std::ssize(Puzzle::Level()->Holes()); ++hole) {
            const Hole& each = *Puzzle::Level()->Holes()[hole];
            const auto own = [&]<class Mechanic>() {
                for (const SceneObject* const part : {&each.Object(), &each.HingeLink()->Object()}) {
                    for (const Mechanic* const mechanic : part->GetComponentsInChildren<Mechanic>()) {
                        wear(mechanic->Object());
                        wearers.insert(hole);
                    }
                }
            };
            own.operator()<ScrewBomb>();
            own.operator()<ScrewIce>();
            own.operator()<ScrewShutter>();
            if (each.Rope()) {
                wear(each.Rope()->Object());
                wearers.insert(hole);
            }
        }
        for (const auto& [hole, pixels] : FacesDrawnOverBy(worn)) {
            if (!wearers.contains(hole) && Puzzle::Level()->Holes()[hole]->HingeLink()->IsHingeOnTopLayer())
                ADD_FAILURE() << "level " << number << ": " << pixels << " pixels over the face of screw " << hole;
        }
    }
}

// Tapped at a normal pace, a plate that is left on one screw has come to rest by the next tap: it turns slower than 3
// degrees a second within about half a second. One that stood balanced above its screw takes a little longer to tip.
TEST_F(ShippedLevelsTest, APlateLeftOnOneScrewRestsWithinAboutHalfASecond) {
    const auto plateHolds = [] {
        std::map<const RigidBody*, int> holds;
        for (const Ref<Hole>& hole : Puzzle::Level()->Holes()) {
            if (hole && hole->HingeLink() && hole->HingeLink()->Joint().IsEnabled())
                ++holds[hole->HingeLink()->Joint().ConnectedBody().Get()];
        }
        return holds;
    };
    Load(Level("R", "R"));
    std::vector<Seconds> restTimes;
    for (const std::string level : {"levels/005.json", "levels/021.json", "levels/012.json", "levels/040.json",
                                    "levels/060.json", "levels/090.json"}) {
        options.levelFile = Assets::Path(level);
        ++options.run.seed;
        Start();
        for (int move = 0; !Puzzle::Result() && move < 60; ++move) {
            const std::optional<int> screw = ScrewForTheBox(Driver().Dice());
            if (!screw)
                break;
            const auto before = plateHolds();
            Puzzle::TapScrew(Driver(), *screw);
            std::vector<std::pair<Ref<RigidBody>, Seconds>> hanging;
            for (const auto& [body, holds] : plateHolds()) {
                if (holds == 1 && before.at(body) > 1)
                    hanging.emplace_back(Ref(const_cast<RigidBody*>(body)), 0s);
            }
            for (const Seconds start = Time::Now(); Time::Now() - start < 2s; Driver().RunFrames(1)) {
                for (auto& [body, lastTurning] : hanging) {
                    if (body && std::abs(body->AngularVelocity()) >= 3)
                        lastTurning = Time::Now() - start;
                }
            }
            for (const auto& [body, lastTurning] : hanging) {
                EXPECT_LE(lastTurning, 0.8s) << level << ", move " << move;
                restTimes.push_back(lastTurning);
            }
            ASSERT_TRUE(Puzzle::Settle(Driver()));
        }
    }
    ASSERT_GT(restTimes.size(), 30u);
    std::ranges::sort(restTimes);
    EXPECT_LE(restTimes[restTimes.size() * 9 / 10], 0.55s); // About half a second.
}

// Games in which two plates of one layer once pushed each other for ever, or one crept along another or rocked on its
// last screw: each comes to rest soon after the tap, so that the verdict, which waits for moving plates, and `settle`
// need not wait long, the screws beneath neither flip between free and held nor drift, and replaying a game gives the
// same board to the bit.
TEST_F(ShippedLevelsTest, PlatesThatLeanOnOthersComeToRestAndNothingWaitsOnThem) {
    const struct {
        const char* level;
        std::uint64_t seed;
        std::vector<int> taps;
    } games[] = {
        {"levels/008.json", 1, {23, 22, 25, 7, 24, 9, 12, 15, 20, 18, 17, 11, 14, 16}},
        {"levels/067.json", 3, {5, 0, 37, 1, 14, 26, 35, 38, 40, 36, 11}},
        {"levels/007.json", 2, {4, 18, 5, 14, 17, 19, 9, 15, 12, 10}},
    };
    const auto poses = [] {
        std::vector<std::pair<Vec3, Quat>> placed;
        for (const Plate* const plate : Puzzle::Level()->Object().GetComponentsInChildren<Plate>())
            placed.emplace_back(plate->Object().Position(), plate->Object().Rotation());
        return placed;
    };
    Load(Level("R", "R"));
    for (const auto& [level, seed, taps] : games) {
        SCOPED_TRACE(level);
        std::vector<std::pair<Vec3, Quat>> firstRun;
        for (int run = 0; run < 2; ++run) {
            options.levelFile = Assets::Path(level);
            options.run.seed = seed;
            Start();
            for (const int screw : taps) {
                Puzzle::TapScrew(Driver(), screw);
                EXPECT_TRUE(Driver().RunUntil([] { return !Puzzle::Level()->IsAnyPlateMoving(); }, 1.5s))
                    << "after screw " << screw;
                EXPECT_EQ(Play("settle")["settled"], true) << "after screw " << screw;
            }
            const auto atRest = poses();
            Play("wait 5");
            EXPECT_EQ(poses(), atRest);
            if (run == 0)
                firstRun = atRest;
            else
                EXPECT_EQ(atRest, firstRun);
        }
    }
}

TEST_F(ShippedLevelsTest, ABadLevelFileStopsTheStart) {
    Json level = Level("R", "R");
    level["colour"] = "Red";
    EXPECT_THROW(Load(level), StartupError);

    level = Level("R", "R");
    level["tutorial"] = {{"text", "tutorial.juggle"}};
    EXPECT_THAT([&] { Load(level); },
                testing::ThrowsMessage<StartupError>(HasSubstr("tutorial.text: expected a term of text/en.json")));
}

} // namespace
} // namespace pindra::tests
