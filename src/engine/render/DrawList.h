#pragma once

// One frame as plain data: passes of batches, each of which becomes a draw call. Vertices are already in world
// coordinates, so that shapes of different objects can share a batch. A shape joins an earlier batch of the same state
// if it overlaps nothing that was drawn since, which looks the same as drawing it in its turn.
//
// A frame may end its backdrop at some point: what comes later joins none of the backdrop's batches, so that the device
// can show the backdrop from a picture while it stays the same, as it does behind a popup over a paused game, or the
// part of it before what moves, as it does under the plates that fall on a board.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <optional>
#include <span>
#include <type_traits>

namespace pindra::engine {

// A texture is the number of an atlas page, or one of these.
inline constexpr int NoTexture = -1;
inline constexpr int GlyphTexture = -2;
inline constexpr int PictureTexture = -3; // A backdrop's picture, which only the device draws with.

struct DrawVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 local;
    Vec2 uv;
    Color color;
};

// Makes room for vertices without setting them first, which took a tenth of composing a big board: `DrawList::Add`
// writes all of each one at once.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

    template <class U>
    void construct(U*) noexcept {
        static_assert(std::is_trivially_destructible_v<U>);
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        std::construct_at(at, std::forward<Arguments>(arguments)...);
    }
};

using DrawVertices = std::vector<DrawVertex, UnsetAllocator<DrawVertex>>;
// Those the last frame left in their room stay there until written again, so that the next frame can see whether it
// writes the same.
using DrawIndices = std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>>;

struct DrawState {
    const Material* material = nullptr;
    int texture = NoTexture;
    std::optional<Rect> clip; // In screen pixels.
};

// What one `DrawList::Add` put into a batch.
struct DrawShape {
    std::size_t batch = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0; // Into its batch's indices.
    std::uint32_t indexCount = 0;
    Rect covered; // On the screen.
};

struct DrawBatch {
    DrawState state;
    DrawIndices indices;
    std::vector<std::uint32_t> shapes; // The numbers of its shapes in the list's, in order.
};

// A copy of a batch as it was drawn, so that a later frame's can be compared with it: the material is copied, since
// the one the batch points at may change meanwhile. Its memory serves again.
struct KeptBatch {
    Material material;
    int texture = NoTexture;
    std::optional<Rect> clip;
    std::vector<std::uint32_t> indices;

    // Its indices from that one on, where those before are kept already.
    void Keep(const DrawBatch& batch, std::size_t from = 0) {
        material = *batch.state.material;
        texture = batch.state.texture;
        clip = batch.state.clip;
        indices.resize(from);
        indices.insert(indices.end(), batch.indices.begin() + static_cast<std::ptrdiff_t>(from), batch.indices.end());
    }

    // Drawn with the same effect, whatever its indices.
    bool HasSameState(const DrawBatch& batch) const {
        return batch.state.texture == texture && batch.state.clip == clip &&
               material.HasSameEffect(*batch.state.material);
    }
};

struct DrawPass {
    Mat4 worldToClip{1};
    Quat facing{1, 0, 0, 0};
    std::optional<Color> clearColor;
    std::size_t firstBatch = 0;
    std::size_t batchCount = 0;
};

// Where the backdrop ends: the numbers of the pass it ends in, and of the batches, vertices and shapes that lie in it.
struct BackdropEnd {
    std::size_t pass = 0;
    std::size_t batchCount = 0;
    std::size_t vertexCount = 0;
    std::size_t shapeCount = 0;
};

class DrawList {
public:
    // Keeps the memory.
    void Clear();

    void BeginPass(const Mat4& worldToClip, Quat facing, std::optional<Color> clearColor);

    // Into the last pass. `uvRect` is where the mesh's texture coordinates lie in the texture. What cannot show is
    // left out.
    void Add(const Mesh& mesh, const Mat4& transform, const Rect& uvRect, Color tint, DrawState state);

    // All that was added so far is the backdrop, which later additions cover.
    void EndBackdrop();
    const std::optional<BackdropEnd>& Backdrop() const { return _backdrop; }

    const DrawVertices& Vertices() const { return _vertices; }
    const std::vector<DrawPass>& Passes() const { return _passes; }
    std::span<const DrawBatch> Batches() const { return {_batches.data(), _batchCount}; }
    std::span<const DrawBatch> Batches(const DrawPass& pass) const {
        return Batches().subspan(pass.firstBatch, pass.batchCount);
    }
    // In the order they were added.
    const std::vector<DrawShape>& Shapes() const { return _shapes; }
    // How many of the batch's indices are those of shapes before that one: the first, as it has them in this order.
    std::size_t IndicesBefore(const DrawBatch& batch, std::size_t shape) const;

    // Each composition, begun by `Clear`, has a number that no other of any list has.
    std::uint64_t Composition() const { return _composition; }
    // The composition before this one, and how many of this one's first shapes are the same as its: in the same
    // batches, laid out alike, vertex for vertex and index for index, though the batches' states may differ. What was
    // found the same as a picture in the last frame need not be compared again.
    std::uint64_t CompositionBefore() const { return _compositionBefore; }
    std::size_t SameHead() const { return _sameHead; }

private:
    DrawBatch& BatchFor(const DrawState& state, const Rect& covered);
    // Whether the shape about to be added is the one in its place before, of which its vertices were found the same.
    bool IsSameAsBefore(const DrawShape& shape, bool isSameVertices) const;

    DrawVertices _vertices;
    std::vector<DrawPass> _passes;
    std::vector<DrawBatch> _batches; // Those beyond `_batchCount` are kept for their memory.
    std::vector<DrawShape> _shapes;
    std::size_t _batchCount = 0;
    std::optional<BackdropEnd> _backdrop;

    static std::uint64_t NewComposition();

    std::uint64_t _composition = NewComposition();
    std::uint64_t _compositionBefore = 0; // None.
    std::vector<DrawShape> _shapesBefore;
    const DrawVertex* _verticesBefore = nullptr; // Where they lay: once they move, they are gone.
    std::size_t _sameHead = 0;
    bool _isHeadSame = false; // While every shape so far has been.
};

} // namespace pindra::engine
