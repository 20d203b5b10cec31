#include "scenes/puzzle/PuzzleBackdrop.h"

#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace pindra::scenes {

namespace {

// The colours are those of a coarse grid's corners, which costs no more to draw than one flat quad.
constexpr int Columns = 6;
constexpr int Rows = 10;

constexpr Color Top = Color::Hex(0x7fbdf7);
constexpr Color Bottom = Color::Hex(0x9c93ee);
constexpr Color Glow = Color::Hex(0xeaf3ff);

Vertex Corner(int column, int row) {
    const Vec2 at = Vec2(column, row) / Vec2(Columns, Rows);
    const Vec2 fromGlow = (at - Vec2(0.5f, 0.47f)) / Vec2(0.72f, 0.4f);
    const float glow = 0.9f * std::exp(-glm::dot(fromGlow, fromGlow));
    return {.position = {at - 0.5f, 0}, .color = Lerp(Lerp(Bottom, Top, at.y), Glow, glow)};
}

} // namespace

void BuildPuzzleBackdrop(SceneObject& backdrop) {
    Mesh mesh;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column)
            mesh.AddQuad(Corner(column, row), Corner(column + 1, row), Corner(column + 1, row + 1),
                         Corner(column, row + 1));
    }
    backdrop.AddComponent<MeshRenderer>(std::move(mesh), Share(Material::Background()));
}

} // namespace pindra::scenes
