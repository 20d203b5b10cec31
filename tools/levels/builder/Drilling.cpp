#include "engine/core/Polygon.h"
#include "engine/core/StartupError.h"
#include "gameplay/board/BoardLayers.h"
#include "levels/builder/Board.h"

#include <fmt/format.h>

#include <numbers>

namespace pindra::levels {
namespace {

using gameplay::ScrewRadius;

constexpr float GridStep = 0.05f;

// From a screw's centre to the edge of its plate: the least, and what looks best.
constexpr float LeastMargin = ScrewRadius + 0.06f;
constexpr float BestMargin = 0.66f;

// Between screws that can be seen together, and between those in sight on a plate that has two already.
constexpr float LeastSpacing = 0.96f;
constexpr float RoomySpacing = 1.3f;

// From a screw's centre to a higher plate. Between the first two a player could not tell whether the screw is free.
constexpr float PlainlyFree = ScrewRadius + 0.09f;
constexpr float PlainlyCovered = ScrewRadius - 0.2f;
constexpr float Hidden = -ScrewRadius;

// A round plate up to this area is an eye, a wheel or a berry, and looks best with one screw in its middle.
constexpr float LargestButton = 4.4f;

class Drill {
public:
    explicit Drill(Board& board) : _board(board) {
        for (int plate = 0; plate < std::ssize(board.plates); ++plate)
            _work.push_back(Survey(plate));
    }

    void Run(int count) {
        // The higher plates choose first, as their screws are the ones in sight.
        for (const int least : {1, 2}) {
            for (int plate = static_cast<int>(_work.size()); plate-- > 0;) {
                if (_work[plate].holes < least && !AddTo(plate) && least == 1)
                    throw StartupError(fmt::format("{}: no room for a screw", _board.plates[plate].figure->place));
            }
        }

        const auto need = [](const Work& work) { return work.holes < work.most ? work.area / (work.holes + 1) : 0; };
        while (std::ssize(_board.holes) < count) {
            const auto neediest = std::ranges::max_element(_work, {}, need);
            if (need(*neediest) == 0)
                break;
            if (!AddTo(static_cast<int>(neediest - _work.begin())))
                neediest->most = neediest->holes;
        }
        std::ranges::sort(_board.holes, {},
                          [](const Board::Hole& hole) { return std::tuple(hole.plate, -hole.at.y, hole.at.x); });
    }

private:
    struct Spot {
        Vec2 at;
        float margin = 0;
        float clearance = 0; // From the higher plates.
    };

    struct Work {
        std::vector<Spot> spots;
        Vec2 centre;
        float area = 0;
        bool isSymmetric = false; // About the upright line through its centre.
        int most = 0;
        int holes = 0;
    };

    Work Survey(int index) const {
        const Board::Plate& plate = _board.plates[index];
        Work work{.centre = Polygon::Centroid(plate.outline), .area = std::abs(Polygon::SignedArea(plate.outline))};
        work.isSymmetric = std::ranges::all_of(plate.outline, [&](Vec2 corner) {
            return std::abs(Polygon::SignedDistance(plate.outline, {2 * work.centre.x - corner.x, corner.y})) < 0.05f;
        });

        const Rect bounds = Polygon::Bounds(plate.outline);
        const glm::ivec2 first((bounds.min - work.centre) / GridStep), last((bounds.max - work.centre) / GridStep);
        Outline places;
        float widestMargin = 0;
        for (int y = last.y; y >= first.y; --y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 at = work.centre + Vec2(x, y) * GridStep;
                const float margin = -Polygon::SignedDistance(plate.outline, at);
                widestMargin = std::max(widestMargin, margin);
                if (margin >= LeastMargin && IsPlain(index, at)) {
                    work.spots.push_back({at, margin, _board.Clearance(at, plate.layer)});
                    places.push_back(at);
                }
            }
        }

        const bool isRound = std::numbers::pi_v<float> * widestMargin * widestMargin > 0.6f * work.area;
        const bool isCramped = places.empty() || glm::length(Polygon::Bounds(places).Size()) < RoomySpacing;
        work.most = plate.figure->screws.value_or(isCramped || (isRound && work.area < LargestButton) ? 1 : 99);
        return work;
    }

    bool IsPlain(int plate, Vec2 at) const {
        return std::ranges::none_of(_board.plates, [&](const Board::Plate& other) {
            if (other.layer <= _board.plates[plate].layer)
                return false;
            const float distance = Polygon::SignedDistance(other.outline, at);
            return distance > PlainlyCovered && distance < PlainlyFree;
        });
    }

