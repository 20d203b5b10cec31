#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/text/GlyphCache.h"

#include <tuple>

namespace pindra::engine {

class Camera;
class Drawable;

// Paints what the cameras see, and then the overlay, into a `DrawList`. It needs no graphics context.
class FrameComposer {
public:
    // Valid until the next call, and for as long as no material changes.
    const DrawList& Compose();
    // What the last call gave.
    const DrawList& Composed() const { return _list; }

    GlyphCache& Glyphs() { return _glyphs; }

private:
    struct Seen {
        std::tuple<int, int, float, std::uint64_t> rank;
        const Drawable* drawable;
        const Mat4* toWorld; // Its object's, which painting it reads.
        std::uint32_t found; // Its place among those found, before they were sorted.
    };

    void Paint();
    void PaintView(const Camera& camera, std::vector<std::uint32_t>& order);
    void SortSeen(std::vector<std::uint32_t>& order);
    void PaintOverlay();

    template <class Action>
    void PaintGuarded(const Action& paint);

    DrawList _list;
    GlyphCache _glyphs;
    Painter _painter{_list, _glyphs};
    std::vector<const Camera*> _cameras;
    std::vector<Seen> _found;
    std::vector<Seen> _seen;
    // For each camera by its place in the last frame, where that one's drawables went in its sorted order.
    std::vector<std::vector<std::uint32_t>> _orders;
};

} // namespace pindra::engine
