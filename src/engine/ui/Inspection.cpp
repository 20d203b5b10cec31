/*
 * Answers questions about the interface from what the canvas shows at the moment of the call, with
 * the same hit tests that `Pointer` applies to a real press. `FindReachable` walks the shown
 * graphics and has `FreePoint` look for a spot where a press would arrive at the button; the
 * queries for names and for points both read its result. Scrolling searches the content of the
 * scroll views instead, so it does not need the button to be in sight.
 */
#include "engine/ui/Inspection.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"

namespace pindra::engine {

namespace {

struct Reachable {
    const SceneObject* button;
    Vec2 point;
};

// A point of the first graphic that none of the others covers, as near its middle as may be.
std::optional<Vec2> FreePoint(std::span<const ShownGraphic> backToFront, const SceneObject& button) {
    // The middle comes first and x varies fastest. Bounds from 100 to 300 across are tried at 200,
    // 160, 240, 120 and 280.
    constexpr std::array Fractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    const Rect& bounds = backToFront.front().bounds;
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
            const auto top = std::find_if(backToFront.rbegin(), backToFront.rend(),
                                          [point](const ShownGraphic& shown) { return Pointer::Hits(shown, point); });
            // Something on top does not rule the point out if it hands its press to the same
            // button, as a label inside it may.
            if (top != backToFront.rend() && Pointer::PressTargetOf(*top->graphic) == &button)
                return point;
        }
    }
    return std::nullopt;
}

std::vector<Reachable> FindReachable() {
    auto targets = Canvas::ShownGraphics();
    std::erase_if(targets, [](const ShownGraphic& shown) { return !shown.graphic->IsRaycastTarget(); });

    std::vector<Reachable> found;
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        const SceneObject* const button = Pointer::PressTargetOf(*target->graphic);
        const Control* const control = button ? button->GetComponent<Control>() : nullptr;
        // A button is entered once, when a free point turns up. If its first graphic is covered,
        // its next one gets a try.
        if (!control || !control->AcceptsInput() || std::ranges::count(found, button, &Reachable::button) > 0)
            continue;
        // Starts at the target itself: what comes before it lies behind and cannot cover it.
        if (const auto point = FreePoint({target, targets.end()}, *button))
            found.push_back({button, *point});
    }
    return found;
}

} // namespace

std::vector<std::string> Inspection::ReachableButtons() {
    std::vector<std::string> names;
    for (const Reachable& reachable : FindReachable())
        names.push_back(reachable.button->Name());
    return names;
}

std::optional<Vec2> Inspection::PointOnButton(std::string_view name) {
    for (const Reachable& reachable : FindReachable()) {
        if (reachable.button->Name() == name)
            return reachable.point;
    }
    return std::nullopt;
}

bool Inspection::ScrollToButton(std::string_view name) {
    bool isFound = false;
    for (ScrollView* const view : Scenes::All().GetComponentsInChildren<ScrollView>()) {
        const auto controls = view->Content().Object().GetComponentsInChildren<Control>();
        const auto button = std::ranges::find_if(
            controls, [name](const Control* each) { return each->Object().Name() == name && each->AcceptsInput(); });
        if (button != controls.end()) {
            // The loop goes on after a match, so each list that holds such a button scrolls to its
            // own first one.
            view->ScrollIntoView((*button)->Rectangle());
            isFound = true;
        }
    }
    return isFound;
}

std::vector<std::string> Inspection::VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownGraphic& shown : Canvas::ShownGraphics()) {
        const auto* const label = dynamic_cast<const Label*>(shown.graphic);
        if (label && !label->Text().empty() && shown.state.alpha * label->Alpha() > 0)
            texts.push_back(label->Style().isRichText ? WithoutTags(label->Text()) : label->Text());
    }
    return texts;
}

} // namespace pindra::engine
