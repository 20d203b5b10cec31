#include "engine/render/DrawnFrame.h"

#include <cstring>

namespace pindra::engine {

bool DrawnFrame::IsSame(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) const {
    if (!_isKept || column != _column || textureChanges != _textureChanges || list.Passes().size() != _passes.size() ||
        list.Batches().size() != _batches.size() || list.Vertices().size() != _vertices.size())
        return false;

    const bool isSamePasses = std::ranges::equal(list.Passes(), _passes, [](const DrawPass& pass, const Pass& kept) {
        return pass.firstBatch == kept.firstBatch && pass.batchCount == kept.batchCount &&
               pass.worldToClip == kept.worldToClip && pass.facing == kept.facing && pass.clearColor == kept.clearColor;
    });
    const bool isSameBatches =
        isSamePasses && std::ranges::equal(list.Batches(), _batches, [](const DrawBatch& batch, const KeptBatch& kept) {
            return kept.HasSameState(batch) && std::ranges::equal(batch.indices, kept.indices);
        });
    // Byte for byte, since a vertex that is not bit for bit the same may give other pixels.
    return isSameBatches &&
           std::memcmp(list.Vertices().data(), _vertices.data(), _vertices.size() * sizeof(DrawVertex)) == 0;
}

void DrawnFrame::Keep(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) {
    _isKept = true;
    _column = column;
    _textureChanges = textureChanges;
    _vertices.assign(list.Vertices().begin(), list.Vertices().end());

    _batches.resize(list.Batches().size());
    for (std::size_t index = 0; index < list.Batches().size(); ++index)
        _batches[index].Keep(list.Batches()[index]);

    _passes.clear();
    for (const DrawPass& pass : list.Passes())
        _passes.push_back({pass.worldToClip, pass.facing, pass.clearColor, pass.firstBatch, pass.batchCount});
}

} // namespace pindra::engine
