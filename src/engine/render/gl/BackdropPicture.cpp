#include "engine/render/gl/BackdropPicture.h"

#include "engine/render/gl/Textures.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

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
// Up to this share of the column, drawing the changes over the picture costs less than drawing the frame whole.
constexpr float SurelyFewShare = 0.3f;
// Past this one it never does. Between the two, it does only where the shapes outside the changes cover the column at
// least once, as much as showing the picture costs: the main screen, whose clouds, logo and Play button move over 42%
// of it, and whose shapes cover 1.8 columns elsewhere, costs 2.2 floors so and 3.1 whole, while a tap that turns the
// deep middle of level 137's board, 45% of the column, with its shapes covering only 0.96 elsewhere, costs more so.
constexpr float MostChangedShare = 0.5f;
// A part grows only where that saves drawing at least this share of the column again in each frame.
constexpr float LeastGrowthShare = 0.1f;

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Width() * box.Height();
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

std::size_t PassOf(std::span<const DrawPass> passes, std::size_t batch) {
    const auto after = std::ranges::upper_bound(passes, batch, {}, &DrawPass::firstBatch);
    return static_cast<std::size_t>(after - passes.begin()) - 1;
}

} // namespace

BackdropPicture::Way BackdropPicture::Plan(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) {
    _changes.clear();
    Way way = Way::Whole;
    const Kept& last = _isLastPictured ? _pictured : _last;
    const bool isPart = _partEnd < _pictured.ShapeCount();
    if (_isDrawn && isPart && CanDrawPart(list, _partEnd) &&
        _pictured.IsSamePart(list, column, textureChanges, _partEnd)) {
        // Once all of the frame stays as it is, a picture of all of it costs less again. The last frame showed the same
        // part, so only what lies over it may differ.
        const std::size_t same = last.SameHead(list, column, textureChanges, _partEnd);
        if (same == list.Backdrop()->shapeCount && same == last.ShapeCount()) {
            way = Way::NewPicture;
        } else if (same > _partEnd && CanDrawPart(list, same) &&
                   PartCost(list, column, _partEnd) - PartCost(list, column, same) >=
                       LeastGrowthShare * static_cast<float>(column.width * column.height)) {
            // What lies over the part and stayed the same for a frame joins it, drawn over the picture once: the
            // shapes that a plate swinging on a deep board first moved, and that the part so began under, settle.
            way = Way::GrowPart;
            _grownFrom = std::exchange(_partEnd, same);
        } else {
            way = Way::OverPart;
        }
    } else if (_isDrawn && !isPart && _pictured.AddChanges(list, column, textureChanges, *this) &&
               AreChangesFew(list, column)) {
        // What has stayed the same for a frame is likely to stay so: the picture catches up with it, rather than
        // have every later frame draw its changes anew.
        way = !_changes.empty() && last.IsSame(list, column, textureChanges) ? Way::NewPicture : Way::OverPicture;
    } else {
        _changes.clear();
        if (last.AddChanges(list, column, textureChanges, *this) && AreChangesFew(list, column))
            way = Way::NewPicture;
    }

    // Where what changes lies over many layers that stayed the same since the last frame, as a plate falls from the
    // top of a deep board, a picture of those layers alone serves while they stay so, and the frame draws only what
    // lies over them, whole. It is made only where that costs far less than drawing the changes over every layer.
    if (way == Way::Whole || (way == Way::OverPicture && !_changes.empty())) {
        const std::size_t same = last.SameHead(list, column, textureChanges);
        if (CanDrawPart(list, same) && 2 * PartCost(list, column, same) < Cost(list, column, way)) {
            way = Way::NewPart;
            _partEnd = same;
        }
    }

    if (way == Way::NewPicture || way == Way::NewPart || way == Way::GrowPart) {
        _changes.clear();
        _pictured.Keep(list, column, textureChanges, way == Way::GrowPart ? _grownFrom : 0);
        if (way == Way::NewPicture)
            _partEnd = _pictured.ShapeCount();
    }

    // A frame that the picture shows as it is need not be kept twice: a still board of thousands of shapes would
    // copy all of their vertices each frame.
    _isLastPictured = way == Way::NewPicture || way == Way::NewPart || way == Way::GrowPart ||
                      (way == Way::OverPicture && _changes.empty());
    if (!_isLastPictured) {
        // Over the same part as the frame before, both frames showed that part as the picture has it, so the last
        // frame's copy of it still holds: only what lies over it is copied, as a plate falls on a deep board.
        _last.Keep(list, column, textureChanges, way == Way::OverPart && _isLastOverPart ? _partEnd : 0);
    }
    _isLastOverPart = way == Way::OverPart;
    _isDrawn = way != Way::Whole;
    if (!_isDrawn)
        _pictured.Forget();
    return way;
}

