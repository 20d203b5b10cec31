#include "engine/render/gl/BackdropPicture.h"

#include "engine/render/gl/Textures.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace pindra::engine {
namespace {

// Up to this share of the column, drawing the changes over the picture costs less than drawing the frame whole.
constexpr float SurelyFewShare = 0.3f;
// Past this one it never does. Between the two, it does only where the shapes outside the changes cover the column at
// least once, as much as showing the picture costs: the main screen, whose clouds, logo and Play button move over 42%
// of it, and whose shapes cover 1.8 columns elsewhere, costs 2.2 floors so and 3.1 whole, while a tap that turns the
// deep middle of level 137's board, 45% of the column, with its shapes covering only 0.96 elsewhere, costs more so.
constexpr float MostChangedShare = 0.5f;
// A part grows only where that saves drawing at least this share of the column again in each frame.
constexpr float LeastGrowthShare = 0.1f;
// Drawing over the full picture serves where it costs at most this share of drawing what lies over the part whole; the
// full picture is made only where the next frames would cost far less so, as making it costs a frame's drawing more.
constexpr float FullShare = 0.75f;
constexpr float NewFullShare = 0.5f;

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Width() * box.Height();
}

std::size_t PassOf(std::span<const DrawPass> passes, std::size_t batch) {
    const auto after = std::ranges::upper_bound(passes, batch, {}, &DrawPass::firstBatch);
    return static_cast<std::size_t>(after - passes.begin()) - 1;
}

} // namespace

BackdropPicture::Way BackdropPicture::Plan(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) {
    _changes.Clear();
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
            way = OverPartWay(list, column, textureChanges, last);
        }
    } else if (_isDrawn && !isPart && _pictured.AddChanges(list, column, textureChanges, *this) &&
               AreChangesFew(list, column)) {
        // What has stayed the same for a frame is likely to stay so: the picture catches up with it, rather than
        // have every later frame draw its changes anew.
        way =
            !_changes.Areas().empty() && last.IsSame(list, column, textureChanges) ? Way::NewPicture : Way::OverPicture;
    } else {
        _changes.Clear();
        if (last.AddChanges(list, column, textureChanges, *this) && AreChangesFew(list, column))
            way = Way::NewPicture;
    }

    // Where what changes lies over many layers that stayed the same since the last frame, as a plate falls from the
    // top of a deep board, a picture of those layers alone serves while they stay so, and the frame draws only what
    // lies over them, whole. It is made only where that costs far less than drawing the changes over every layer.
    if (way == Way::Whole || (way == Way::OverPicture && !_changes.Areas().empty())) {
        const std::size_t same = last.SameHead(list, column, textureChanges);
        if (CanDrawPart(list, same) && 2 * PartCost(list, column, same) < Cost(list, column, way)) {
            way = Way::NewPart;
            _partEnd = same;
        }
    }

    if (way == Way::NewPicture || way == Way::NewPart || way == Way::GrowPart) {
        _changes.Clear();
        _pictured.Keep(list, column, textureChanges, way == Way::GrowPart ? _grownFrom : 0);
        if (way == Way::NewPicture)
            _partEnd = _pictured.ShapeCount();
    }
    const bool isOverPart = way == Way::OverPart || way == Way::OverFull || way == Way::NewFull;
    if (way == Way::NewFull) {
        _changes.Clear();
        _full.Keep(list, column, textureChanges, _partEnd);
    }
    // The full picture holds the part as the picture has it, so it serves only while that is so.
    if (!isOverPart)
        _full.Forget();

    // A frame that the picture shows as it is need not be kept twice: a still board of thousands of shapes would
    // copy all of their vertices each frame.
    _isLastPictured = way == Way::NewPicture || way == Way::NewPart || way == Way::GrowPart ||
                      (way == Way::OverPicture && _changes.Areas().empty());
    if (!_isLastPictured) {
        // Over the same part as the frame before, both frames showed that part as the picture has it, so the last
        // frame's copy of it still holds: only what lies over it is copied, as a plate falls on a deep board.
        _last.Keep(list, column, textureChanges, isOverPart && _isLastOverPart ? _partEnd : 0);
    }
    _isLastOverPart = isOverPart;
    _isDrawn = way != Way::Whole;
    if (!_isDrawn)
        _pictured.Forget();
    return way;
}

