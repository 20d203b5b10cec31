/*
 * Compares a new draw list with a copy of the last one kept, cheap checks first, and replaces that
 * copy. The path is `IsSame`, then `Keep` for a list that differed and was drawn. Both look at
 * `_composition`, which names the composition the kept vertices and indices belong to: it lets
 * `IsSame` skip comparing them and `Keep` copy only the changed tail.
 */
#include "engine/render/DrawnFrame.h"

#include <cstring>

namespace pindra::engine {

bool DrawnFrame::IsSame(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) const {
    // The counts must match before the `memcmp` below, which reads as many vertices from the list
    // as were kept.
    if (!_isKept || column != _column || textureChanges != _textureChanges || list.Passes().size() != _passes.size() ||
        list.Batches().size() != _batches.size() || list.Vertices().size() != _vertices.size())
        return false;

    const bool isSamePasses = std::ranges::equal(list.Passes(), _passes, [](const DrawPass& pass, const Pass& kept) {
        return pass.firstBatch == kept.firstBatch && pass.batchCount == kept.batchCount &&
               pass.worldToClip == kept.worldToClip && pass.facing == kept.facing && pass.clearColor == kept.clearColor;
    });
    // A still screen of thousands of shapes would compare megabytes each frame that the list knows to be the same.
    const bool isKnownSame = IsKnownSame(list);
    const bool isSameBatches =
        isSamePasses &&
        std::ranges::equal(list.Batches(), _batches, [&](const DrawBatch& batch, const KeptBatch& kept) {
            return kept.HasSameState(batch) && (isKnownSame || std::ranges::equal(batch.indices, kept.indices));
        });
    // Byte for byte, since a vertex that is not bit for bit the same may give other pixels.
    const bool isSame = isSameBatches && (isKnownSame || std::memcmp(list.Vertices().data(), _vertices.data(),
                                                                     _vertices.size() * sizeof(DrawVertex)) == 0);
    // Moves the kept number on, so that the next list is known to be the same too. With 7 kept, a
    // same list 8 makes it 8, and list 9, whose composition before is 8, needs no full comparison.
    if (isSame)
        _composition = list.Composition();
    return isSame;
}

bool DrawnFrame::IsKnownSame(const DrawList& list) const {
    // The count matters when shapes were dropped from the end: 8 shapes all written as before are
    // still not the 10 kept.
    return _isKept && list.CompositionBefore() == _composition && list.SameHead() == list.Shapes().size() &&
           list.Shapes().size() == _shapeCount;
}

void DrawnFrame::Keep(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) {
    // What the list wrote as the composition kept did stays as it is.
    const std::size_t from = _isKept && list.CompositionBefore() == _composition ? list.SameHead() : 0;
    // Only after `from`, which needs the old values of this and `_composition`.
    _isKept = true;
    _composition = list.Composition();
    _shapeCount = list.Shapes().size();
    _column = column;
    _textureChanges = textureChanges;
    // If shape 3 is the first that changed and starts at vertex 12, vertices 0 to 11 stay. If none
    // changed, this is the end and nothing is copied.
    const std::size_t firstVertex =
        from < list.Shapes().size() ? list.Shapes()[from].firstVertex : list.Vertices().size();
    // Resizing leaves the unchanged head in place and makes room for the tail.
    _vertices.resize(list.Vertices().size());
    std::copy(list.Vertices().begin() + static_cast<std::ptrdiff_t>(firstVertex), list.Vertices().end(),
              _vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex));

    _batches.resize(list.Batches().size());
    for (std::size_t index = 0; index < list.Batches().size(); ++index)
        _batches[index].Keep(list.Batches()[index], list.IndicesBefore(list.Batches()[index], from));

    _passes.clear();
    for (const DrawPass& pass : list.Passes())
        _passes.push_back({pass.worldToClip, pass.facing, pass.clearColor, pass.firstBatch, pass.batchCount});
}

} // namespace pindra::engine
