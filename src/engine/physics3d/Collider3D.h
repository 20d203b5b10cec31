#pragma once

#include "engine/physics3d/Solid.h"
#include "engine/scene/Component.h"

#include <span>

namespace pindra::engine {

// A shape around its object's origin, turned and scaled with it. Queries find it by its object's layer.
class Collider3D : public Component {
public:
    // In the order in which they were enabled.
    static std::span<Collider3D* const> AllEnabled();

    virtual Solid InWorld() const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

// On a stretched object it takes the largest of the three scales.
class SphereCollider final : public Collider3D {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    Solid InWorld() const override;

private:
    float _radius;
};

class BoxCollider final : public Collider3D {
public:
    explicit BoxCollider(Vec3 size = Vec3(1)) : _size(size) {}

    Solid InWorld() const override;

private:
    Vec3 _size;
};

} // namespace pindra::engine