BackdropPicture::Way BackdropPicture::OverPartWay(const DrawList& list, const Viewport& column,
                                                  std::uint64_t textureChanges, const Kept& last) {
    // What lies over the part is drawn whole, unless little of it changes: as a plate swings on a deep board, under
    // the copies of the board over it. Then a full picture, of the part's picture and of what lies over it, serves as
    // the picture does: the frame shows it, and within the changes draws the part's picture and what lies over it.
    const float whole = PartCost(list, column, _partEnd);
    _changes.Clear();
    if (_full.AddChanges(list, column, textureChanges, *this) && OverFullCost(list, column) < FullShare * whole)
        return Way::OverFull;

    // It is made where what lies over the part changed little since the last frame, as the next is then likely to.
    _changes.Clear();
    const bool isNew = _isLastOverPart && last.AddChanges(list, column, textureChanges, *this) &&
                       OverFullCost(list, column) < NewFullShare * whole;
    _changes.Clear();
    return isNew ? Way::NewFull : Way::OverPart;
}

float BackdropPicture::OverFullCost(const DrawList& list, const Viewport& column) const {
    float cost = static_cast<float>(column.width * column.height);
    for (const Rect& area : _changes.Areas())
        cost += Area(area);
    for (const DrawShape& shape : std::span(list.Shapes()).subspan(_partEnd, list.Backdrop()->shapeCount - _partEnd)) {
        for (const Rect& area : _changes.Areas())
            cost += Area(shape.covered.Intersection(area));
    }
    return cost;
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
        for (const Rect& area : _changes.Areas())
            cost += Area(shape.covered.Intersection(area));
    }
    return cost;
}

bool BackdropPicture::AreChangesFew(const DrawList& list, const Viewport& column) const {
    const float columnArea = static_cast<float>(column.width * column.height);
    float changed = 0;
    for (const Rect& area : _changes.Areas())
        changed += Area(area);
    if (changed <= SurelyFewShare * columnArea)
        return true;
    if (changed > MostChangedShare * columnArea)
        return false;

    const Rect whole{{0, 0}, Vec2(column.width, column.height)};
    float outside = 0;
    for (const DrawShape& shape : std::span(list.Shapes()).first(list.Backdrop()->shapeCount)) {
        outside += Area(shape.covered.Intersection(whole));
        for (const Rect& area : _changes.Areas())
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
            picture._changes.Add(between[index].covered, column);
    }
    for (std::size_t index = 0; index < keptBetween.size(); ++index) {
        if (!picture._matching.isKeptMatched[index])
            picture._changes.Add(keptBetween[index].covered, column);
    }
    picture._changes.Make();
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

void BackdropPicture::Target::BeginDrawing(const Viewport& column) {
    const glm::ivec2 wanted(column.width, column.height);
    if (size != wanted || !framebuffer) {
        size = wanted;
        colors = Textures::CreatePicture(size.x, size.y);
        depth = GlRenderbuffer::Generate(glGenRenderbuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        framebuffer = GlFramebuffer::Generate(glGenFramebuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Name(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
}

void BackdropPicture::BeginDrawing(const Viewport& column, Picture picture) {
    (picture == Picture::Full ? _fullTarget : _target).BeginDrawing(column);
}

void BackdropPicture::EndDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void BackdropPicture::BindPicture() const {
    glBindTexture(GL_TEXTURE_2D, (_shown == Picture::Full ? _fullTarget : _target).colors.Name());
}

} // namespace pindra::engine
