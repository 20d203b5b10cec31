/*
 * Finds an order in which the screws can leave, and counts for how many turns each one lies free
 * before it does. Outlook does not simulate the falling plates; it keeps bounds on where each may
 * be and answers whether a screw is covered for certain, perhaps or not at all. FindRoute repeats
 * one round: ask about every remaining move, choose one that is surely uncovered, remove it and
 * update the counts. The dice are rolled for each remaining move, so the same route needs the same
 * rolls in the same order.
 */
#include "levels/builder/Route.h"

#include "engine/core/Polygon.h"
#include "gameplay/board/BoardLayers.h"

namespace pindra::levels {
namespace {

using gameplay::ScrewRadius;

// How far a plate may give in its joints.
constexpr float Play = 0.07f;

// The screws that have been free the longest leave first, give or take so many moves. One that waited for long would
// tempt the player whenever a box of its colour came, in place of a screw that is in the way.
constexpr int Disorder = 8;

// The order of the values counts: CoverOf takes the greatest, so a certain cover outweighs a
// possible one.
enum class Cover { None, Possible, Certain };

// What is certain about the plates while the screws leave.
class Outlook {
public:
    explicit Outlook(const Board& board) : _board(board), _plates(board.plates.size()) {
        for (int hole = 0; hole < std::ssize(board.holes); ++hole)
            _plates[board.holes[hole].plate].screws.push_back(hole);
    }

    Cover CoverOf(int hole) const {
        Cover cover = Cover::None;
        for (int plate = 0; plate < std::ssize(_plates); ++plate) {
            // Plates on the screw's own layer or below it cannot cover it.
            if (_board.plates[plate].layer > _board.LayerOf(hole))
                cover = std::max(cover, CoverBy(plate, _board.holes[hole].at));
        }
        return cover;
    }

    void Remove(const std::vector<int>& holes) {
        for (const int hole : holes)
            Unscrew(hole);

        // Only now, as a rope may have set two plates moving at once.
        for (const int hole : holes) {
            const int plate = _board.holes[hole].plate;
            // A plate that has lost its screws but may be caught on the way down stays Loose, and
            // so goes on covering screws as a possibility.
            if (_plates[plate].screws.empty() && HasClearFall(plate))
                _plates[plate].stage = Stage::Gone;
        }
        // Once no screw holds any plate of a layer, the whole layer counts as gone, even plates
        // that had no clear fall. Without this, loose plates that block each other would keep the
        // screws below them from ever being sure to be free.
        for (int plate = 0; plate < std::ssize(_plates); ++plate) {
            if (!IsAnyHeld(_board.plates[plate].layer))
                _plates[plate].stage = Stage::Gone;
        }
    }

private:
    enum class Stage { Still, Hanging, Loose, Gone };

    struct State {
        std::vector<int> screws;
        Stage stage = Stage::Still;
        Vec2 pivot; // Its last screw.
        float reach = 0;
    };

    void Unscrew(int hole) {
        const int plate = _board.holes[hole].plate;
        State& state = _plates[plate];
        std::erase(state.screws, hole);
        // Two screws or more still hold the plate in place, so nothing else changes.
        if (state.screws.size() > 1)
            return;

        state.stage = state.screws.empty() ? Stage::Loose : Stage::Hanging;
        // With one screw left the plate swings about it; with none, the screw just taken marks
        // where the plate was last held.
        state.pivot = _board.holes[state.screws.empty() ? hole : state.screws.front()].at;
        // The reach is the distance to the farthest corner plus Play, so a circle of this radius
        // about the pivot holds the plate at any angle.
        for (const Vec2& corner : _board.plates[plate].outline)
            state.reach = std::max(state.reach, glm::distance(corner, state.pivot) + Play);
    }

    Cover CoverBy(int plate, Vec2 screw) const {
        // Takes the least and the greatest distance the screw may have from the plate's edge,
        // negative inside it. Play widens the doubtful middle on both sides, so None and Certain
        // still hold when the plate shifts by that much.
        const auto judge = [](float nearest, float farthest) {
            return nearest > ScrewRadius + Play                    ? Cover::None
                   : farthest < gameplay::ScrewHoldRadius() - Play ? Cover::Certain
                                                                   : Cover::Possible;
        };
        const State& state = _plates[plate];
        const Outline& outline = _board.plates[plate].outline;
        switch (state.stage) {
        case Stage::Still: {
            const float distance = Polygon::SignedDistance(outline, screw);
            return judge(distance, distance);
        }
        case Stage::Hanging: {
            const float distance = glm::distance(state.pivot, screw);
            // The plate may hang at any angle. It never leaves the circle of its reach, which
            // gives the nearest case, and it always fills the largest circle about the pivot that
            // fits inside it, which gives the farthest. With the pivot 0.5 inside the edge and the
            // screw 0.2 from the pivot, the farthest is 0.2 - 0.5 = -0.3, inside whatever the
            // angle.
            return judge(distance - state.reach, distance + Polygon::SignedDistance(outline, state.pivot));
        }
        case Stage::Loose:
            // It may have come to rest anywhere, so no distance rules it out.
            return Cover::Possible;
        case Stage::Gone:
            return Cover::None;
        }
    }

