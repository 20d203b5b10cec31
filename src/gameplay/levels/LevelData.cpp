/*
 * Checks level data read from JSON and converts it into box configurations and board positions. A
 * plate checks its own outline and where its holes lie, while the level checks what spans plates:
 * totals and references. Holes are numbered from 0 through the whole level, plate by plate, and
 * ropes, solution and tutorial refer to them by that number. HolePositions() and the level's check
 * must therefore walk the plates in the same order.
 */
#include "gameplay/levels/LevelData.h"

#include "engine/assets/Json.h"
#include "engine/core/Polygon.h"

#include <fmt/format.h>

#include <set>

namespace pindra::gameplay {
namespace {

// Far beyond what fits on the board, and well within what the simulation can take.
constexpr float FarthestCoordinate = 100;
constexpr float SmallestArea = 0.001f;
constexpr std::size_t MostCorners = 1000;
constexpr int LargestCount = 999;

// Every frame looks at every hole, and the simulation at every plate. Ten times the largest level plays within the
// frame's budget, and the benchmark plays one; twenty thousand holes took 150 ms a frame.
constexpr std::size_t MostPlates = 400;
constexpr std::size_t MostHoles = 1000;

// The limits take no part in deducing T, so a float value can be given a limit written as the
// integer 10.
template <class T>
void RequireWithin(const JsonField& field, T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(value >= min && value <= max))
        field.Fail(fmt::format("a number from {} to {}", min, max));
}

void RequireNearTheBoard(const JsonField& field, Vec2 point) {
    RequireWithin(field, point.x, -FarthestCoordinate, FarthestCoordinate);
    RequireWithin(field, point.y, -FarthestCoordinate, FarthestCoordinate);
}

} // namespace

ScrewBoxConfig BoxData::ToConfig() const {
    ScrewBoxConfig config{.type = color, .size = static_cast<int>(slots.size())};
    for (int i = 0; i < config.size; ++i) {
        // Only heads other than Cross are listed, and positions count from 1: such a head in
        // slots[2] is listed with screwPosition 3.
        if (slots[i] != ScrewType::Cross)
            config.modifiers.push_back({.screwPosition = i + 1, .screwType = slots[i]});
    }
    return config;
}

void BoxData::Validate(const JsonField& field) const {
    field["color"].Require(color != ColorType::None, "a screw colour");
    field["slots"].Require(!slots.empty() && slots.size() <= LargestCount, "at least one slot, and not hundreds");
}

void HoleData::Validate(const JsonField& field) const {
    // An absent value counts as 0 and passes.
    RequireWithin(field["ice"], ice.value_or(0), 0, LargestCount);
    RequireWithin(field["bomb"], bomb.value_or(0), 0, LargestCount);
    if (!HasScrew()) {
        // Asks whether the key is present, not what it holds, so even a default value written out
        // is refused.
        for (const char* mechanic : {"head", "shutter", "ice", "bomb"})
            field[mechanic].Require(!field[mechanic].Exists(), "nothing here, for a hole without a screw");
    }
}

Vec2 PlateData::ToBoard(Vec2 onPlate) const {
    // Turns about the plate's own origin and then shifts: at position (2, 3) and 180 degrees, the
    // point (1, 0) lands on (1, 3).
    return position + Vec2(RotationZ(rotation) * Vec3(onPlate, 0));
}

