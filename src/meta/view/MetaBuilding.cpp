#include "meta/view/MetaBuilding.h"

#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace pindra::meta {

namespace {

// An empty building's level lies just under its floor, so that not even that is coloured.
constexpr float EmptyDepth = 0.02f;

// The share of the way to its target that the shown level rises in a second.
constexpr float RiseRate = 10;

// In world units, whatever the building's size.
constexpr float PopGrowth = 0.5f;

} // namespace

MetaBuilding::MetaBuilding(const Bounds& bounds, std::vector<Ref<Drawable>> renderers)
    : _bounds(bounds), _renderers(std::move(renderers)) {
    ShowFlash(Color::Black());
}

void MetaBuilding::AddDeltaCost(int deltaCost) {
    _filledCost = std::min(SaturatingAdd(_filledCost, deltaCost), _cost);
}

void MetaBuilding::SetFast(float fill) {
    _fill = _shownFill = Clamp01(fill);
    _isFinished = _isFinished && fill >= 1;
    ShowFill();
}

// Pieces may overtake one another, and costs are rounded, so the last piece need not bring the highest fill.
void MetaBuilding::Set(float fill, int deltaCost) {
    _fill = std::max(_fill, Clamp01(fill));
    AddDeltaCost(deltaCost);
    if (_filledCost < _cost)
        return;
    _fill = 1;
    _isFinished = true;
    Finish();
}

void MetaBuilding::Show(bool isShown, bool isInstant) {
    SceneObject& object = Object();
    Tweens::Kill(object);
    object.SetActive(isShown);
    object.SetLocalScale({1, isShown && !isInstant ? 0 : 1, 1});
    if (isShown && !isInstant)
        Tweens::Scale(object, 1, 0.5s).WithEase(Ease::OutBack);
}

Vec3 MetaBuilding::PointAtFill(float fill) const {
    return Object().Position() + Vec3(0, Lerp(_bounds.min.y - EmptyDepth, _bounds.max.y, Clamp01(fill)), 0);
}

void MetaBuilding::OnFrame() {
    _shownFill = Lerp(_shownFill, _fill, Clamp01(Time::DeltaSeconds() * RiseRate));
    ShowFill();
}

void MetaBuilding::Finish() {
    SceneObject& object = Object();
    if (_finishEffect)
        object.Parent()->Instantiate("FinishEffect", _finishEffect).SetPosition(PointAtFill(0.5f));

    const Vec3 size = glm::max(_bounds.Size(), 2 * PopGrowth);
    Tweens::Kill(object);
    object.SetLocalScale(size / (size - PopGrowth));
    Tweens::Scale(object, 1, 0.2s);

    ShowFlash(Color::White());
    Tweens::Value(*this, Color::White(), Color::Black(), 0.5s, [this](Color flash) {
        ShowFlash(flash);
    }).WithDelay(0.2s);
}

void MetaBuilding::ShowFill() {
    const float height = ShownFillPoint().y;
    for (const Ref<Drawable>& renderer : _renderers)
        renderer->OwnMaterial().SetFloat("_SLider", height);
}

void MetaBuilding::ShowFlash(Color flash) {
    for (const Ref<Drawable>& renderer : _renderers)
        renderer->OwnMaterial().SetColor(flash);
}

} // namespace pindra::meta
