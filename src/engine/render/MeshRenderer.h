#pragma once

#include "engine/render/Drawable.h"

namespace pindra::engine {

// Draws a mesh, flat or 3D as its material has it. Whoever keeps the mesh may go on changing it.
class MeshRenderer final : public Drawable {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr, MaterialPtr material = nullptr)
        : Drawable(std::move(material)), _mesh(std::move(mesh)) {}

    explicit MeshRenderer(Mesh mesh, MaterialPtr material = nullptr)
        : MeshRenderer(std::make_shared<const Mesh>(std::move(mesh)), std::move(material)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    // The picture that the vertices' `uv` point into. None at first, which is cheaper to draw.
    Sprite Texture() const { return _texture; }
    void SetTexture(Sprite texture) { _texture = texture; }

    Bounds LocalBounds() const override;

private:
    void Paint(Painter& painter, Color tint) const override;

    std::shared_ptr<const Mesh> _mesh;
    Sprite _texture;
};

} // namespace pindra::engine
