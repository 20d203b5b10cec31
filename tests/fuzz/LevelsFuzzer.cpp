// A level file: a clear error, or a level whose plates the board can give to the simulation, whose holes and ropes are
// all there, whose ropes tie screws, and whose outlines can be drawn.

#include "Fuzzing.h"
#include "engine/core/Polygon.h"
#include "gameplay/levels/LevelData.h"

namespace pindra::fuzz {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// As a collider needs them: the simulation takes convex pieces of at most 8 corners, which must not repeat a corner.
void CheckPieces(const std::vector<Vec2>& outline) {
    const std::vector<Vec2> tidied = Polygon::Tidied(outline);
    Check(Polygon::IsSimple(tidied), "a tidied outline is simple");

    float area = 0;
    for (const std::vector<Vec2>& piece : Polygon::ConvexPieces(outline, 8)) {
        Check(piece.size() >= 3 && piece.size() <= 8, "a piece has from 3 to 8 corners");
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            Check(a != b, "a piece repeats no corner");
            Check(Cross(b - a, c - b) > 0, "a piece is strictly convex and anticlockwise");
        }
        area += Polygon::SignedArea(piece);
    }
    const float whole = std::abs(Polygon::SignedArea(tidied));
    Check(std::abs(area - whole) <= 1e-3f * std::max(whole, 1.0f), "the pieces cover the outline");
    Check(Polygon::Triangulate(tidied).size() == tidied.size() - 2, "the outline can be triangulated");
}

} // namespace
} // namespace pindra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pindra;
    gameplay::LevelData level;
    try {
        level = gameplay::ReadLevelText(fuzz::Text(data, size), "levels/fuzz.json");
    } catch (const DataError&) {
        return 0;
    }

    std::vector<bool> screws;
    for (const gameplay::PlateData& plate : level.plates) {
        fuzz::CheckPieces(plate.outline);
        for (const gameplay::HoleData& hole : plate.holes)
            screws.push_back(hole.HasScrew());
    }
    fuzz::Check(level.HolePositions().size() == screws.size(), "every hole has a position");
    for (const auto& rope : level.ropes) {
        for (const int end : rope)
            fuzz::Check(screws.at(static_cast<std::size_t>(end)), "a rope ties screws");
    }
    for (const gameplay::BoxData& box : level.boxes)
        fuzz::Check(box.ToConfig().size == static_cast<int>(box.slots.size()), "a box has its slots");
    return 0;
}
