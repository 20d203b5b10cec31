/*
 * Writes a sky gradient to the material, at once or as a blend from what is showing. SetBackground
 * times its own tween and ShowBetween takes the progress from its caller, but both end in Show,
 * which remembers the gradient as the start of the next blend.
 */
#include "meta/view/MetaLocationBackground.h"

#include "engine/tween/Tweens.h"

namespace pindra::meta {

namespace {

BackgroundGradient Mix(const BackgroundGradient& from, const BackgroundGradient& to, float t) {
    return {Lerp(from.Min, to.Min, t), Lerp(from.Max, to.Max, t), Lerp(from.Pow, to.Pow, t),
            Lerp(from.Color0, to.Color0, t), Lerp(from.Color1, to.Color1, t)};
}

} // namespace

void MetaLocationBackground::SetBackground(const std::optional<BackgroundGradient>& target, Seconds switchDuration) {
    const BackgroundGradient to = target.value_or(_parts.defaultGradient);
    // Also before an instant change, or the old blend would paint over it.
    _blend.Kill();
    if (switchDuration <= 0s) {
        Show(to);
        return;
    }
    // `from` is a copy, because Show overwrites `_shown` at each step. A blend cut off halfway is
    // continued from its mixed colours, without a jump.
    const auto show = [this, from = _shown, to](float t) { ShowBetween(from, to, t); };
    _blend = Tweens::Progress(*this, switchDuration, show).WithEase(_parts.transition);
}

void MetaLocationBackground::ShowBetween(const BackgroundGradient& from, const BackgroundGradient& to, float t) {
    Show(Mix(from, to, Clamp01(t)));
}

void MetaLocationBackground::Show(const BackgroundGradient& gradient) {
    _shown = gradient;
    Material& material = _parts.renderer->OwnMaterial();
    material.SetFloat("_Min", gradient.Min);
    material.SetFloat("_Max", gradient.Max);
    material.SetFloat("_Pow", gradient.Pow);
    material.SetColor("_Color0", gradient.Color0);
    material.SetColor("_Color1", gradient.Color1);
}

} // namespace pindra::meta
