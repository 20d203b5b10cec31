/*
 * Passes one mesh through an object's effects, so that each works on what the one before it left;
 * without effects the mesh stays as it was.
 */
#include "engine/ui/MeshEffects.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace pindra::engine {

void ApplyMeshEffects(const SceneObject& object, Mesh& mesh) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& sibling = object.ComponentAt(i);
        if (const auto* const effect = dynamic_cast<const IMeshEffect*>(&sibling); effect && sibling.IsEnabled())
            effect->ModifyMesh(mesh);
    }
}

} // namespace pindra::engine
