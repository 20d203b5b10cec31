/*
 * Builds ready-made objects in a few steps: create the object under its parent or the active
 * scene, place it, then add the component that shows it. The shorter overloads fill in a missing
 * parent, sprite or colour and pass on to the full one. Primitives take a solid and its stretch
 * from `ShapeOf` and bake both into a new mesh.
 */
#include "utilities/scene/CreationUtils.h"

#include "engine/physics3d/Collider3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/shapes/FacetedMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

#include <glm/gtc/matrix_transform.hpp>

namespace pindra::utilities::Utils::CreationUtils {
namespace {

// `stretch` scales the solid within the mesh, before the object's own scale applies. It stays at 1
// for solids that already have the right proportions.
struct PrimitiveShape {
    const char* name;
    Polyhedron solid;
    Vec3 stretch{1};
};

PrimitiveShape ShapeOf(PrimitiveType type) {
    constexpr int Sides = 24;
    // Not 0, which would lay opposite faces on top of each other and leave a scale that cannot be
    // inverted.
    constexpr float Thin = 0.001f;
    switch (type) {
    case PrimitiveType::Capsule:
        return {"Capsule", Primitives::Capsule(Sides), Vec3(2)};
    case PrimitiveType::Cylinder:
        return {"Cylinder", Primitives::Cylinder(Sides), {1, 2, 1}};
    case PrimitiveType::Cube:
        return {"Cube", Primitives::Box()};
    case PrimitiveType::Plane:
        return {"Plane", Primitives::Box(), {10, Thin, 10}};
    case PrimitiveType::Quad:
        // Thin in z, so it stands upright, where the plane above is thin in y and lies level.
        return {"Quad", Primitives::Box(), {1, 1, Thin}};
    // Takes in `Sphere` as well as values outside the enumeration.
    default:
        return {"Sphere", Primitives::Sphere(Sides)};
    }
}

} // namespace

SceneObject& CreateSprite(SceneObject* parent, std::string name, Sprite sprite, Vec3 localPosition, Vec3 localScale,
                          Vec3 eulerAngle, int sortingOrder, Color color) {
    SceneObject& object = (parent ? *parent : Scenes::Active()).CreateChild(std::move(name));
    object.SetLocalPosition(localPosition);
    object.SetLocalScale(localScale);
    // Unlike the position and scale, this is not relative to the parent: under one turned by 90
    // degrees, an angle of 0 still gives a sprite that is not turned in the world.
    object.SetRotation(EulerRotation(eulerAngle));
    auto& renderer = object.AddComponent<SpriteRenderer>(sprite);
    renderer.SetSortingOrder(sortingOrder);
    renderer.SetTint(color);
    return object;
}

SceneObject& CreateWorldSprite(std::string name, Sprite sprite, Vec3 position, Vec3 localScale, Vec3 eulerAngle,
                               int sortingOrder, Color color) {
    // Without a parent, the local position is the one in the world.
    return CreateSprite(nullptr, std::move(name), sprite, position, localScale, eulerAngle, sortingOrder, color);
}

RectTransform& DrawSprite(Sprite sprite, Color color, SceneObject& parent, Vec2 position, Vec2 size, std::string name) {
    RectTransform& rectangle = RectTransform::CreateChild(parent, name.empty() ? "Sprite" : std::move(name),
                                                          Placement::Centred(size, position));
    rectangle.Object().AddComponent<Image>(sprite, color);
    return rectangle;
}

RectTransform& DrawSprite(Color color, SceneObject& parent, Vec2 position, Vec2 size, std::string name) {
    return DrawSprite(Sprite(), color, parent, position, size, std::move(name));
}

RectTransform& DrawSprite(Sprite sprite, SceneObject& parent, Vec2 position, Vec2 size, std::string name) {
    return DrawSprite(sprite, Color::White(), parent, position, size, std::move(name));
}

Label& DrawTextUI(std::string_view text, SceneObject& parent, Vec2 anchoredPosition, int fontSize, TextStyle font) {
    // `font` is a copy, so the caller's style does not change. Whatever it says about these four
    // fields is overwritten; the rest goes through to the label.
    font.size = static_cast<float>(fontSize);
    font.align = TextAlign::Left;
    font.anchor = TextAnchor::Middle;
    font.wraps = false;
    // The rectangle has no size and serves as a point to hang the text on. As the text does not
    // wrap, it needs no width.
    return RectTransform::CreateChild(parent, "Text", Placement::Centred(Vec2(0), anchoredPosition))
        .Object()
        .AddComponent<Label>(text, font);
}

void CreatePrimitive(Vec3 position, Color color, PrimitiveType type, float size) {
    const PrimitiveShape shape = ShapeOf(type);
    const auto mesh = std::make_shared<FacetedMesh>();
    // With the stretch in the mesh, the object's scale can stay the same on all axes, and the
    // bounds used for the collider below include the stretch.
    mesh->Add(shape.solid, glm::scale(Mat4(1), shape.stretch));

    SceneObject& object = Scenes::Active().CreateChild(shape.name);
    object.SetPosition(position);
    object.SetLocalScale(size);
    // The colour goes to the renderer's own material, as setting it on the shared one would tint
    // whatever else uses that.
    object.AddComponent<MeshRenderer>(mesh, Share(Material::Solid())).OwnMaterial().SetColor(color);
    // Capsules and cylinders get a box too. Its size leaves out `size`, which the object's scale
    // already brings in: a plane has 10 by 0.001 by 10.
    if (type == PrimitiveType::Sphere)
        object.AddComponent<SphereCollider>().SetEnabled(false);
    else
        object.AddComponent<BoxCollider>(mesh->LocalBounds().Size()).SetEnabled(false);
}

} // namespace pindra::utilities::Utils::CreationUtils