    // A screw may lie close beneath another only where that one's plate hides it.
    bool HasRoom(int plate, Vec2 at, bool isHidden) const {
        return std::ranges::all_of(_board.holes, [&](const Board::Hole& other) {
            const float distance = glm::distance(at, other.at);
            if (distance >= RoomySpacing)
                return true;
            if (other.plate == plate)
                return distance >= LeastSpacing && (_work[plate].holes < 2 || isHidden);
            if (distance >= LeastSpacing)
                return true;
            const Board::Plate &mine = _board.plates[plate], &theirs = _board.plates[other.plate];
            return mine.layer < theirs.layer ? Polygon::SignedDistance(theirs.outline, at) < Hidden
                                             : Polygon::SignedDistance(mine.outline, other.at) < Hidden;
        });
    }

    // Screws go to the ends and corners, well inside the edge, and away from those of other plates. Too many that are
    // half covered would blur the picture.
    float Merit(int plate, const Spot& spot) const {
        const Work& work = _work[plate];
        const float fromCentre = glm::distance(spot.at, work.centre);
        if (work.most == 1)
            return spot.margin - 0.1f * fromCentre;

        float fromOwn = work.holes == 0 ? fromCentre : std::numeric_limits<float>::max();
        float fromOthers = RoomySpacing;
        for (const Board::Hole& other : _board.holes) {
            float& nearest = other.plate == plate ? fromOwn : fromOthers;
            nearest = std::min(nearest, glm::distance(spot.at, other.at));
        }
        return fromOwn + 4 * std::min(spot.margin, BestMargin) + 0.5f * fromOthers -
               (std::abs(spot.clearance) < ScrewRadius ? 0.4f : 0);
    }

    std::optional<Vec2> BestSpot(int plate, bool keepsSymmetry) const {
        std::optional<Vec2> best;
        float bestMerit = std::numeric_limits<float>::lowest();
        for (const Spot& spot : _work[plate].spots) {
            const float toMirrorImage = 2 * std::abs(spot.at.x - _work[plate].centre.x);
            const bool isPairPossible = toMirrorImage >= RoomySpacing && _work[plate].holes + 2 <= _work[plate].most;
            const bool isLopsided = toMirrorImage > GridStep && !isPairPossible;
            if (keepsSymmetry && isLopsided && (spot.clearance >= Hidden || _work[plate].most == 1))
                continue;
            if (const float merit = Merit(plate, spot);
                merit > bestMerit && HasRoom(plate, spot.at, spot.clearance < Hidden)) {
                best = spot.at;
                bestMerit = merit;
            }
        }
        return best;
    }

    void TryAt(int plate, Vec2 at) {
        const bool isOnPlate = -Polygon::SignedDistance(_board.plates[plate].outline, at) >= LeastMargin - 0.02f;
        const bool isHidden = _board.Clearance(at, _board.plates[plate].layer) < Hidden;
        if (_work[plate].holes < _work[plate].most && isOnPlate && IsPlain(plate, at) && HasRoom(plate, at, isHidden)) {
            _board.holes.push_back({plate, at});
            ++_work[plate].holes;
        }
    }

    // The best hole for the plate, with its mirror image and its like on the other copies of the figure.
    bool AddTo(int plate) {
        const Work& work = _work[plate];
        if (work.holes >= work.most)
            return false;
        std::optional<Vec2> best = BestSpot(plate, work.isSymmetric);
        if (!best && work.holes == 0)
            best = BestSpot(plate, /*keepsSymmetry*/ false);
        if (!best)
            return false;

        std::vector<Vec2> places{*best};
        if (work.isSymmetric)
            places.emplace_back(2 * work.centre.x - best->x, best->y);
        const int holesBefore = work.holes;
        for (const Vec2& at : places)
            TryAt(plate, at);

        const Board::Plate& model = _board.plates[plate];
        for (int copy = 0; copy < std::ssize(_work); ++copy) {
            if (copy == plate || _board.plates[copy].figure != model.figure || _work[copy].holes > holesBefore)
                continue;
            for (const Vec2& at : places)
                TryAt(copy, _board.plates[copy].placement * glm::inverse(model.placement) * Vec3(at, 1));
        }
        return work.holes > holesBefore;
    }

    Board& _board;
    std::vector<Work> _work; // By plate.
};

} // namespace

void DrillHoles(Board& board, int count) {
    Drill(board).Run(count);
}

} // namespace pindra::levels
