#include "engine/render/DrawList.h"

#include "engine/core/Screen.h"

#include <glm/gtc/matrix_access.hpp>

#include <array>
#include <atomic>
#include <cstring>
#include <limits>
#include <utility>

namespace pindra::engine {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

bool IsSame(const DrawState& a, const DrawState& b) {
    return a.texture == b.texture && a.clip == b.clip && a.material->HasSameEffect(*b.material);
}

// In pixels. In perspective, the box around the corners of the mesh's bounds as they are seen, or all of the screen
// when one of them lies behind the eye.
Rect ScreenBox(const Bounds& local, const Mat4& localToClip) {
    const Rect screen{{0, 0}, Screen::Size()};
    const Vec2 half = screen.Centre();
    if (glm::row(localToClip, 3) == Vec4(0, 0, 0, 1)) {
        const Bounds clip = local.Transformed(localToClip);
        return screen.Intersection({(Vec2(clip.min) + 1.0f) * half, (Vec2(clip.max) + 1.0f) * half});
    }
    Rect box{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                         corner & 4 ? local.max.z : local.min.z);
        const Vec4 clip = localToClip * Vec4(point, 1);
        if (!(clip.w > 1e-6f))
            return screen;
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * half;
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return screen.Intersection(box);
}

// The inverse transpose but for its scale, which unlike it exists for a flattened object too.
glm::mat3 NormalTransform(const Mat4& transform) {
    const Vec3 x = transform[0], y = transform[1], z = transform[2];
    const float mirror = glm::dot(glm::cross(x, y), z) < 0 ? -1 : 1;
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * mirror;
}

} // namespace

std::uint64_t DrawList::NewComposition() {
    static std::atomic<std::uint64_t> compositions = 0;
    return ++compositions;
}

void DrawList::Clear() {
    _compositionBefore = std::exchange(_composition, NewComposition());
    std::swap(_shapes, _shapesBefore);
    _verticesBefore = _vertices.data();
    _sameHead = 0;
    _isHeadSame = true;

    _vertices.clear();
    _passes.clear();
    _batchCount = 0;
    _shapes.clear();
    _backdrop.reset();
}

void DrawList::EndBackdrop() {
    _backdrop = {_passes.size() - 1, _batchCount, _vertices.size(), _shapes.size()};
}

void DrawList::BeginPass(const Mat4& worldToClip, Quat facing, std::optional<Color> clearColor) {
    _passes.push_back({worldToClip, facing, clearColor, _batchCount});
}