void PlateData::Validate(const JsonField& field) const {
    RequireWithin(field["layer"], layer, 1, HighestLayer);
    field["color"].Require(field["color"].Exists() || tint, "a colour, unless the plate has a tint");
    RequireNearTheBoard(field["position"], position);
    // A hundred full turns either way.
    RequireWithin(field["rotation"], rotation, -36000, 36000);

    const JsonField outlineField = field["outline"];
    // The count comes first, so the polygon tests below are meant for outlines of at least a
    // triangle and of bounded size.
    outlineField.Require(outline.size() >= 3 && outline.size() <= MostCorners,
                         fmt::format("from 3 to {} corners", MostCorners));
    for (std::size_t i = 0; i < outline.size(); ++i)
        RequireNearTheBoard(outlineField[i], outline[i]);
    // The area's sign depends on the winding, so its absolute value lets corners run either way
    // round.
    outlineField.Require(Polygon::IsSimple(outline) && std::abs(Polygon::SignedArea(outline)) >= SmallestArea,
                         "an outline that encloses an area and does not cross or touch itself");

    // The distance is negative inside and 0 on the edge, so a hole centred right on the edge still
    // passes.
    for (std::size_t i = 0; i < holes.size(); ++i)
        field["holes"][i]["at"].Require(Polygon::SignedDistance(outline, holes[i].at) <= 0, "a point on the plate");
}

// The index in the result is the hole's number in the level: after a plate with 3 holes, the next
// plate's first hole is number 3.
std::vector<Vec2> LevelData::HolePositions() const {
    std::vector<Vec2> positions;
    for (const PlateData& plate : plates) {
        for (const HoleData& hole : plate.holes)
            positions.push_back(plate.ToBoard(hole.at));
    }
    return positions;
}

void LevelData::Validate(const JsonField& field) const {
    RequireWithin(field["emptySlots"], emptySlots, 0, LargestCount);
    field["boxes"].Require(!boxes.empty(), "at least one box");
    RequireWithin(field["levelScale"], levelScale, 0.1f, 10);
    RequireWithin(field["screwsScale"], screwsScale, 0.1f, 10);
    RequireWithin(field["widthReserve"], widthReserve, 0, 1000);

    field["plates"].Require(plates.size() <= MostPlates, fmt::format("at most {} plates", MostPlates));
    std::size_t holeCount = 0;
    for (std::size_t i = 0; i < plates.size(); ++i) {
        // A running total, so the complaint falls on the plate that exceeds the limit: with three
        // plates of 400 holes, the one at index 2.
        holeCount += plates[i].holes.size();
        field["plates"][i]["holes"].Require(holeCount <= MostHoles,
                                            fmt::format("at most {} holes in the level", MostHoles));
    }

    // One entry per hole, in the order that gives the holes their numbers.
    std::vector<bool> screws;
    for (const PlateData& plate : plates) {
        for (const HoleData& hole : plate.holes)
            screws.push_back(hole.HasScrew());
    }
    const auto requireScrew = [&screws](const JsonField& at, int hole) {
        // Fail() must not return here, as the number is used as an index right after. The signed
        // size keeps the comparison with an int free of conversions.
        if (hole < 0 || hole >= std::ssize(screws))
            at.Fail(fmt::format("the number of one of the level's {} holes, from 0", screws.size()));
        at.Require(screws[hole], "a hole with a screw");
    };

    std::set<int> tied;
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        for (std::size_t end = 0; end < 2; ++end) {
            const JsonField at = field["ropes"][i][end];
            requireScrew(at, ropes[i][end]);
            // The insertion fails for a number already in the set, be it from another rope or from
            // this one: a rope from 4 to 4 is refused at its second end.
            at.Require(tied.insert(ropes[i][end]).second, "a hole that no other rope end is tied to");
        }
    }
    // An empty solution passes, and a number may occur more than once.
    for (std::size_t i = 0; i < solution.size(); ++i)
        requireScrew(field["solution"][i], solution[i]);
    // Both the tutorial and its hole are optional, so the hole is checked only when both are
    // given.
    if (tutorial && tutorial->hole)
        requireScrew(field["tutorial"]["hole"], *tutorial->hole);
}

LevelData ReadLevelFile(const std::filesystem::path& file) {
    return ReadJsonFile<LevelData>(file);
}

LevelData ReadLevelText(std::string_view text, std::string_view file) {
    return ReadJsonText<LevelData>(text, file);
}

} // namespace pindra::gameplay
