#pragma once

namespace pindra::engine {

class SceneObject;
struct Mesh;

// Hands the mesh to each enabled `IMeshEffect` on the object, in the order in which they were added. Images and labels
// call it.
void ApplyMeshEffects(const SceneObject& object, Mesh& mesh);

} // namespace pindra::engine