void DrawList::Add(const Mesh& mesh, const Mat4& transform, const Rect& uvRect, Color tint, DrawState state) {
    if (mesh.indices.empty() || (tint.a <= 0 && state.material->Blending() != Blend::Opaque))
        return;

    // The vertices go in first, in the same pass that finds the mesh's bounds, since reading each mesh twice was a
    // good part of composing a busy board; they are taken back when the shape cannot show.
    const std::size_t firstVertex = _vertices.size();
    _vertices.resize(firstVertex + mesh.vertices.size());
    DrawVertex* written = _vertices.data() + firstVertex;
    // Only while all before were the same, and where the shape before lay in the same place, is what its vertices
    // leave compared with what they write.
    const std::size_t shapeIndex = _shapes.size();
    _isHeadSame = _isHeadSame && _vertices.data() == _verticesBefore && shapeIndex < _shapesBefore.size() &&
                  _shapesBefore[shapeIndex].firstVertex == firstVertex &&
                  _shapesBefore[shapeIndex].vertexCount == mesh.vertices.size();
    bool isSameVertices = _isHeadSame;
    // Copies, which the compiler then need not read again after each vertex is written, and the bounds in variables
    // of their own, which it keeps in registers.
    Vec3 low = mesh.vertices.empty() ? Vec3() : mesh.vertices[0].position, high = low;
    const Mat4 toWorld = transform; // NOLINT(performance-unnecessary-copy-initialization): the copy is the point.
    const glm::mat3 normalTransform = NormalTransform(transform);
    const Vec2 uvMin = uvRect.min, uvSize = uvRect.Size();
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        const DrawVertex drawn{.position = toWorld * Vec4(vertex.position, 1),
                               .normal = normalTransform * vertex.normal,
                               .local = vertex.position,
                               .uv = uvMin + vertex.uv * uvSize,
                               .color = vertex.color * tint};
        // Byte for byte, since a vertex that is not bit for bit the same may give other pixels.
        if (isSameVertices) {
            std::array<std::uint64_t, sizeof(DrawVertex) / 8> before, now;
            std::memcpy(before.data(), written, sizeof before);
            std::memcpy(now.data(), &drawn, sizeof now);
            std::uint64_t differ = 0;
            for (std::size_t word = 0; word < before.size(); ++word)
                differ |= before[word] ^ now[word];
            isSameVertices = differ == 0;
        }
        *written++ = drawn;
    }
    const Bounds local{low, high};

    Rect covered = ScreenBox(local, _passes.back().worldToClip * transform);
    if (state.clip) {
        const Rect inside = covered.Intersection(*state.clip);
        if (inside == covered)
            state.clip.reset();
        covered = inside;
    }
    if (covered.IsEmpty()) {
        // What it wrote is not what lay there before.
        _isHeadSame = false;
        _vertices.resize(firstVertex);
        return;
    }

    DrawBatch& batch = BatchFor(state, covered);
    batch.shapes.push_back(static_cast<std::uint32_t>(_shapes.size()));
    const auto first = static_cast<std::uint32_t>(firstVertex);
    const std::size_t firstIndex = batch.indices.size();
    const DrawShape shape{.batch = static_cast<std::size_t>(&batch - _batches.data()),
                          .firstVertex = first,
                          .vertexCount = static_cast<std::uint32_t>(mesh.vertices.size()),
                          .firstIndex = static_cast<std::uint32_t>(firstIndex),
                          .indexCount = static_cast<std::uint32_t>(mesh.indices.size()),
                          .covered = covered};
    _shapes.push_back(shape);
    _isHeadSame = IsSameAsBefore(shape, isSameVertices);

    const std::uint32_t* indicesBefore = batch.indices.data();
    batch.indices.resize(firstIndex + mesh.indices.size());
    std::uint32_t* writtenIndex = batch.indices.data() + firstIndex;
    std::uint32_t differ = _isHeadSame && batch.indices.data() == indicesBefore ? 0 : 1;
    for (const std::uint32_t index : mesh.indices) {
        differ |= *writtenIndex ^ (first + index);
        *writtenIndex++ = first + index;
    }
    _isHeadSame = differ == 0;
    if (_isHeadSame)
        _sameHead = _shapes.size();
}

bool DrawList::IsSameAsBefore(const DrawShape& shape, bool isSameVertices) const {
    if (!isSameVertices)
        return false;
    const DrawShape& before = _shapesBefore[_shapes.size() - 1];
    return shape.batch == before.batch && shape.firstIndex == before.firstIndex &&
           shape.indexCount == before.indexCount && shape.covered == before.covered;
}

std::size_t DrawList::IndicesBefore(const DrawBatch& batch, std::size_t shape) const {
    const auto after = std::ranges::lower_bound(batch.shapes, shape);
    return after == batch.shapes.end() ? batch.indices.size() : _shapes[*after].firstIndex;
}

DrawBatch& DrawList::BatchFor(const DrawState& state, const Rect& covered) {
    DrawPass& pass = _passes.back();
    const std::size_t first = std::max(pass.firstBatch, _backdrop ? _backdrop->batchCount : 0);
    for (std::size_t index = _batchCount; index-- > first;) {
        DrawBatch& earlier = _batches[index];
        if (IsSame(earlier.state, state))
            return earlier;
        if (std::ranges::any_of(earlier.shapes,
                                [&](std::uint32_t shape) { return Overlap(_shapes[shape].covered, covered); }))
            break;
    }

    if (_batchCount == _batches.size())
        _batches.emplace_back();
    DrawBatch& batch = _batches[_batchCount++];
    ++pass.batchCount;
    batch.state = state;
    batch.indices.clear();
    batch.shapes.clear();
    return batch;
}

} // namespace pindra::engine
