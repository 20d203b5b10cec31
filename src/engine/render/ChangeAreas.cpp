#include "engine/render/ChangeAreas.h"

#include <algorithm>
#include <array>
#include <limits>

namespace pindra::engine {
namespace {

// Drawing more than this many areas anew costs more in clearing them and cutting triangles to them than it saves in
// pixels. Scattered changes, as a tap sets ropes swaying, screws shaking and the slots glowing all over a deep board,
// take about as many: fewer would join them into boxes over half of it.
constexpr std::size_t MostChanges = 12;
// While the boxes are placed, this many areas may be kept apart before the closest join.
constexpr std::size_t MostPlaced = 2 * MostChanges;
// Two boxes that overlap join into the box around both where that adds no more than this many pixels for each area
// that keeping them apart takes: each area is cleared, begun in for each pass and cut to on its own.
constexpr float JoinedPixels = 1000;
// Areas cut around one another serve only where they cover at least this share less than areas only joined.
constexpr float LeastCutSaving = 0.1f;

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Width() * box.Height();
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

} // namespace

void ChangeAreas::Add(const Rect& box, const Viewport& column) {
    const Rect area = Rect{glm::floor(box.min) - 1.0f, glm::ceil(box.max) + 1.0f}.Intersection(
        {{0, 0}, Vec2(column.width, column.height)});
    if (!area.IsEmpty())
        _boxes.push_back(area);
}

void ChangeAreas::Clear() {
    _changes.clear();
    _boxes.clear();
}

void ChangeAreas::Make() {
    // The largest first, so that the smaller ones that overlap them are cut around them or join them: in the order of
    // the shapes, a rope's thin box would cut a plate's in many parts.
    std::ranges::sort(_boxes, std::ranges::greater{}, [](const Rect& box) { return Area(box); });

    // Areas cut around one another have more sides, along which more triangles are cut: where they save few pixels,
    // as on most boards, that costs about as much as it saves. They serve only where they save many, as where a chain
    // of overlapping boxes would join into one box over all of them. Where no join added much, none would be cut.
    if (MakeChanges(false) > JoinedPixels) {
        const float joined = Covered(_changes);
        std::swap(_joined, _changes);
        MakeChanges(true);
        if (Covered(_changes) > (1 - LeastCutSaving) * joined)
            std::swap(_joined, _changes);
    }
    _boxes.clear();
}

float ChangeAreas::MakeChanges(bool mayCut) {
    _changes.clear();
    float mostAdded = 0;
    for (const Rect& box : _boxes) {
        mostAdded = std::max(mostAdded, Place(box, mayCut));
        while (_changes.size() > MostPlaced)
            JoinClosest();
    }
    while (_changes.size() > MostChanges)
        JoinClosest();
    return mostAdded;
}

float ChangeAreas::Place(Rect area, bool mayCut) {
    std::array<Rect, 4> outside;
    std::array<Rect, 4> otherOutside;
    float mostAdded = 0;
    const auto isOverlapped = [&](const Rect& other) { return Overlap(area, other); };
    for (auto overlapped = std::ranges::find_if(_changes, isOverlapped); overlapped != _changes.end();
         overlapped = std::ranges::find_if(_changes, isOverlapped)) {
        const Rect other = *overlapped;
        *overlapped = _changes.back();
        _changes.pop_back();

        // Their box, where it adds little to what the two cover; else one of them whole, and the parts of the other
        // outside it, whichever leaves fewer. A chain of overlapping boxes, as a rope's over a plate's over a
        // shutter's, so no longer joins into one box over all of them.
        const float added = Area(Union(area, other)) - Area(area) - Area(other) + Area(area.Intersection(other));
        if (!mayCut || added <= JoinedPixels) {
            area = Union(area, other);
            mostAdded = std::max(mostAdded, added);
            continue;
        }
        const std::size_t count = PartsOutside(area, other, outside);
        const std::size_t otherCount = PartsOutside(other, area, otherOutside);
        if (added <= JoinedPixels * static_cast<float>(std::min(count, otherCount))) {
            area = Union(area, other);
            mostAdded = std::max(mostAdded, added);
        } else if (otherCount < count) {
            // Those parts lie outside the others, as the other did.
            _changes.insert(_changes.end(), otherOutside.begin(), otherOutside.begin() + otherCount);
        } else {
            _changes.push_back(other);
            for (const Rect& part : std::span(outside).first(count))
                mostAdded = std::max(mostAdded, Place(part, true));
            return mostAdded;
        }
    }
    _changes.push_back(area);
    return mostAdded;
}

float ChangeAreas::Covered(std::span<const Rect> areas) {
    float covered = 0;
    for (const Rect& area : areas)
        covered += Area(area);
    return covered;
}

std::size_t ChangeAreas::PartsOutside(const Rect& box, const Rect& hole, std::span<Rect, 4> parts) {
    // Strips across the box beyond the hole on one axis, then those beside it on the other: of the two axes, the one
    // that leaves the largest part whole, since thin parts cut more triangles for the pixels they hold.
    const Rect within = box.Intersection(hole);
    std::array<std::array<Rect, 4>, 2> cuts;
    std::array<std::size_t, 2> counts{};
    std::array<float, 2> largest{};
    for (const int across : {0, 1}) {
        const int along = 1 - across;
        const auto add = [&](const Rect& part) {
            if (part.IsEmpty())
                return;
            cuts[across][counts[across]++] = part;
            largest[across] = std::max(largest[across], Area(part));
        };
        Rect part = box;
        part.max[along] = within.min[along];
        add(part);
        part = box;
        part.min[along] = within.max[along];
        add(part);
        Rect middle = box;
        middle.min[along] = within.min[along];
        middle.max[along] = within.max[along];
        part = middle;
        part.max[across] = within.min[across];
        add(part);
        part = middle;
        part.min[across] = within.max[across];
        add(part);
    }
    const int best = largest[1] > largest[0] ? 1 : 0;
    std::ranges::copy(std::span(cuts[best]).first(counts[best]), parts.begin());
    return counts[best];
}

void ChangeAreas::JoinClosest() {
    // Of the pairs whose box adds the least to the two, the one whose box adds the least with whatever it then
    // overlaps and so joins: the closest two alone may make a box that takes in a chain of others and covers far more.
    // Only a few pairs are weighed so, since each costs a pass over the areas for each that it takes in.
    struct Pair {
        float added;
        std::size_t first;
        std::size_t second;
    };
    std::array<Pair, 6> closest;
    closest.fill({std::numeric_limits<float>::infinity(), 0, 0});
    for (std::size_t first = 0; first < _changes.size(); ++first) {
        for (std::size_t second = first + 1; second < _changes.size(); ++second) {
            const float added =
                Area(Union(_changes[first], _changes[second])) - Area(_changes[first]) - Area(_changes[second]);
            if (added < closest.back().added) {
                const auto place = std::ranges::upper_bound(closest, added, {}, &Pair::added);
                std::shift_right(place, closest.end(), 1);
                *place = {added, first, second};
            }
        }
    }
    const Pair* least = nullptr;
    float leastAdded = std::numeric_limits<float>::infinity();
    for (const Pair& pair : closest) {
        if (pair.first == pair.second)
            break; // Fewer pairs than room for them.
        const float added = AddedByJoining(Union(_changes[pair.first], _changes[pair.second]));
        if (!least || added < leastAdded)
            std::tie(least, leastAdded) = std::tuple(&pair, added);
    }
    const Rect joined = Union(_changes[least->first], _changes[least->second]);
    _changes.erase(_changes.begin() + static_cast<std::ptrdiff_t>(least->second));
    _changes.erase(_changes.begin() + static_cast<std::ptrdiff_t>(least->first));
    Place(joined, false);
}

float ChangeAreas::AddedByJoining(Rect joined) const {
    // The box grows by those it overlaps until it overlaps no more; then those it overlaps lie within it.
    for (Rect grown = joined;; joined = grown) {
        for (const Rect& area : _changes) {
            if (Overlap(grown, area))
                grown = Union(grown, area);
        }
        if (grown == joined)
            break;
    }
    float added = Area(joined);
    for (const Rect& area : _changes) {
        if (Overlap(joined, area))
            added -= Area(area);
    }
    return added;
}

} // namespace pindra::engine
