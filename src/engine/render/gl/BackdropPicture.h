#pragma once

#include "engine/render/ChangeAreas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlObject.h"

namespace pindra::engine {

// The backdrop of a frame (see `DrawList`) as a picture, which later frames show and then draw over. Where their
// backdrop differs from the picture's, shape for shape, they draw it anew over the picture, but only within the boxes
// that the differing shapes covered and cover: while a plate falls on a board or a bomb beats, the rest of the board
// comes from the picture. Once too much differs, the picture is made again from a frame that differs little from the
// one before it, as the next is then likely to; a frame that differs much from that too is drawn whole, in place. A
// frame that is the same as the one before, but not as the picture, has the picture made again too.
//
// Making the picture costs the driver a pass of its own, which it must finish before the picture can show: so it is
// made as seldom as that allows, and what changed is drawn straight onto the screen.
class BackdropPicture {
public:
    enum class Way {
        Whole,       // Draw the frame whole, in place.
        NewPicture,  // Draw the backdrop into the picture, whole; then as `OverPicture`, with nothing changed.
        OverPicture, // Show the picture, draw the backdrop anew within each of `Changes()`, then what lies over it.
        NewPart,     // Draw the backdrop's shapes before `PartEnd()` into the picture; then as `OverPart`.
        OverPart,    // Show the picture, draw the backdrop's shapes from `PartEnd()` on, whole, then what lies over it.
        GrowPart, // Draw the backdrop's shapes from `GrownFrom()` to `PartEnd()` into the picture, over what it holds;
                  // then as `OverPart`.
        NewFull,  // Draw the picture, then the backdrop's shapes from `PartEnd()` on, into the full picture; then as
                  // `OverFull`, with nothing changed.
        OverFull, // Show the full picture; within each of `Changes()` show the picture, and draw the backdrop's shapes
                  // from `PartEnd()` on; then what lies over it.
    };
    // Where the picture holds only a part of the backdrop, a full picture may hold the rest over it.
    enum class Picture { Part, Full };

    // How to draw the frame of the list, which has a backdrop. Remembers its backdrop for the next frame.
    Way Plan(const DrawList& list, const Viewport& column, std::uint64_t textureChanges);
    // Areas of the column, in its pixels, at most a dozen and none overlapping.
    std::span<const Rect> Changes() const { return _changes.Areas(); }
    // The number of the backdrop's shapes, in the list's order, that the picture holds.
    std::size_t PartEnd() const { return _partEnd; }
    // Where the part ended before it grew.
    std::size_t GrownFrom() const { return _grownFrom; }

    // Until `EndDrawing`, what is drawn goes into the picture, whose corner is that of the column.
    void BeginDrawing(const Viewport& column, Picture picture = Picture::Part);
    void EndDrawing();

    // Which `BindPicture` binds.
    void Show(Picture picture) { _shown = picture; }
    // For a draw that shows it: pixel for pixel, as long as texels and pixels are matched.
    void BindPicture() const;

private:
    // Room to match the shapes of two frames in, kept for its memory.
    struct Matching {
        struct Digested {
            std::uint64_t digest;
            std::size_t index;
            auto operator<=>(const Digested&) const = default;
        };
        std::vector<Digested> kept;
        std::vector<std::pair<std::size_t, std::size_t>> pairs; // Of a shape, and of a kept one the same.
        std::vector<std::size_t> runEnds;                       // Pairs.
        std::vector<std::size_t> before;                        // The pair before each in its run.
        std::vector<bool> isMatched;
        std::vector<bool> isKeptMatched;
    };
    static constexpr std::size_t NoPair = -1;

    // What of a backdrop decides its pixels.
    class Kept {
    public:
        // Adds to the areas the boxes of what differs in the list's backdrop, and gives false where all of it may.
        bool AddChanges(const DrawList& list, const Viewport& column, std::uint64_t textureChanges,
                        BackdropPicture& picture) const;
        bool IsSame(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) const;
        // Whether the list's first shapes are the same as those kept.
        bool IsSamePart(const DrawList& list, const Viewport& column, std::uint64_t textureChanges,
                        std::size_t partEnd) const;
        // How many of the list's first shapes are the same as those kept; none where the two cannot be compared. Those
        // before `from` are known to be.
        std::size_t SameHead(const DrawList& list, const Viewport& column, std::uint64_t textureChanges,
                             std::size_t from = 0) const;
        std::size_t ShapeCount() const { return _shapes.size(); }
        // From that shape on, where the kept ones before it are the same as the list's, laid out alike; else all.
        void Keep(const DrawList& list, const Viewport& column, std::uint64_t textureChanges, std::size_t from = 0);
        void Forget() { _isKept = false; }