bool BackdropPicture::CanDrawPart(const DrawList& list, std::size_t partEnd) {
    // All that lies over the part must be in the backdrop's last pass, whose clear the picture holds, and test no
    // depth, which the picture does not keep.
    const BackdropEnd& backdrop = *list.Backdrop();
    if (partEnd == 0 || partEnd >= backdrop.shapeCount)
        return false;
    const DrawPass& pass = list.Passes()[backdrop.pass];
    if (list.Shapes()[partEnd].batch < pass.firstBatch)
        return false;
    return std::ranges::none_of(
        list.Batches().subspan(pass.firstBatch, backdrop.batchCount - pass.firstBatch),
        [](const DrawBatch& batch) { return batch.state.material->Depth() != DepthMode::Ignore; });
}

// In pixels drawn, of the backdrop.
float BackdropPicture::PartCost(const DrawList& list, const Viewport& column, std::size_t partEnd) {
    const Rect whole{{0, 0}, Vec2(column.width, column.height)};
    float cost = Area(whole);
    for (const DrawShape& shape : std::span(list.Shapes()).subspan(partEnd, list.Backdrop()->shapeCount - partEnd))
        cost += Area(shape.covered.Intersection(whole));
    return cost;
}

float BackdropPicture::Cost(const DrawList& list, const Viewport& column, Way way) const {
    if (way == Way::Whole)
        return PartCost(list, column, 0);
    float cost = static_cast<float>(column.width * column.height);
    for (const DrawShape& shape : std::span(list.Shapes()).first(list.Backdrop()->shapeCount)) {
        for (const Rect& area : _changes)
            cost += Area(shape.covered.Intersection(area));
    }
    return cost;
}

bool BackdropPicture::AreChangesFew(const DrawList& list, const Viewport& column) const {
    const float columnArea = static_cast<float>(column.width * column.height);
    float changed = 0;
    for (const Rect& area : _changes)
        changed += Area(area);
    if (changed <= SurelyFewShare * columnArea)
        return true;
    if (changed > MostChangedShare * columnArea)
        return false;

    const Rect whole{{0, 0}, Vec2(column.width, column.height)};
    float outside = 0;
    for (const DrawShape& shape : std::span(list.Shapes()).first(list.Backdrop()->shapeCount)) {
        outside += Area(shape.covered.Intersection(whole));
        for (const Rect& area : _changes)
            outside -= Area(shape.covered.Intersection(area));
    }
    return outside >= columnArea;
}

bool BackdropPicture::Kept::AddChanges(const DrawList& list, const Viewport& column, std::uint64_t textureChanges,
                                       BackdropPicture& picture) const {
    if (!IsComparable(list, column, textureChanges))
        return false;

    // The shapes of the two that are the same, in the same order, change no pixel; every other shape, of either,
    // changes what lies in its box. Each pixel elsewhere is covered by the same shapes in the same order. Most are the
    // same at the same place from the start and from the end, and the few between are matched by what they hold.
    const std::span<const DrawShape> shapes(list.Shapes().data(), list.Backdrop()->shapeCount);
    const std::span<const DrawShape> kept = _shapes;
    const std::size_t head = SameFrom(list, 0, std::min(shapes.size(), kept.size()));
    std::size_t tail = 0;
    while (tail < std::min(shapes.size(), kept.size()) - head &&
           IsSameShape(list, shapes[shapes.size() - 1 - tail], kept[kept.size() - 1 - tail]))
        ++tail;
    const auto between = shapes.subspan(head, shapes.size() - head - tail);
    const auto keptBetween = kept.subspan(head, kept.size() - head - tail);

    Match(list, between, keptBetween, picture._matching);
    for (std::size_t index = 0; index < between.size(); ++index) {
        if (!picture._matching.isMatched[index])
            picture.AddChange(between[index].covered, column);
    }
    for (std::size_t index = 0; index < keptBetween.size(); ++index) {
        if (!picture._matching.isKeptMatched[index])
            picture.AddChange(keptBetween[index].covered, column);
    }
    picture.JoinChanges();
    return true;
}

