#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <string>

// Quick objects for prototypes and debugging. Those without a parent go to the top of the active scene.
namespace pindra::utilities::Utils::CreationUtils {

// The rotation is that in the world, whatever the parent's.
SceneObject& CreateSprite(SceneObject* parent, std::string name, Sprite sprite, Vec3 localPosition, Vec3 localScale,
                          Vec3 eulerAngle, int sortingOrder, Color color);
SceneObject& CreateWorldSprite(std::string name, Sprite sprite, Vec3 position, Vec3 localScale, Vec3 eulerAngle,
                               int sortingOrder, Color color);

// An `Image`, named "Sprite" unless a name is given.
RectTransform& DrawSprite(Sprite sprite, Color color, SceneObject& parent, Vec2 position, Vec2 size,
                          std::string name = {});
RectTransform& DrawSprite(Color color, SceneObject& parent, Vec2 position, Vec2 size, std::string name = {});
RectTransform& DrawSprite(Sprite sprite, SceneObject& parent, Vec2 position, Vec2 size, std::string name = {});

// It runs right from its position and never wraps. There is one typeface, so a font is a style.
Label& DrawTextUI(std::string_view text, SceneObject& parent, Vec2 anchoredPosition, int fontSize, TextStyle font = {});

// At a size of 1 all are 1 across, but a capsule or cylinder is 2 high and a plane, which lies level, 10 wide.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Named after its type, with a material of its own and a collider that is switched off.
void CreatePrimitive(Vec3 position, Color color, PrimitiveType type = PrimitiveType::Sphere, float size = 1);

} // namespace pindra::utilities::Utils::CreationUtils