    private:
        struct Batch : KeptBatch {
            std::size_t pass = 0;
        };

        struct Pass {
            Mat4 worldToClip;
            std::optional<Color> clearColor;
        };

        // What was found when a list was last compared with these or kept: its composition, and how many of its first
        // shapes are the same as those kept.
        struct Known {
            std::uint64_t composition = 0;
            std::size_t sameCount = 0;
        };

        bool IsComparable(const DrawList& list, const Viewport& column, std::uint64_t textureChanges) const;
        // How many of the list's first shapes are known to be the same as those kept, without comparing their vertices:
        // those that were so in the list's composition before, and stayed the same since, in batches drawn alike.
        std::size_t KnownSame(const DrawList& list) const;
        bool IsSameShape(const DrawList& list, const DrawShape& shape, const DrawShape& kept) const;
        // How many of the list's shapes from that one on, up to `end`, are the same as the kept ones in the same
        // places.
        std::size_t SameFrom(const DrawList& list, std::size_t from, std::size_t end) const;
        // With the same batch, the same numbers of vertices and indices where the other's lie, and the same box.
        static bool IsLaidOutAlike(const DrawShape& shape, const DrawShape& kept);
        // Whether those shapes, laid out alike, are the same.
        bool IsSameRun(const DrawList& list, std::size_t begin, std::size_t end) const;
        // Pairs each of the list's shapes with the first kept one that is the same and not yet taken, then keeps the
        // longest run of those pairs whose kept shapes come in order. Greedy: where the same shape is drawn several
        // times, another pairing might keep more in order, and those left out are only drawn anew.
        void Match(const DrawList& list, std::span<const DrawShape> shapes, std::span<const DrawShape> kept,
                   Matching& matching) const;
        // The same for shapes that are the same, and mostly not for others.
        static std::uint64_t Digest(const DrawShape& shape, std::span<const DrawVertex> vertices, int texture);

        bool _isKept = false;
        glm::ivec2 _size{0};
        std::uint64_t _textureChanges = 0;
        std::vector<DrawVertex> _vertices;
        std::vector<Batch> _batches;
        std::vector<Pass> _passes;
        std::vector<DrawShape> _shapes;
        mutable std::vector<bool> _checkedBatches; // Room for `IsSameRun` and `KnownSame`, kept for its memory.
        mutable Known _known;
    };

    // Of a frame that shows the same part as the last: whether to draw what lies over it whole, or over a full picture.
    Way OverPartWay(const DrawList& list, const Viewport& column, std::uint64_t textureChanges, const Kept& last);
    // In pixels drawn, of drawing over the full picture within the changes.
    float OverFullCost(const DrawList& list, const Viewport& column) const;
    // Whether the changes are few enough to draw over a picture.
    bool AreChangesFew(const DrawList& list, const Viewport& column) const;
    // Whether the backdrop's shapes from this one on can be drawn over a picture of those before.
    static bool CanDrawPart(const DrawList& list, std::size_t partEnd);
    // Estimates, in pixels drawn, of drawing so.
    static float PartCost(const DrawList& list, const Viewport& column, std::size_t partEnd);
    float Cost(const DrawList& list, const Viewport& column, Way way) const;

    // A picture's memory in the driver.
    struct Target {
        glm::ivec2 size{0};
        GlTexture colors;
        GlRenderbuffer depth;
        GlFramebuffer framebuffer;

        void BeginDrawing(const Viewport& column);
    };

    Kept _pictured; // The backdrop that the picture shows.
    Kept _full;     // The backdrop that the full picture shows; kept only while it serves.
    Kept _last; // The last frame's: a frame that changed little since it will likely stay so, and is worth a picture.
    bool _isLastPictured = false; // Then the last frame's is `_pictured`, and `_last` is out of date.
    bool _isLastOverPart = false; // Then `_last` holds the picture's part as it is.
    bool _isDrawn = false;
    std::size_t _partEnd = 0;
    std::size_t _grownFrom = 0;
    ChangeAreas _changes;
    Matching _matching;

    Target _target;
    Target _fullTarget;
    Picture _shown = Picture::Part;
};

} // namespace pindra::engine