void BackdropPicture::Kept::Match(const DrawList& list, std::span<const DrawShape> shapes,
                                  std::span<const DrawShape> kept, Matching& matching) const {
    // Each shape with the first kept one that is the same and not yet taken, found by a digest of each...
    matching.kept.clear();
    for (std::size_t index = 0; index < kept.size(); ++index)
        matching.kept.push_back({Digest(kept[index], _vertices, _batches[kept[index].batch].texture), index});
    std::ranges::sort(matching.kept);
    matching.isKeptMatched.assign(kept.size(), false); // Taken, until the pairs are chosen.
    matching.pairs.clear();
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const std::uint64_t digest =
            Digest(shapes[index], list.Vertices(), list.Batches()[shapes[index].batch].state.texture);
        const auto same = std::ranges::equal_range(matching.kept, digest, {}, &Matching::Digested::digest);
        for (const Matching::Digested& candidate : same) {
            if (!matching.isKeptMatched[candidate.index] && IsSameShape(list, shapes[index], kept[candidate.index])) {
                matching.isKeptMatched[candidate.index] = true;
                matching.pairs.push_back({index, candidate.index});
                break;
            }
        }
    }

    // ...then of those pairs, as many as keep their order: the longest run of them whose kept shapes come in order.
    matching.runEnds.clear();
    matching.before.resize(matching.pairs.size());
    for (std::size_t pair = 0; pair < matching.pairs.size(); ++pair) {
        const auto end = std::ranges::lower_bound(matching.runEnds, matching.pairs[pair].second, {},
                                                  [&](std::size_t run) { return matching.pairs[run].second; });
        matching.before[pair] = end == matching.runEnds.begin() ? NoPair : *(end - 1);
        if (end == matching.runEnds.end())
            matching.runEnds.push_back(pair);
        else
            *end = pair;
    }
    matching.isMatched.assign(shapes.size(), false);
    matching.isKeptMatched.assign(kept.size(), false);
    for (std::size_t pair = matching.runEnds.empty() ? NoPair : matching.runEnds.back(); pair != NoPair;
         pair = matching.before[pair]) {
        matching.isMatched[matching.pairs[pair].first] = true;
        matching.isKeptMatched[matching.pairs[pair].second] = true;
    }
}

std::uint64_t BackdropPicture::Kept::Digest(const DrawShape& shape, std::span<const DrawVertex> vertices, int texture) {
    // Enough to tell most shapes apart: their sizes, their texture, and their first and last vertices.
    std::uint64_t digest =
        (std::uint64_t{shape.vertexCount} << 32 | shape.indexCount) ^ static_cast<std::uint32_t>(texture);
    if (shape.vertexCount == 0)
        return digest;
    for (const DrawVertex* vertex :
         {&vertices[shape.firstVertex], &vertices[shape.firstVertex + shape.vertexCount - 1]}) {
        std::array<std::uint32_t, sizeof(DrawVertex) / sizeof(std::uint32_t)> words;
        std::memcpy(words.data(), vertex, sizeof words);
        for (const std::uint32_t word : words)
            digest = (digest ^ word) * 0x100000001b3;
    }
    return digest;
}

bool BackdropPicture::Kept::IsSame(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) const {
    const std::size_t count = list.Backdrop()->shapeCount;
    return IsComparable(list, column, textureChanges) && count == _shapes.size() && SameFrom(list, 0, count) == count;
}

bool BackdropPicture::Kept::IsSamePart(const DrawList& list, const Viewport& column, std::uint64_t textureChanges,
                                       std::size_t partEnd) const {
    return IsComparable(list, column, textureChanges) && partEnd <= _shapes.size() &&
           partEnd <= list.Backdrop()->shapeCount && SameFrom(list, 0, partEnd) == partEnd;
}

std::size_t BackdropPicture::Kept::SameHead(const DrawList& list, const Viewport& column, std::uint64_t textureChanges,
                                            std::size_t from) const {
    const std::size_t end = std::min<std::size_t>(list.Backdrop()->shapeCount, _shapes.size());
    if (!IsComparable(list, column, textureChanges) || from > end)
        return 0;
    return SameFrom(list, from, end);
}

