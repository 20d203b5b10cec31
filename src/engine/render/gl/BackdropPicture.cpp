#include "engine/render/gl/BackdropPicture.h"

#include <algorithm>
#include <cstring>

namespace pindra::engine {

std::optional<BackdropEnd> BackdropPicture::SamePart(const DrawList& list, const Viewport& column,
                                                     std::uint64_t textureChanges) {
    const BackdropEnd& end = *list.Backdrop();
    const bool isComparable = std::exchange(_textureChanges, textureChanges) == textureChanges &&
                              _size == glm::ivec2(column.width, column.height);
    const std::size_t count = isComparable ? SameBatchCount(list, end) : 0;
    Remember(list, end, column);
    if (_shown && _shown->batchCount > count)
        _shown.reset();
    if (count == 0)
        return std::nullopt;
    if (count == end.batchCount)
        return end;

    // It ends in the pass of its last batch.
    const auto pass = std::ranges::find_if(
        list.Passes(), [&](const DrawPass& pass) { return pass.firstBatch + pass.batchCount >= count; });
    return BackdropEnd{static_cast<std::size_t>(pass - list.Passes().begin()), count, end.vertexCount};
}

std::size_t BackdropPicture::SameBatchCount(const DrawList& list, const BackdropEnd& end) const {
    // The vertices before the first that differs need no closer look.
    const std::span<const DrawVertex> vertices(list.Vertices().data(), end.vertexCount);
    const std::size_t shared = std::min(vertices.size(), _vertices.size());
    const auto isSame = [&](std::size_t first, std::size_t count) {
        return std::memcmp(&vertices[first], &_vertices[first], count * sizeof(DrawVertex)) == 0;
    };
    constexpr std::size_t Stride = 256;
    std::size_t firstChanged = 0;
    while (firstChanged < shared && isSame(firstChanged, std::min(Stride, shared - firstChanged)))
        firstChanged += std::min(Stride, shared - firstChanged);
    while (firstChanged < shared && isSame(firstChanged, 1))
        ++firstChanged;

    std::size_t count = 0;
    for (std::size_t index = 0; index < _passes.size() && index <= end.pass; ++index) {
        const Pass& kept = _passes[index];
        const DrawPass& pass = list.Passes()[index];
        if (kept.worldToClip != pass.worldToClip || kept.clearColor != pass.clearColor ||
            kept.firstBatch != pass.firstBatch)
            return count;
        const std::size_t batchCount = std::min(pass.batchCount, end.batchCount - pass.firstBatch);
        for (std::size_t batch = pass.firstBatch; batch < pass.firstBatch + std::min(batchCount, kept.batchCount);
             ++batch) {
            if (!IsSameBatch(list.Batches()[batch], _batches[batch], vertices, firstChanged))
                return count;
            count = batch + 1;
        }
        if (batchCount != kept.batchCount)
            return count;
    }
    return count;
}

bool BackdropPicture::IsSameBatch(const DrawBatch& batch, const Batch& kept, std::span<const DrawVertex> vertices,
                                  std::size_t firstChangedVertex) const {
    if (kept.texture != batch.state.texture || kept.clip != batch.state.clip || kept.indices != batch.indices ||
        !kept.material.HasSameEffect(*batch.state.material))
        return false;

    // Byte for byte, since a vertex that is not bit for bit the same may give other pixels. A batch may hold shapes
    // that were added after later batches began, so its vertices need not come first.
    return std::ranges::all_of(batch.indices, [&](std::uint32_t index) {
        return index < firstChangedVertex ||
               (index < vertices.size() && index < _vertices.size() &&
                std::memcmp(&vertices[index], &_vertices[index], sizeof(DrawVertex)) == 0);
    });
}

void BackdropPicture::Remember(const DrawList& list, const BackdropEnd& end, const Viewport& column) {
    _size = {column.width, column.height};
    _vertices.assign(list.Vertices().begin(), list.Vertices().begin() + end.vertexCount);

    // Into what was kept before, whose memory serves again.
    _batches.resize(std::min(_batches.size(), end.batchCount));
    for (std::size_t index = 0; index < end.batchCount; ++index) {
        const DrawBatch& batch = list.Batches()[index];
        if (index == _batches.size())
            _batches.push_back({.material = *batch.state.material, .texture = NoTexture, .clip = {}, .indices = {}});
        Batch& kept = _batches[index];
        kept.material = *batch.state.material;
        kept.texture = batch.state.texture;
        kept.clip = batch.state.clip;
        kept.indices = batch.indices;
    }

    _passes.clear();
    for (std::size_t index = 0; index <= end.pass; ++index) {
        const DrawPass& pass = list.Passes()[index];
        const std::size_t batchCount = index == end.pass ? end.batchCount - pass.firstBatch : pass.batchCount;
        _passes.push_back({pass.worldToClip, pass.clearColor, pass.firstBatch, batchCount});
    }
}

void BackdropPicture::BeginDrawing(const Viewport& column) {
    const glm::ivec2 size(column.width, column.height);
    if (_pictureSize != size || !_framebuffer) {
        _pictureSize = size;
        _colors = GlTexture::Generate(glGenTextures);
        glBindTexture(GL_TEXTURE_2D, _colors.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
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

void BackdropPicture::EndDrawing(const BackdropEnd& shown) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _shown = shown;
}

void BackdropPicture::Show(const Viewport& column) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, _pictureSize.x, _pictureSize.y, column.x, column.y, column.x + _pictureSize.x,
                      column.y + _pictureSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

} // namespace pindra::engine
