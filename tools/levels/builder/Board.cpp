/*
 * Turns a recipe into a stack of trimmed plates. Each figure copy is placed, cut to the board and
 * rounded, and only then compared with the plates laid before it, so the order of laying decides
 * what ends up on top. Unknown names, unusable shapes and too many layers stop the run with an
 * error that names the place at fault.
 */
#include "levels/builder/Board.h"

#include "engine/core/Polygon.h"
#include "engine/core/StartupError.h"

#include <fmt/format.h>

#include <set>

namespace pindra::levels {
namespace {

// Every layer costs draw calls.
constexpr int MostLayers = 8;

// Plates that are closer than this would rub against each other on one layer.
constexpr float SmallestGap = 0.06f;

const Outline BoardEdge{{-4.5f, -5}, {4.5f, -5}, {4.5f, 5}, {-4.5f, 5}};

template <class T>
const T& Find(const std::map<std::string, T>& known, const std::string& name, const std::string& place) {
    if (!known.contains(name))
        throw StartupError(fmt::format("{}: \"{}\" is unknown", place, name));
    return known.at(name);
}

Outline OutlineOf(const Figure& figure, const glm::mat3& placement) {
    Outline outline = figure.outline;
    for (Vec2& corner : outline)
        corner = placement * Vec3(corner, 1);
    const std::optional<Outline> trimmed = Outlines::Intersection(outline, BoardEdge);
    if (!trimmed)
        throw StartupError(fmt::format("{}: the shape is not one piece on the board", figure.place));

    outline = Outlines::Simplified(*trimmed);
    for (Vec2& corner : outline)
        corner = glm::round(corner * 100.0f) / 100.0f;
    // Checked last, since rounding to hundredths can pull close corners together and make edges
    // cross.
    if (!Polygon::IsSimple(outline))
        throw StartupError(fmt::format("{}: the shape crosses itself", figure.place));
    return outline;
}

// Copies of one figure only have to keep off each other's layers, or a ring of them would climb like a staircase.
int LayerFor(const Board::Plate& plate, const Board& board) {
    int layer = 1;
    std::set<int> taken;
    for (const Board::Plate& earlier : board.plates) {
        if (Outlines::Gap(plate.outline, earlier.outline) >= SmallestGap)
            continue;
        if (earlier.figure == plate.figure)
            taken.insert(earlier.layer);
        else
            layer = std::max(layer, earlier.layer + 1);
    }
    // The taken layers are gathered first, because a later plate in the loop can still raise the
    // start. Above a foreign plate on layer 2, with copies touching on 3 and 4, the search starts
    // at 3 and ends at 5.
    while (taken.contains(layer))
        ++layer;
    return layer;
}

} // namespace

float Board::Clearance(Vec2 point, int layer) const {
    // Stays at this huge value when no plate lies higher, so an uncovered point passes every
    // minimum distance.
    float clearance = std::numeric_limits<float>::max();
    for (const Plate& plate : plates) {
        if (plate.layer > layer)
            clearance = std::min(clearance, Polygon::SignedDistance(plate.outline, point));
    }
    return clearance;
}

Board StackPlates(const Recipe& recipe, const Motifs& motifs) {
    const glm::mat3 flip{{recipe.isFlipped ? -1 : 1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Board board;
    // Backwards, so the motif named first is laid last and goes over the others where they
    // overlap.
    for (auto motif = recipe.motifs.rbegin(); motif != recipe.motifs.rend(); ++motif) {
        for (const Figure& figure : Find(motifs.figures, *motif, recipe.place)) {
            for (std::size_t copy = 0; copy < figure.copies.size(); ++copy) {
                // Tints repeat in turn: with two of them, copies 0, 1 and 2 get the first, the
                // second and the first.
                const std::string& drawn = figure.tints[copy % figure.tints.size()];
                Board::Plate plate{
                    .number = board.plates.size(), .figure = &figure, .placement = flip * figure.copies[copy]};
                plate.tint = recipe.retints.contains(drawn) ? Find(motifs.tints, recipe.retints.at(drawn), recipe.place)
                                                            : Find(motifs.tints, drawn, figure.place);
                plate.outline = OutlineOf(figure, plate.placement);
                plate.layer = LayerFor(plate, board);
                board.plates.push_back(std::move(plate));
            }
        }
    }

    // Holes refer to plates by index, so this order must be final before drilling. It also puts
    // the highest layer at the back for the check below.
    std::ranges::sort(board.plates, {}, [](const Board::Plate& plate) { return std::pair(plate.layer, plate.number); });
    if (const int layers = board.plates.back().layer; layers > MostLayers)
        throw StartupError(fmt::format("{}: {} layers are more than {}", recipe.place, layers, MostLayers));
    return board;
}

} // namespace pindra::levels
