#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlObject.h"

namespace pindra::engine {

// The backdrop of a frame (see `DrawList`) as a picture, kept while the backdrop stays the same. A backdrop that
// changes from frame to frame is best drawn in place, so the picture is made only once it has stayed the same for a
// frame; from then on a frame costs a copy of the picture and what lies over it.
class BackdropPicture {
public:
    // Whether the list's backdrop, and the count of the textures' changes, are what they were in the last frame that
    // asked. Remembers them for the next.
    bool IsUnchanged(const DrawList& list, const Viewport& column, std::uint64_t textureChanges);

    bool IsDrawn() const { return _isDrawn; }

    // Until `EndDrawing`, what is drawn goes into the picture, whose corner is that of the column.
    void BeginDrawing(const Viewport& column);
    void EndDrawing();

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
        std::size_t batchCount;
    };

    bool IsSame(const DrawList& list, const BackdropEnd& end, const Viewport& column) const;
    void Remember(const DrawList& list, const BackdropEnd& end, const Viewport& column);

    glm::ivec2 _size{0};
    std::uint64_t _textureChanges = 0;
    std::vector<DrawVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Pass> _passes;
    bool _isDrawn = false;

    glm::ivec2 _pictureSize{0};
    GlTexture _colors;
    GlRenderbuffer _depth;
    GlFramebuffer _framebuffer;
};

} // namespace pindra::engine
