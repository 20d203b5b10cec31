#include "levels/builder/Dealer.h"

#include "engine/core/Polygon.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/mechanics/BombBadge.h"
#include "levels/builder/Route.h"

#include <fmt/format.h>

#include <numeric>
#include <set>

namespace pindra::levels {
namespace {

using namespace gameplay;

constexpr int BoxSize = 3;
constexpr float ShortestRope = 1.5f;
constexpr float LongestRope = 3.6f;
constexpr int ThickestIce = 4;
constexpr int LongestWaitOfABomb = 9;

// The standard library's shuffle differs from one library to the next.
template <class Range>
void Shuffle(Range&& range, RandomGenerator& dice) {
    for (int i = static_cast<int>(std::size(range)); i > 1; --i)
        std::swap(range[i - 1], range[dice.Range(0, i)]);
}

class Dealer {
public:
    Dealer(const Board& board, const Recipe& recipe, float pressure, RandomGenerator& dice)
        : _board(board), _recipe(recipe), _pressure(pressure), _dice(dice), _holes(board.holes.size()) {}

    std::optional<LevelData> Run() {
        TieRopes();
        _route = FindRoute(_board, _level.ropes, _dice);
        for (const std::vector<int>& move : _route.moves) {
            _level.solution.push_back(move.front());
            _order.insert(_order.end(), move.begin(), move.end());
        }

        const bool isComplete = std::ssize(_level.ropes) == _recipe.CountOf(Mechanic::rope) &&
                                Place(Mechanic::shutter, &Dealer::TryShutter) &&
                                Place(Mechanic::bomb, &Dealer::TryBomb) && Place(Mechanic::ice, &Dealer::TryIce);
        if (!isComplete)
            return std::nullopt;

        DealHeads(Mechanic::square, ScrewType::Square);
        DealHeads(Mechanic::star, ScrewType::Star);
        FillBoxes();
        AddPlates();
        _level.emptySlots = GameSettings::DefaultFreeSlotsCount;
        if (_recipe.lesson)
            _level.tutorial = {.text = fmt::format("tutorial.{}", EnumName(*_recipe.lesson))};
        return _level;
    }

private:
    int Pressed(float least, float most) const { return static_cast<int>(std::lround(Lerp(least, most, _pressure))); }

    bool IsInSight(int hole) const {
        return _board.Clearance(_board.holes[hole].at, _board.LayerOf(hole)) > ScrewRadius;
    }

    // In random order, but for a lesson with those first that the player sees from the start.
    std::vector<int> Candidates(Mechanic mechanic) {
        std::vector<int> holes(_holes.size());
        std::iota(holes.begin(), holes.end(), 0);
        Shuffle(holes, _dice);
        std::vector<int> first, rest;
        for (const int hole : holes)
            (_recipe.lesson == mechanic && IsInSight(hole) ? first : rest).push_back(hole);
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    }

    // A rope must be easy to follow: it lies on one layer, and passes over no other screw or rope.
    bool CanTie(int first, int second) const {
        const Vec2 from = _board.holes[first].at, to = _board.holes[second].at;
        const float length = glm::distance(from, to);
        if (_taken.contains(first) || _taken.contains(second) || _board.LayerOf(first) != _board.LayerOf(second) ||
            length < ShortestRope || length > LongestRope || IsInSight(first) != IsInSight(second))
            return false;
        if (IsInSight(first) && _board.Clearance((from + to) / 2.0f, _board.LayerOf(first)) < ScrewRadius)
            return false;

        for (int hole = 0; hole < std::ssize(_holes); ++hole) {
            const Vec2 at = _board.holes[hole].at;
            const Vec2 nearest = Lerp(from, to, Clamp01(glm::dot(at - from, to - from) / (length * length)));
            if (hole != first && hole != second && glm::distance(at, nearest) < 1.5f * ScrewRadius &&
                (_board.LayerOf(hole) == _board.LayerOf(first) || (IsInSight(hole) && IsInSight(first))))
                return false;
        }
        return std::ranges::none_of(_level.ropes, [&](const Rope& rope) {
            return glm::distance(_board.holes[rope[0]].at + _board.holes[rope[1]].at, from + to) / 2 < ShortestRope;
        });
    }

    void TieRopes() {
        const std::vector<int> holes = Candidates(Mechanic::rope);
        for (const int first : holes) {
            for (const int second : holes) {
                if (std::ssize(_level.ropes) < _recipe.CountOf(Mechanic::rope) && CanTie(first, second)) {
                    _level.ropes.push_back({first, second});
                    _taken.insert({first, second});
                }
            }
        }
    }

    bool Place(Mechanic mechanic, bool (Dealer::*tryOn)(int hole)) {
        int missing = _recipe.CountOf(mechanic);
        for (const int hole : Candidates(mechanic)) {
            if (missing > 0 && !_taken.contains(hole) && (this->*tryOn)(hole)) {
                _taken.insert(hole);
                --missing;
            }
        }
        return missing == 0;
    }

    // An open shutter is easily overlooked, so its lesson has closed ones, all in sight.
    bool TryShutter(int hole) {
        const auto [least, most] = _route.exposures[hole];
        const bool startsClosed = least % 2 == 1;
        if (least != most || (_recipe.lesson == Mechanic::shutter && !(startsClosed && IsInSight(hole))))
            return false;
        _holes[hole].shutter = startsClosed ? ShutterState::closed : ShutterState::open;
        return true;
    }

    bool TryIce(int hole) {
        const int moves = _route.exposures[hole].least;
        if (moves < 2)
            return false;
        _holes[hole].ice = std::min(moves, _dice.Range(2, ThickestIce + 1));
        return true;
    }