std::size_t BackdropPicture::Kept::SameFrom(const DrawList& list, std::size_t from, std::size_t end) const {
    // Where both lay their shapes out alike, as a board that stays still does, a run of them is compared at once:
    // shape by shape, a board of thousands cost a millisecond a frame. Only where the run differs is it gone through
    // shape by shape, to find the first that does; runs are short enough that this costs little more. Still, the
    // vertices of a deep board are megabytes, and those that the list found it wrote as before are not compared again.
    constexpr std::size_t MostInRun = 64;
    const std::span<const DrawShape> shapes = list.Shapes();
    const std::size_t known = KnownSame(list);
    std::size_t index = std::max(from, std::min(known, end));
    const auto found = [&](std::size_t same) {
        if (from <= known)
            _known = {list.Composition(), std::max(same, known)};
        return same;
    };
    while (index < end) {
        std::size_t runEnd = index;
        while (runEnd < std::min(end, index + MostInRun) && IsLaidOutAlike(shapes[runEnd], _shapes[runEnd]))
            ++runEnd;
        if (runEnd > index && IsSameRun(list, index, runEnd)) {
            index = runEnd;
            continue;
        }
        for (const std::size_t stop = std::max(runEnd, index + 1); index < stop; ++index) {
            if (!IsSameShape(list, shapes[index], _shapes[index]))
                return found(index);
        }
    }
    return found(end);
}

std::size_t BackdropPicture::Kept::KnownSame(const DrawList& list) const {
    if (!_isKept)
        return 0;
    std::size_t count = 0;
    if (list.Composition() == _known.composition)
        count = _known.sameCount;
    else if (list.CompositionBefore() == _known.composition)
        count = std::min(_known.sameCount, list.SameHead());
    count = std::min({count, _shapes.size(), list.Backdrop()->shapeCount});

    // A batch's state may change while its indices stay.
    const std::span<const DrawShape> shapes = list.Shapes();
    _checkedBatches.assign(_batches.size(), false);
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t batch = shapes[index].batch;
        if (batch < _batches.size() && _checkedBatches[batch])
            continue;
        if (batch >= _batches.size() || !_batches[batch].HasSameState(list.Batches()[batch]) ||
            PassOf(list.Passes(), batch) != _batches[batch].pass)
            return index;
        _checkedBatches[batch] = true;
    }
    return count;
}

bool BackdropPicture::Kept::IsLaidOutAlike(const DrawShape& shape, const DrawShape& kept) {
    return shape.batch == kept.batch && shape.firstVertex == kept.firstVertex &&
           shape.vertexCount == kept.vertexCount && shape.firstIndex == kept.firstIndex &&
           shape.indexCount == kept.indexCount && shape.covered == kept.covered;
}

bool BackdropPicture::Kept::IsSameRun(const DrawList& list, std::size_t begin, std::size_t end) const {
    // Each batch's state once, rather than once for each of its shapes.
    const auto shapes = std::span(list.Shapes()).subspan(begin, end - begin);
    _checkedBatches.assign(_batches.size(), false);
    for (const DrawShape& shape : shapes) {
        if (shape.batch >= _batches.size())
            return false;
        if (!_checkedBatches[shape.batch]) {
            const Batch& kept = _batches[shape.batch];
            if (!kept.HasSameState(list.Batches()[shape.batch]) || PassOf(list.Passes(), shape.batch) != kept.pass)
                return false;
            _checkedBatches[shape.batch] = true;
        }
    }

    // Their vertices lie one after another in both. Laid out alike, the indices are the same where their numbers are.
    // Byte for byte, since a vertex that is not bit for bit the same may give other pixels.
    const std::size_t firstVertex = shapes.front().firstVertex;
    const std::size_t vertexCount = shapes.back().firstVertex + shapes.back().vertexCount - firstVertex;
    if (std::memcmp(list.Vertices().data() + firstVertex, _vertices.data() + firstVertex,
                    vertexCount * sizeof(DrawVertex)) != 0)
        return false;
    return std::ranges::all_of(shapes, [&](const DrawShape& shape) {
        return std::memcmp(&list.Batches()[shape.batch].indices[shape.firstIndex],
                           &_batches[shape.batch].indices[shape.firstIndex],
                           shape.indexCount * sizeof(std::uint32_t)) == 0;
    });
}

bool BackdropPicture::Kept::IsComparable(const DrawList& list, const Viewport& column,
                                         std::uint64_t textureChanges) const {
    const BackdropEnd& end = *list.Backdrop();
    return _isKept && _textureChanges == textureChanges && _size == glm::ivec2(column.width, column.height) &&
           _passes.size() == end.pass + 1 &&
           std::ranges::equal(std::span(list.Passes()).first(end.pass + 1), _passes,
                              [](const DrawPass& pass, const Pass& kept) {
                                  return pass.worldToClip == kept.worldToClip && pass.clearColor == kept.clearColor;
                              });
}

