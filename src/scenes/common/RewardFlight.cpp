/*
 * Makes the hidden point from which reward icons fly to a counter. The point has its own canvas at
 * the effects' order, and an instancer that creates items from a template and plays whenever the
 * point is enabled.
 */
#include "scenes/common/RewardFlight.h"

#include "engine/ui/Canvas.h"
#include "meta/fly/FlyItem.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace meta;

namespace {

// An icon swells as it leaves, gathers speed and shrinks into the counter.
FlyItem::Parts FlightOfIcon() {
    return {.speedMin = 1700,
            .speedMax = 2100,
            .arc = {.amplitudeMin = -0.1f,
                    .amplitudeMax = 0.22f,
                    .sclMin = 0.9f,
                    .sclMax = 1.15f,
                    .rotMin = -25,
                    .rotMax = 25,
                    .curvParabola = {{0, 0}, {0.25f, 1}, {1, 0}},
                    .curvScale = {{0, 0.5f}, {0.1f, 1.25f}, {1, 0.85f}},
                    .curvSpeed = {{0, 0, 0.3f}, {1, 1, 2}}}};
}

} // namespace

Node<FlyInstancer> AddRewardFlight(SceneObject& parent, std::string_view icon, Ref<FlyTarget> target) {
    // Hidden before the instancer is added, so that `playOnEnable` starts no flight while the
    // scene is being built.
    const auto origin = AddGroup(parent, "RewardFlight", Vec2(0)).Floating().Hidden();
    origin.With<Canvas>(CanvasOptions{.sortingOrder = SortingOrders::Effects});

    // The template runs later than this function, so it keeps its own copy of the icon's name
    // instead of the caller's view.
    const Template item = [icon = std::string(icon)](SceneObject& root) {
        RectTransform::Add(root);
        AddIcon(root, icon);
        root.AddComponent<FlyItem>(FlightOfIcon());
    };
    return origin.Object().AddComponent<FlyInstancer>(
        FlyInstancer::Parts{.pref = item, .target = target, .playOnEnable = true});
}

} // namespace pindra::scenes