    // No plate may hide the count without also stopping it. The count stands where the game will put it.
    bool TryBomb(int hole) {
        const Vec2 at = _board.holes[hole].at;
        std::vector<Vec2> others;
        for (int other = 0; other < std::ssize(_board.holes); ++other) {
            if (other != hole && _board.LayerOf(other) <= _board.LayerOf(hole))
                others.push_back(_board.holes[other].at - at);
        }
        const Vec2 count = at + ChooseBombBadgeSpot(others).at;
        const bool canBeHidden = std::ranges::any_of(_board.plates, [&](const Board::Plate& plate) {
            return plate.layer > _board.LayerOf(hole) && Polygon::SignedDistance(plate.outline, at) > ScrewRadius &&
                   Polygon::SignedDistance(plate.outline, count) < ScrewRadius;
        });
        const int moves = _route.exposures[hole].most;
        if (canBeHidden || moves > LongestWaitOfABomb)
            return false;
        _holes[hole].bomb = moves + Pressed(10, 4);
        return true;
    }

    void DealHeads(Mechanic mechanic, ScrewType head) {
        std::vector<int> holes = Candidates(mechanic);
        if (_recipe.lesson == mechanic) // So that the first box shows it.
            std::iter_swap(holes.begin(), std::ranges::find(holes, _order.front()));
        std::erase_if(holes, [this](int hole) { return _holes[hole].head != ScrewType::Cross; });
        for (int i = 0; i < std::min<int>(_recipe.CountOf(mechanic), std::ssize(holes)); ++i)
            _holes[holes[i]].head = head;
    }

    // The colours in play come in rounds, never one twice in a row. After each round one makes way for another, so
    // that even an easy level is colourful.
    std::vector<ColorType> BoxColors(int count) {
        using enum ColorType;
        std::vector palette{Red, Blue, Yellow, Green, Purple, Orange, Cyan, Pink_2, Gray, Pink};

        // The last three are the most easily mistaken, and are kept for levels that need them.
        Shuffle(std::span(palette).first(7), _dice);
        const int inPlay = Pressed(4, ScrewColorCount);
        palette.resize(std::max(inPlay, 7));

        std::vector<ColorType> colors;
        while (std::ssize(colors) < count) {
            std::vector round(palette.begin(), palette.begin() + inPlay);
            do
                Shuffle(round, _dice);
            while (!colors.empty() && colors.back() == round.front());
            colors.insert(colors.end(), round.begin(), round.end());
            std::ranges::rotate(palette, palette.begin() + 1);
        }
        colors.resize(count);
        return colors;
    }

    // The free slots of each box. What does not divide evenly makes one of the later boxes larger or smaller.
    std::vector<int> BoxSizes() {
        const int screws = static_cast<int>(_holes.size());
        const int count = (screws + 1) / BoxSize;
        std::vector<int> sizes(count, BoxSize);
        sizes[_dice.Range(count / 2, count)] += screws - count * BoxSize;
        return sizes;
    }

    // Along the route, each screw is given to the open box or, while the holding row may take it, to one soon after.
    void FillBoxes() {
        std::vector<int> room = BoxSizes();
        const int boxCount = static_cast<int>(room.size());
        const std::vector<ColorType> colors = BoxColors(boxCount);
        for (const ColorType color : colors)
            _level.boxes.push_back({.color = color});

        const int mostWaiting = Pressed(1.4f, GameSettings::DefaultFreeSlotsCount - 0.6f);
        int open = 0;
        for (const int hole : _order) {
            while (room[open] == 0)
                ++open;
            std::size_t waiting = 0;
            for (int later = open + 1; later < boxCount; ++later)
                waiting += _level.boxes[later].slots.size();

            // An earlier box of its colour would take the screw first.
            int box = open + _dice.Range(1, Pressed(2, 5));
            const bool canWait = box < boxCount && room[box] > 0 && std::cmp_less(waiting, mostWaiting) &&
                                 std::count(&colors[open], &colors[box], colors[box]) == 0;
            if (!canWait || hole == _order.front() || _dice.Value() > Lerp(0.0f, 0.8f, _pressure))
                box = open;

            --room[box];
            _holes[hole].color = colors[box];
            _level.boxes[box].slots.push_back(_holes[hole].head);
        }
    }

    void AddPlates() {
        for (const Board::Plate& plate : _board.plates) {
            const Vec2 position = glm::round(Polygon::Centroid(plate.outline) * 10.0f) / 10.0f;
            PlateData& data = _level.plates.emplace_back(
                PlateData{.layer = plate.layer, .tint = plate.tint, .position = position, .outline = plate.outline});
            for (Vec2& corner : data.outline)
                corner -= position;
        }
        for (std::size_t hole = 0; hole < _holes.size(); ++hole) {
            PlateData& plate = _level.plates[_board.holes[hole].plate];
            _holes[hole].at = _board.holes[hole].at - plate.position;
            plate.holes.push_back(_holes[hole]);
        }
    }

    const Board& _board;
    const Recipe& _recipe;
    float _pressure;
    RandomGenerator& _dice;

    LevelData _level;
    std::vector<HoleData> _holes;
    std::set<int> _taken; // No screw has more than one of rope, shutter, ice and bomb.
    Route _route;
    std::vector<int> _order; // The holes as the route empties them.
};

} // namespace

std::optional<LevelData> Deal(const Board& board, const Recipe& recipe, float pressure, RandomGenerator& dice) {
    return Dealer(board, recipe, pressure, dice).Run();
}

} // namespace pindra::levels
