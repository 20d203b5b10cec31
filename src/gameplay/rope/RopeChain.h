#pragma once

#include "engine/physics/Joint.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <memory>
#include <vector>

namespace pindra::gameplay {

// A rope as the simulation and the renderer know it: beads on threads, drawn as one smooth strip. It collides with
// nothing. Lengths are in its object's units, and the object must not be scaled within its physics space.
class RopeChain final : public Component {
public:
    // `hiddenEnds` is the length that is not drawn at either end, where the rope lies under a screw's head.
    RopeChain(float width, float hiddenEnds) : _width(width), _hiddenEnds(hiddenEnds) {}

    // Hangs it anew from the two objects, which it then follows. It is never too short to reach both.
    void Hang(SceneObject& start, SceneObject& end, float length);
    float Length() const { return _length; }

    bool IsAttachedTo(const SceneObject& anchor) const;
    void Release(const SceneObject& anchor);

    // `uv.x` runs along the rope in widths, `uv.y` across it from -1 to 1.
    std::shared_ptr<const Mesh> GetMesh() const { return _mesh; }

private:
    void OnLateFrame() override;
    void RebuildMesh();
    Vec2 PointAt(float bead) const;

    float _width;
    float _hiddenEnds;
    float _length = 0;
    std::vector<Ref<RigidBody>> _beads;
    std::array<Ref<DistanceJoint>, 2> _attachments; // Each on a child of its anchor.
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
};

} // namespace pindra::gameplay
