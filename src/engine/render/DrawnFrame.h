#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace pindra::engine {

// What decided the pixels of the frame drawn last: its column, its passes, the states and indices of its batches, its
// vertices and how often the textures had changed by then. A frame whose list is the same in all of these looks the
// same, so a window can go on showing the last one rather than draw and show it again: a still screen then costs its
// update and its composing alone. How the frame was drawn (whole, or over a picture of its backdrop) does not count,
// since either way looks the same.
class DrawnFrame {
public:
    bool IsSame(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) const;

    // Into what was kept before, whose memory serves again.
    void Keep(const DrawList& list, const Viewport& column, std::uint64_t textureChanges);

    // After something else was drawn into the framebuffer.
    void Forget() { _isKept = false; }

private:
    struct Pass {
        Mat4 worldToClip;
        Quat facing;
        std::optional<Color> clearColor;
        std::size_t firstBatch;
        std::size_t batchCount;
    };

    // Whether the list's vertices and indices are those kept, as far as the list knows without comparing them: it
    // wrote all of its shapes as its composition before did, which was the one kept or found the same.
    bool IsKnownSame(const DrawList& list) const;

    bool _isKept = false;
    mutable std::uint64_t _composition = 0; // That the vertices and indices kept are those of.
    std::size_t _shapeCount = 0;
    Viewport _column;
    std::uint64_t _textureChanges = 0;
    std::vector<DrawVertex> _vertices;
    std::vector<KeptBatch> _batches;
    std::vector<Pass> _passes;
};

} // namespace pindra::engine
