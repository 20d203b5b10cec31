#include "engine/render/shapes/EdgeFringe.h"

#include "engine/render/Painter.h"

namespace pindra::engine {
namespace {

// In pixels. A shorter edge has no steps to speak of.
constexpr float ShortestEdge = 11;

// In pixels, towards the eye, so that the strip is not sunk in the surface that the edge rests on.
constexpr float Lift = 1.4f;

Material FringeMaterial(Material material) {
    material.SetRenderQueue(RenderQueues::Transparent - 1);
    material.SetBlending(Blend::Alpha);
    material.SetDepth(DepthMode::Test);
    material.SetCullsBackFaces(false);
    return material;
}

// `inner` is where the edge starts on its way round a face that the eye sees.
void AddStrip(Mesh& strips, Vertex inner, Vec3 end, Vec3 eye, float pixel) {
    const Vec3 along = end - inner.position;
    const Vec3 toEye = glm::normalize(eye - inner.position);
    const Vec3 across = glm::cross(toEye, along);
    const float seenLength = glm::length(across);
    if (!(seenLength >= ShortestEdge * pixel))
        return;

    inner.position += toEye * (Lift * pixel);
    Vertex outer = inner;
    outer.position += across * (pixel / seenLength);
    outer.color.a = 0;

    const auto atEnd = [along](Vertex vertex) {
        vertex.position += along;
        return vertex;
    };
    strips.AddQuad(inner, outer, atEnd(outer), atEnd(inner));
}

} // namespace

EdgeFringe::EdgeFringe(std::shared_ptr<const FacetedMesh> mesh, const Material& surface)
    : Drawable(Share(FringeMaterial(surface))), _mesh(std::move(mesh)) {}

void EdgeFringe::Paint(Painter& painter, Color tint) const {
    const Vec3 eye = painter.Eye();
    const float pixel = 1 / painter.PixelsPerUnit({0, 0});
    const auto facing = [eye](const Vertex& vertex) { return glm::dot(vertex.normal, eye - vertex.position); };

    Mesh& strips = painter.ScratchMesh();
    for (const FacetedMesh::Edge& edge : _mesh->edges) {
        const Vertex* near = &_mesh->vertices[edge.start];
        const Vertex* far = &_mesh->vertices[edge.oppositeStart];
        if (facing(*near) < facing(*far))
            std::swap(near, far);

        // Two faces of one colour are shaded so alike that the steps between them hardly show.
        if (facing(*near) > 0 && (facing(*far) <= 0 || near->color != far->color))
            AddStrip(strips, *near, far->position, eye, pixel);
    }
    painter.DrawMesh(strips, {}, tint);
}

} // namespace pindra::engine