    Rect Extent(int plate) const {
        const State& state = _plates[plate];
        // A plate that has moved is given the square around its whole circle of reach, since its
        // angle is unknown.
        return state.stage == Stage::Still ? Polygon::Bounds(_board.plates[plate].outline)
                                           : Rect::Centred(state.pivot, Vec2(2 * state.reach));
    }

    bool HasClearFall(int plate) const {
        Rect lane = Extent(plate);
        // The lane runs from the plate's extent down without end, as plates fall towards lower y.
        lane.min.y = std::numeric_limits<float>::lowest();
        for (int other = 0; other < std::ssize(_plates); ++other) {
            const Stage stage = _plates[other].stage;
            if (other == plate || stage == Stage::Gone || _board.plates[other].layer != _board.plates[plate].layer)
                continue;
            // Another loose plate on the layer blocks the fall wherever it was last held, because
            // it may now lie in the lane.
            if (stage == Stage::Loose || !lane.Intersection(Extent(other)).IsEmpty())
                return false;
        }
        return true;
    }

    bool IsAnyHeld(int layer) const {
        for (int plate = 0; plate < std::ssize(_plates); ++plate) {
            if (_board.plates[plate].layer == layer && !_plates[plate].screws.empty())
                return true;
        }
        return false;
    }

    const Board& _board;
    std::vector<State> _plates;
};

std::vector<std::vector<int>> AllMoves(const Board& board, const std::vector<Rope>& ropes) {
    std::vector<std::vector<int>> moves;
    for (int hole = 0; hole < std::ssize(board.holes); ++hole)
        moves.push_back({hole});
    for (const auto& [first, second] : ropes) {
        moves[first].push_back(second);
        // The second hole leaves together with the first, so its own move is emptied. Empty moves
        // are erased after the loop, because until then a move's index is its hole number. Four
        // holes with a rope from 1 to 3 give {0}, {1, 3} and {2}.
        moves[second].clear();
    }
    std::erase(moves, std::vector<int>());
    return moves;
}

} // namespace

Route FindRoute(const Board& board, const std::vector<Rope>& ropes, RandomGenerator& dice) {
    Outlook outlook(board);
    Route route{.exposures = std::vector<Route::Exposure>(board.holes.size())};
    std::vector<Cover> covers(board.holes.size());

    // There is always a move to choose, since nothing can cover the highest layer that is left.
    for (auto left = AllMoves(board, ropes); !left.empty();) {
        auto chosen = left.end();
        // Claims start at 0, so the first uncovered move always beats this.
        int strongestClaim = -1;
        for (auto move = left.begin(); move != left.end(); ++move) {
            for (const int hole : *move)
                covers[hole] = outlook.CoverOf(hole);
            // A lead of more than 8 turns cannot be made up by the roll: 10 turns beat 1 turn even
            // with 8 added. For a rope, the first hole's count speaks for both.
            const int claim = route.exposures[move->front()].most + dice.Range(0, Disorder);
            if (claim > strongestClaim &&
                std::ranges::all_of(*move, [&](int hole) { return covers[hole] == Cover::None; })) {
                chosen = move;
                strongestClaim = claim;
            }
        }

        // The route stores a copy of the move, and it must do so before the erase below destroys
        // the original.
        outlook.Remove(route.moves.emplace_back(*chosen));
        left.erase(chosen);
        for (const std::vector<int>& move : left) {
            for (const int hole : move) {
                // These are the covers from before this removal, so each waiting screw is counted
                // for the turn just played. Two turns uncovered, three possibly covered and four
                // certainly covered give a least of 2 and a most of 5.
                route.exposures[hole].least += covers[hole] == Cover::None;
                route.exposures[hole].most += covers[hole] != Cover::Certain;
            }
        }
    }
    return route;
}

} // namespace pindra::levels
