#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

#include <limits>
#include <vector>

namespace pindra::gameplay {

class Hinge;

// A piece of the board. It stands still until a screw leaves it, then swings on its last hinge and falls from none.
// Its object carries its rigid body and its polygon collider.
class Plate final : public Component {
public:
    struct Parts {
        Ref<Drawable> front;
        Ref<Drawable> back;
        int n = 0;
        Template hitFX;
        Template breakFX;

        // What the pictures are drawn with while they break. Its shader would be too slow for every plate.
        Material fractureMaterial;
    };

    explicit Plate(Parts parts) : _parts(std::move(parts)) {}

    // A plate of a higher number lies above one of a lower.
    int LayerNumber() const { return _parts.n; }

    // The plates that are drawn over the circle: their faces, or their sides where those show below the faces. Only
    // those whose depth in the world is at most `maxDepth`.
    static std::vector<Plate*> DrawnOver(Vec2 centre, float radius,
                                         float maxDepth = std::numeric_limits<float>::infinity());

    // Of those, the one on top, of a layer above 0; null when there is none.
    static Plate* HighestAt(Vec2 centre, float radius);

    // Where the two overlap: a plate of a higher layer, and of plates on one layer the one that is drawn last.
    bool LiesOver(const Plate& other) const;

    // Null when the plate belongs to no level.
    SceneObject* GetLevelRootTransform() const;

    // A plate keeps the depth that it was built with.
    void ChangeDepth() {}

    // A mark for authoring tools.
    bool IsExecute() const { return _isExecute; }
    void SetExecute(bool isExecute) { _isExecute = isExecute; }

    RigidBody& Body() const { return Object().RequireComponent<RigidBody>(); }

    // Hands the plate to the simulation, after one of its hinges has let go. Once none holds it, it falls through
    // everything until the destroyer below the board takes it.
    void Loosen();

    // No screw holds it any more, and it is still on the board: it falls.
    bool IsLoose() const;

    // Whether it swings, falls or breaks.
    bool IsMoving() const;

    // Shatters the plate from a point in the world and reports the hammer as used. Its screws stay where they are.
    void Fracture(Vec3 position);

private:
    void OnStart() override;

    void ShowFracture(float progress, SceneObject& pivot);
    void FractureComplete(SceneObject& pivot);
    float EffectScale() const;
    bool IsHeld() const;
    bool IsDrawnOver(const Collider& face, Vec2 centre, float radius) const;

    Parts _parts;
    std::vector<Ref<Hinge>> _hinges;
    bool _isExecute = false;
    bool _isBreaking = false;
};

// Removes whatever falls into the trigger on its object.
class FallingPlateDestroyer final : public Component {
    void OnCreate() override;
};

} // namespace pindra::gameplay
