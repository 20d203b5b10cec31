#include "engine/render/gl/BackdropPicture.h"

#include <cstring>

namespace pindra::engine {

bool BackdropPicture::IsUnchanged(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) {
    const BackdropEnd& end = *list.Backdrop();
    if (std::exchange(_textureChanges, textureChanges) == textureChanges && IsSame(list, end, column))
        return true;
    Remember(list, end, column);
    return false;
}

bool BackdropPicture::IsSame(const DrawList& list, const BackdropEnd& end, const Viewport& column) const {
    if (_size != glm::ivec2(column.width, column.height) || _vertices.size() != end.vertexCount ||
        _batches.size() != end.batchCount || _passes.size() != end.pass + 1)
        return false;

    // Byte for byte, since a vertex that is not bit for bit the same may give other pixels.
    if (!_vertices.empty() &&
        std::memcmp(_vertices.data(), list.Vertices().data(), std::span(_vertices).size_bytes()) != 0)
        return false;
    for (std::size_t index = 0; index < _batches.size(); ++index) {
        const Batch& kept = _batches[index];
        const DrawBatch& batch = list.Batches()[index];
        if (kept.texture != batch.state.texture || kept.clip != batch.state.clip || kept.indices != batch.indices ||
            !kept.material.HasSameEffect(*batch.state.material))
            return false;
    }
    for (std::size_t index = 0; index < _passes.size(); ++index) {
        const Pass& kept = _passes[index];
        const DrawPass& pass = list.Passes()[index];
        const std::size_t batchCount = index == end.pass ? end.batchCount - pass.firstBatch : pass.batchCount;
        if (kept.worldToClip != pass.worldToClip || kept.clearColor != pass.clearColor || kept.batchCount != batchCount)
            return false;
    }
    return true;
}

void BackdropPicture::Remember(const DrawList& list, const BackdropEnd& end, const Viewport& column) {
    _isDrawn = false;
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
        _passes.push_back({pass.worldToClip, pass.clearColor, batchCount});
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

void BackdropPicture::EndDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _isDrawn = true;
}

void BackdropPicture::Show(const Viewport& column) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, _pictureSize.x, _pictureSize.y, column.x, column.y, column.x + _pictureSize.x,
                      column.y + _pictureSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

} // namespace pindra::engine
