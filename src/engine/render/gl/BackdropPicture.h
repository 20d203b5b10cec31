#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlObject.h"

namespace pindra::engine {

// The backdrop of a frame (see `DrawList`), or as much of it from its start as stays the same, as a picture. A part
// that changes from frame to frame is best drawn in place, so the picture is made only of what has stayed the same for
// a frame; from then on a frame costs a copy of the picture and what lies over it. While plates fall on a board, the
// layers under them stay the same, and so come from the picture.
class BackdropPicture {
public:
    // Where the part of the list's backdrop ends that is the same, batch for batch and vertex for vertex, as in the
    // last frame that asked, and the textures too; nothing when not even its first batch is. Remembers the backdrop for
    // the next, and forgets the picture unless this part holds all of it.
    std::optional<BackdropEnd> SamePart(const DrawList& list, const Viewport& column, std::uint64_t textureChanges);

    // What the picture holds, once it is drawn: the list up to there.
    const std::optional<BackdropEnd>& Shown() const { return _shown; }

    // Until `EndDrawing`, what is drawn goes into the picture, whose corner is that of the column.
    void BeginDrawing(const Viewport& column);
    void EndDrawing(const BackdropEnd& shown);

    // Into the screen's column. Leaves no scissor set.
    void Show(const Viewport& column) const;

private:
    struct Batch {
        Material material;
        int texture;
        std::optional<Rect> clip;
        std::vector<std::uint32_t> indices;
    };

    struct Pass {
        Mat4 worldToClip;
        std::optional<Color> clearColor;
        std::size_t firstBatch;
        std::size_t batchCount;
    };

    std::size_t SameBatchCount(const DrawList& list, const BackdropEnd& end) const;
    bool IsSameBatch(const DrawBatch& batch, const Batch& kept, std::span<const DrawVertex> vertices,
                     std::size_t firstChangedVertex) const;
    void Remember(const DrawList& list, const BackdropEnd& end, const Viewport& column);

    glm::ivec2 _size{0};
    std::uint64_t _textureChanges = 0;
    std::vector<DrawVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Pass> _passes;
    std::optional<BackdropEnd> _shown;

    glm::ivec2 _pictureSize{0};
    GlTexture _colors;
    GlRenderbuffer _depth;
    GlFramebuffer _framebuffer;
};

} // namespace pindra::engine
