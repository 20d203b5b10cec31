#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace pindra::engine {

// The areas of a column that a frame draws anew over a picture of its backdrop, made from the boxes of what changed:
// few, since each is cleared, begun in for each pass and cut to on its own; none overlapping, since what is drawn in
// two would blend twice; and covering little more than the boxes do, since all the layers there are drawn anew.
class ChangeAreas {
public:
    // In the column's pixels, at most a dozen. Those of the boxes added before the last `Make`.
    std::span<const Rect> Areas() const { return _changes; }

    // Adds the box, made whole pixels and a pixel larger for the edges that blend, to those that the areas must cover.
    void Add(const Rect& box, const Viewport& column);
    // Makes the areas of all the boxes added since the last call.
    void Make();
    // No areas, and no boxes.
    void Clear();

private:
    // Makes the areas of the boxes, from none, and gives the most pixels that one join of a box added.
    float MakeChanges(bool mayCut);
    // Adds the area to the changes, joining or cutting it and those it overlaps, or only joining them, and gives the
    // most pixels that one join added.
    float Place(Rect area, bool mayCut);
    static float Covered(std::span<const Rect> areas);
    // The parts of the box outside the hole, which overlaps it, none overlapping: up to four.
    static std::size_t PartsOutside(const Rect& box, const Rect& hole, std::span<Rect, 4> parts);
    // Joins the two areas whose box, with the others it then takes in, adds the least to what they cover.
    void JoinClosest();
    // The pixels that joining the areas into that box adds to what they cover.
    float AddedByJoining(Rect joined) const;

    std::vector<Rect> _changes;
    std::vector<Rect> _boxes;  // Added since the changes were last made.
    std::vector<Rect> _joined; // Room for areas made otherwise, kept for its memory.
};

} // namespace pindra::engine
