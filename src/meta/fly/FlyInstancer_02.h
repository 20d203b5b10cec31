#pragma once

// The pieces of currency that fly from the build button into a building, each with its share of the fill and the cost.

#include "meta/fly/FlyArc.h"
#include "meta/view/MetaBuilding.h"

namespace pindra::meta {

class FlyInstancer_02;

// Its first child is its body, the part that shows.
class FlyItem_02 final : public Component {
public:
    struct Motion {
        float flySecondsMin = 0.5f;
        float flySecondsMax = 0.5f;
        FlyArc arc; // Its amplitudes are in canvas units.
    };

    struct Cargo {
        Ref<MetaBuilding> building;
        float fill = 0;
        int cost = 0;
    };

    explicit FlyItem_02(Motion motion) : _motion(std::move(motion)) {}

    // From the instancer's position to a point in its space.
    void Launch(const FlyInstancer_02& instancer, Vec2 target, const Cargo& cargo);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    SceneObject& Body() const { return Object().Child(0); }
    void ShowFlight();

    Motion _motion;
    float _scale = 1;

    Ref<const FlyInstancer_02> _instancer;
    Cargo _cargo;
    Vec3 _target{0};
    float _flySeconds = 0;
    float _amplitude = 0;
    float _time = 0; // From 0 to 1.
};

// Stands in a canvas where the pieces start, and keeps a pool of them.
class FlyInstancer_02 final : public Component {
public:
    // `item` builds a `FlyItem_02`.
    explicit FlyInstancer_02(Template item) : _itemTemplate(std::move(item)) {}

    // In screen pixels, for the pieces launched from now on.
    void SetTarget(Vec2 screenPoint) { _target = screenPoint; }

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused) { _isPaused = isPaused; }

    void Fly(float fill, MetaBuilding& building, int deltaCost);

private:
    void OnDisable() override;

    FlyItem_02& IdleItem();

    Template _itemTemplate;
    std::vector<Ref<FlyItem_02>> _items;
    Vec2 _target{0};
    bool _isPaused = false;
};

} // namespace pindra::meta
