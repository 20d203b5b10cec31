/*
 * Checks the reader of level files from both sides: what it must refuse and how it words the
 * refusal, and that what it accepts can be built and run. Every test starts from one valid level,
 * kept as JSON text, and changes a copy of it, so that a refusal can be put down to that change
 * alone. The last test goes beyond reading: it turns randomly altered levels into scene objects
 * and simulates them.
 */
#include "gameplay/levels/LevelData.h"

#include "engine/core/Random.h"
#include "gameplay/board/Hinge.h"
#include "scenes/puzzle/board/BoardResources.h"
#include "scenes/puzzle/board/LevelTemplate.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace pindra::tests {
namespace {

using namespace gameplay;

// The outline is an L, so a point can lie within its bounds and still be off the plate. Its three
// holes are numbered 0 to 2, and the rope leaves hole 1 free. The tests address these parts by
// index, so a change here can alter what their cases prove.
constexpr char GoodLevel[] = R"({"emptySlots": 5,
    "boxes": [{"color":"Red", "slots":["Cross","Star","Cross"]}],
    "plates": [{"layer":1, "color":"Blue", "position":[0,1.5], "rotation":90,
                "outline":[[-3,-1],[3,-1],[3,3],[1,3],[1,1],[-3,1]],
                "holes":[{"at":[-2,0], "color":"Red", "shutter":"closed"},
                         {"at":[0,0], "color":"Red", "head":"Star", "ice":3},
                         {"at":[2,2], "color":"Red", "bomb":5}]}],
    "ropes": [[0,2]], "solution": [1,0]})";

using LevelDataTest = EngineTest;

// `place` is a JSON pointer into the level, `value` is JSON text, so a string in it needs its own
// quotes, and `field` is the path that the error must contain.
struct Refusal {
    const char* place;
    const char* value;
    const char* field;
};

// Each case alters a fresh copy of `good`. Writing through a pointer adds a key that is missing,
// which is how unknown or optional fields get in.
void ExpectRefusals(const Json& good, std::span<const Refusal> cases) {
    for (const auto& [place, value, field] : cases) {
        Json level = good;
        level[Json::json_pointer(place)] = Json::parse(value);
        EXPECT_THAT([&] { ReadLevelText(level.dump(), "bad.json"); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("bad.json"), HasSubstr(field))))
            << place << " = " << value;
    }
}

TEST_F(LevelDataTest, HolesAreNumberedInFileOrderAndTurnWithTheirPlate) {
    const std::vector<Vec2> holes = ReadLevelText(GoodLevel, "good.json").HolePositions();
    ASSERT_EQ(holes.size(), 3u);
    // (-2, 0) turned by 90 degrees is (0, -2), and the plate's position (0, 1.5) brings it to (0,
    // -0.5).
    EXPECT_LT(glm::distance(holes[0], Vec2(0, -0.5f)), 1e-5f);
    EXPECT_LT(glm::distance(holes[2], Vec2(-2, 3.5f)), 1e-5f);
}

