#include "engine/ui/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace pindra::engine {

namespace {

// Each pass settles at least one level of nesting. The limit only stops controllers that contradict each other.
constexpr int MostPasses = 16;

struct LayoutState {
    std::vector<Ref<LayoutController>> controllers;
    bool isStale = false;
};

RunLocal<LayoutState> state;

} // namespace

void Layout::Invalidate() {
    state->isStale = true;
}

void Layout::Update() {
    auto& controllers = state->controllers;
    for (int pass = 0; std::exchange(state->isStale, false) && pass < MostPasses; ++pass) {
        std::erase_if(controllers, [](const auto& each) { return !each || !each->IsActiveAndEnabled(); });

        // Children are enabled after their parents, so this measures from the inside out.
        for (std::size_t i = controllers.size(); i-- > 0;)
            Log::Guard("a layout", [&] { controllers[i]->Arrange(); });
    }
}

void LayoutController::OnEnable() {
    if (std::ranges::find(state->controllers, Ref(this)) == state->controllers.end())
        state->controllers.emplace_back(this);
    Layout::Invalidate();
}

void LayoutElement::SetFlexible(float share) {
    if (std::exchange(_options.flexible, share) != share)
        Layout::Invalidate();
}

void ShrinkToFit::Arrange() {
    const Vec2 room = Object().Parent()->RequireComponent<RectTransform>().Size() - _margins.Total();
    const Vec2 share = room / glm::max(Rectangle().Size(), Vec2(1));
    Object().SetLocalScale(Clamp01(std::min(share.x, share.y)));
}

} // namespace pindra::engine
