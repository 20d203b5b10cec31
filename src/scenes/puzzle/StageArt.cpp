/*
 * Creates named children at a flat position, and sprites on such children, for the templates
 * around the board.
 */
#include "scenes/puzzle/StageArt.h"

namespace pindra::scenes {

SceneObject& AddChildAt(SceneObject& parent, std::string name, Vec2 position) {
    SceneObject& child = parent.CreateChild(std::move(name));
    child.SetLocalPosition({position, 0});
    return child;
}

SpriteRenderer& AddPicture(SceneObject& parent, std::string_view sprite, MaterialPtr material, int sortingOrder,
                           Vec2 position) {
    SceneObject& object = AddChildAt(parent, "Picture", position);
    // This scale turns the renderer's world units into canvas units. A size set on the returned
    // picture is therefore still in world units.
    object.SetLocalScale(SpriteRenderer::CanvasUnitsPerWorldUnit);
    auto& picture = object.AddComponent<SpriteRenderer>(Sprite(sprite), std::move(material));
    picture.SetSortingOrder(sortingOrder);
    return picture;
}

} // namespace pindra::scenes
