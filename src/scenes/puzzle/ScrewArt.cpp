/*
 * Makes a screw out of layered sprites: shadow, thread, head and the shape in the head. The
 * renderers share a tint material kept per render queue, and go back to the caller in a
 * ScrewPicture, through which the look can be changed later.
 */
#include "scenes/puzzle/ScrewArt.h"

#include "engine/core/RunLocal.h"

#include <map>

namespace pindra::scenes {

MaterialPtr TintMaterial(int renderQueue) {
    static RunLocal<std::map<int, MaterialPtr>> materials;
    // For a new queue the lookup inserts an empty pointer, which the test below then fills. Later
    // calls with that queue get the same material.
    MaterialPtr& material = (*materials)[renderQueue];
    if (!material)
        material = Share(Material("tint", renderQueue));
    return material;
}

gameplay::HeadSprites SpritesByHead(std::string_view prefix) {
    const std::string start(prefix);
    // The order counts: BuildScrewPicture takes the first entry as the cross it starts with.
    return {Sprite(start + "cross"), Sprite(start + "star"), Sprite(start + "square")};
}

gameplay::ScrewPicture BuildScrewPicture(SceneObject& parent, float diameter, int renderQueue, int firstOrder) {
    const MaterialPtr material = TintMaterial(renderQueue);
    const auto addSprite = [&](SceneObject& object, Sprite sprite, int order) -> SpriteRenderer& {
        auto& renderer = object.AddComponent<SpriteRenderer>(sprite, material);
        // With the default `firstOrder` of 1 the shadow gets 1, the thread 2, the head 3 and the
        // cross 4.
        renderer.SetSortingOrder(firstOrder + order);
        return renderer;
    };

    // The head's picture is one unit across.
    SceneObject& root = parent.CreateChild("ScrewPicture");
    SceneObject& shadow = root.CreateChild("Shadow");
    SceneObject& head = root.CreateChild("Head");
    SceneObject& thread = head.CreateChild("Thread");
    shadow.SetLocalScale(diameter);
    // The diameter goes on the shadow and the head, not on the root, whose own scale stays free.
    // Thread and cross are children of the head and grow with it.
    head.SetLocalScale(diameter);
    thread.SetActive(false);

    const gameplay::HeadSprites headTypes = SpritesByHead("puzzle/screw/");
    return {
        .root = root,
        .shadow = addSprite(shadow, Sprite("puzzle/screw/shadow"), 0),
        .thread = addSprite(thread, Sprite("puzzle/screw/thread"), 1),
        .head = addSprite(head, Sprite("puzzle/screw/head"), 2),
        .cross = addSprite(head.CreateChild("Cross"), headTypes.front(), 3),
        .headTypes = headTypes,
    };
}

} // namespace pindra::scenes
