#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace pindra::meta {

// One building of a location: a pale ghost that fills with colour from the ground up. Its shader takes the height of
// the fill in the world as "_SLider", and a flash to add as "_Color".
class MetaBuilding final : public Component {
public:
    // `bounds` is around all that its renderers ever show, seen from the building's own position.
    MetaBuilding(const Bounds& bounds, std::vector<Ref<Drawable>> renderers);

    int Cost() const { return _cost; }
    void SetCost(int cost) { _cost = cost; }

    // What has arrived, which lags behind what was paid.
    int FilledCost() const { return _filledCost; }
    void SetFilledCost(int filledCost) { _filledCost = filledCost; }
    void AddDeltaCost(int deltaCost);

    // Completed by an arriving piece, as opposed to laid out complete.
    bool IsFinished() const { return _isFinished; }

    void SetFinishEffect(Template effect) { _finishEffect = std::move(effect); }

    // `fill` runs from 0 to 1. The first jumps there; the second is a piece arriving.
    void SetFast(float fill);
    void Set(float fill, int deltaCost);
    float Fill() const { return _fill; }

    void Show(bool isShown, bool isInstant);

    // Over the building's middle, in the world: at the height of a fill, and at the height that shows now.
    Vec3 PointAtFill(float fill) const;
    Vec3 ShownFillPoint() const { return PointAtFill(_shownFill); }

private:
    void OnFrame() override;

    void Finish();
    void ShowFill();
    void ShowFlash(Color flash);

    Bounds _bounds;
    std::vector<Ref<Drawable>> _renderers;
    Template _finishEffect;
    float _fill = 0;
    float _shownFill = 0;
    int _cost = 0;
    int _filledCost = 0;
    bool _isFinished = false;
};

} // namespace pindra::meta
