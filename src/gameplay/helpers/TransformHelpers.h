#pragma once

// Components that keep a pose up to date, every frame. None of them holds game state.

#include "engine/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace pindra::gameplay {

// The x of one of `count` things that stand `distance` apart in a row centred on 0.
constexpr float CentredRowX(int index, int count, float distance) {
    return distance * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

void SetLocalX(SceneObject& object, float x);

// Keeps a backing picture below and behind its parent, however that turns.
class Back final : public Component {
public:
    explicit Back(float delta = -0.1f) : _delta(delta) {}

    // From its parent, in the world.
    Vec3 Offset() const { return {0.3f * _delta, _delta, 0.05f}; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPoseChanged() override { ResumeStep(Frame); }
    void OnParentChanged() override { ResumeStep(Frame); }

    float _delta;
    std::optional<Mat4> _placedUnder; // The parent's placing in the world when it was last placed...
    Vec3 _placedAt{0};                // ...and its own then, relative to the parent.
};

// Lays its children out in a centred row.
class Buffer final : public Component {
public:
    explicit Buffer(float dist = 101) : _dist(dist) {}

private:
    void OnFrame() override;

    float _dist;
};

class DontRotate final : public Component {
    void OnFrame() override;
};

// Copies another object's position and rotation.
class ParentConstraint final : public Component {
public:
    explicit ParentConstraint(Ref<SceneObject> sender) : _sender(sender) {}

private:
    void OnFrame() override;

    Ref<SceneObject> _sender;
};

// Copies another object's position, rotation and local scale once it has moved, and the size of its rectangle too.
class InheritTransform_Constraint final : public Component {
public:
    struct Parts {
        Ref<SceneObject> sender;
        Ref<RectTransform> senderRect; // Optional.
        Ref<RectTransform> receiverRect;
    };

    explicit InheritTransform_Constraint(const Parts& parts) : _parts(parts) {}

private:
    void OnLateFrame() override;

    Parts _parts;
};

// Keeps the pieces of a crack at one size while the crack itself grows, so that they drift apart.
class Crack_Anim final : public Component {
public:
    explicit Crack_Anim(std::vector<Ref<SceneObject>> pieces) : _pieces(std::move(pieces)) {}

    void SetPieceScale(float scale) { _pieceScale = scale; }

private:
    void OnFrame() override;

    std::vector<Ref<SceneObject>> _pieces;
    float _pieceScale = 0;
};

// Poses all the pieces of a frost from two animated values.
class LoseFrozen final : public Component {
public:
    explicit LoseFrozen(std::vector<Ref<SceneObject>> pieces) : _pieces(std::move(pieces)) {}

    void SetPieceAngle(float degrees) { _pieceAngle = degrees; }
    void SetPieceLength(float scale) { _pieceLength = scale; }

private:
    void OnFrame() override;

    std::vector<Ref<SceneObject>> _pieces;
    float _pieceAngle = 0;
    float _pieceLength = 0;
};

} // namespace pindra::gameplay