TEST_F(LevelDataTest, ARefusalNamesTheFileAndTheField) {
    // Some values are wrong only in context: (0, 2) lies in the notch of the L, hole 3 is one past
    // the last, and in the last rope case hole 0 is already tied by the first rope.
    const Refusal cases[] = {
        {"/gravity", "1", "gravity"},
        {"/boxes", "[]", "boxes"},
        {"/boxes/0/color", R"("None")", "boxes[0].color"},
        {"/boxes/0/slots/1", R"("Hexagon")", "boxes[0].slots[1]"},
        {"/plates/0/layer", "0", "plates[0].layer"},
        {"/plates/0/layer", "100", "plates[0].layer"},
        {"/plates/0/position", "[1e30, 0]", "plates[0].position"},
        {"/plates/0/outline", "[[0,0],[1,1]]", "plates[0].outline"},
        {"/plates/0/outline", "[[0,0],[1,1],[2,2]]", "plates[0].outline"},
        {"/plates/0/outline", "[[-3,-1],[3,3],[3,-1],[-3,1]]", "plates[0].outline"},
        {"/plates/0/outline", "[[-3,-3],[3,-3],[3,3],[0,-3],[-3,3]]", "plates[0].outline"},
        {"/plates/0/holes/1/at", "[0,2]", "plates[0].holes[1].at"},
        {"/plates/0/holes/0/color", R"("Teal")", "plates[0].holes[0].color"},
        {"/plates/0/holes/0/shutter", R"("ajar")", "plates[0].holes[0].shutter"},
        {"/plates/0/holes/2/bomb", "-1", "plates[0].holes[2].bomb"},
        {"/ropes", "[[0,3]]", "ropes[0][1]"},
        {"/ropes", "[[1,1]]", "ropes[0][1]"},
        {"/ropes", "[[0,1],[2,0]]", "ropes[1][1]"},
        {"/solution", "[0,-1]", "solution[1]"},
        {"/levelScale", "0", "levelScale"},
        {"/tutorial", R"({"text":"tutorial.tap", "hole":3})", "tutorial.hole"},
    };
    ExpectRefusals(Json::parse(GoodLevel), cases);
    EXPECT_THROW(ReadLevelText(R"({"emptySlots": 5,)", "bad.json"), DataError);

    // Every frame looks at every hole and plate, so there are not thousands of them.
    Json crowded = Json::parse(GoodLevel);
    // One more than the limit. The copies also share one spot, yet the message must be about their
    // number.
    crowded["plates"][0]["holes"] = Json(std::vector<Json>(1001, crowded["plates"][0]["holes"][0]));
    EXPECT_THAT([&] { ReadLevelText(crowded.dump(), "bad.json"); },
                testing::ThrowsMessage<DataError>(HasSubstr("plates[0].holes: expected at most 1000 holes")));
    Json stacked = Json::parse(GoodLevel);
    stacked["plates"] = Json(std::vector<Json>(401, stacked["plates"][0]));
    EXPECT_THAT([&] { ReadLevelText(stacked.dump(), "bad.json"); },
                testing::ThrowsMessage<DataError>(HasSubstr("plates: expected at most 400 plates")));
}

// It only pins its plate: there is nothing to tie, tap, point at, freeze, shut or set to go off.
TEST_F(LevelDataTest, AHoleWithoutAScrewTakesNoRopeTapHandOrMechanic) {
    Json pin = Json::parse(GoodLevel);
    pin["plates"][0]["holes"][1] = Json::parse(R"({"at":[0,0], "color":"None"})");
    // The solution tapped hole 1, which now has no screw.
    pin["solution"] = Json::parse("[0]");
    // The altered level must itself be accepted, or the refusals below would prove nothing.
    EXPECT_NO_THROW(ReadLevelText(pin.dump(), "pin.json"));

    const Refusal cases[] = {
        {"/ropes/0", "[1,2]", "ropes[0][0]"},
        {"/solution/0", "1", "solution[0]"},
        {"/tutorial", R"({"text":"tutorial.tap", "hole":1})", "tutorial.hole"},
        {"/plates/0/holes/1/head", R"("Star")", "plates[0].holes[1].head"},
        {"/plates/0/holes/1/shutter", R"("open")", "plates[0].holes[1].shutter"},
        {"/plates/0/holes/1/ice", "2", "plates[0].holes[1].ice"},
        {"/plates/0/holes/1/bomb", "4", "plates[0].holes[1].bomb"},
    };
    ExpectRefusals(pin, cases);
}

TEST_F(LevelDataTest, WhateverIsAcceptedCanBeBuiltAndSimulated) {
    CreateObject().AddComponent<ResourceManager>(scenes::BoardResources());
    const Json values = Json::parse(R"([0, 1, -1, 2, 3, 0.00001, 0.1, 99, -100, 1e39, null, "None"])");
    RandomGenerator random;
    int acceptedCount = 0;
    for (int round = 0; round < 600; ++round) {
        Json leaves = Json::parse(GoodLevel).flatten();
        // Flattening leaves only pointers and plain values, so a change keeps the level's
        // structure. Both changes may hit the same leaf.
        for (int change = 0; change < 2; ++change)
            *std::next(leaves.begin(), random.Range(0, std::ssize(leaves))) = values[random.Range(0, 12)];

        Template build;
        try {
            build = scenes::LevelTemplate(ReadLevelText(leaves.unflatten().dump(), "fuzzed.json"));
        } catch (const DataError&) {
            // Only a DataError counts as a refusal; another exception, or one thrown once the
            // level is being built in the scene, fails the test.
            continue;
        }
        ++acceptedCount;
        SceneObject& level = Scenes::Active().Instantiate("Level", build);
        RunFrames();
        for (Hinge* const hinge : level.GetComponentsInChildren<Hinge>()) {
            hinge->ScrewTransitionStarted();
            RunFrames(3);
        }
        level.Destroy();
    }
    // Without this, a reader that refused nearly everything would pass.
    EXPECT_GT(acceptedCount, 30);
}

} // namespace
} // namespace pindra::tests