bool BackdropPicture::Kept::IsSameShape(const DrawList& list, const DrawShape& shape, const DrawShape& kept) const {
    const DrawBatch& batch = list.Batches()[shape.batch];
    const Batch& keptBatch = _batches[kept.batch];
    if (shape.vertexCount != kept.vertexCount || shape.indexCount != kept.indexCount ||
        !keptBatch.HasSameState(batch) || PassOf(list.Passes(), shape.batch) != keptBatch.pass)
        return false;

    // Byte for byte, since a vertex that is not bit for bit the same may give other pixels.
    if (std::memcmp(&list.Vertices()[shape.firstVertex], &_vertices[kept.firstVertex],
                    shape.vertexCount * sizeof(DrawVertex)) != 0)
        return false;
    const auto indices = std::span(batch.indices).subspan(shape.firstIndex, shape.indexCount);
    const auto keptIndices = std::span(keptBatch.indices).subspan(kept.firstIndex, kept.indexCount);
    return std::ranges::equal(indices, keptIndices, [&](std::uint32_t index, std::uint32_t keptIndex) {
        return index - shape.firstVertex == keptIndex - kept.firstVertex;
    });
}

void BackdropPicture::Kept::Keep(const DrawList& list, const Viewport& column, std::uint64_t textureChanges,
                                 std::size_t from) {
    const BackdropEnd& end = *list.Backdrop();
    const auto head = std::span(list.Shapes()).first(std::min(from, end.shapeCount));
    const bool isHeadKept = _isKept && head.size() <= _shapes.size() &&
                            std::ranges::equal(head, std::span(_shapes).first(head.size()), IsLaidOutAlike);
    from = isHeadKept ? head.size() : 0;
    _isKept = true;
    _size = {column.width, column.height};
    _textureChanges = textureChanges;

    // What comes from `from` on; the rest stays as it is, into memory that serves again.
    const std::size_t firstVertex = from < end.shapeCount ? list.Shapes()[from].firstVertex : end.vertexCount;
    _vertices.resize(end.vertexCount);
    std::copy(list.Vertices().begin() + static_cast<std::ptrdiff_t>(firstVertex),
              list.Vertices().begin() + static_cast<std::ptrdiff_t>(end.vertexCount),
              _vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex));
    _shapes.resize(end.shapeCount);
    std::copy(list.Shapes().begin() + static_cast<std::ptrdiff_t>(from),
              list.Shapes().begin() + static_cast<std::ptrdiff_t>(end.shapeCount),
              _shapes.begin() + static_cast<std::ptrdiff_t>(from));
    _batches.resize(end.batchCount);
    for (std::size_t index = 0; index < end.batchCount; ++index) {
        const DrawBatch& batch = list.Batches()[index];
        _batches[index].Keep(batch, list.IndicesBefore(batch, from));
        _batches[index].pass = PassOf(list.Passes(), index);
    }

    _passes.clear();
    for (const DrawPass& pass : std::span(list.Passes()).first(end.pass + 1))
        _passes.push_back({pass.worldToClip, pass.clearColor});
    _known = {list.Composition(), end.shapeCount};
}

void BackdropPicture::AddChange(const Rect& box, const Viewport& column) {
    const Rect area = Rect{glm::floor(box.min) - 1.0f, glm::ceil(box.max) + 1.0f}.Intersection(
        {{0, 0}, Vec2(column.width, column.height)});
    if (!area.IsEmpty())
        _boxes.push_back(area);
}

void BackdropPicture::JoinChanges() {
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

float BackdropPicture::MakeChanges(bool mayCut) {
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

float BackdropPicture::Place(Rect area, bool mayCut) {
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

float BackdropPicture::Covered(std::span<const Rect> areas) {
    float covered = 0;
    for (const Rect& area : areas)
        covered += Area(area);
    return covered;
}

std::size_t BackdropPicture::PartsOutside(const Rect& box, const Rect& hole, std::span<Rect, 4> parts) {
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

void BackdropPicture::JoinClosest() {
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

float BackdropPicture::AddedByJoining(Rect joined) const {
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

void BackdropPicture::BeginDrawing(const Viewport& column) {
    const glm::ivec2 size(column.width, column.height);
    if (_pictureSize != size || !_framebuffer) {
        _pictureSize = size;
        _colors = Textures::CreatePicture(size.x, size.y);
        _depth = GlRenderbuffer::Generate(glGenRenderbuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        _framebuffer = GlFramebuffer::Generate(glGenFramebuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colors.Name(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
}

void BackdropPicture::EndDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void BackdropPicture::BindPicture() const {
    glBindTexture(GL_TEXTURE_2D, _colors.Name());
}

} // namespace pindra::engine
