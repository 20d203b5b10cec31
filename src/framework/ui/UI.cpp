/*
 * Keeps the screens on a stack and switches popups on and off beside it. `OpenScreen` notes the id
 * in the history, starts hiding the old top, then takes the panel from the stack, the cache or a
 * template, in that order, and raises its event last. `HidePanel` runs on as a detached task and
 * reads the history after its wait, so the history must be up to date before it starts. Popups
 * touch neither the stack nor the history.
 */
#include "framework/ui/UI.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace pindra::framework {

namespace {

void HandOver(const std::any& context, const IPanel& panel) {
    IDataConsumer* const consumer = panel.Object().GetComponent<IDataConsumer>();
    if (consumer && context.has_value())
        consumer->SetData(context);
}

} // namespace

void UI::OnCreate() {
    // A second root destroys its own object before it registers, caches or opens anything, so the
    // first one keeps its stack.
    if (Instance()) {
        Object().Destroy();
        return;
    }
    SetInstance(this);
    Scenes::KeepAcrossLoads(Object());

    // Comes before the first opening: `FindPanel` knows only the stack and the cache, so a placed
    // screen missing from both would be looked for among the templates.
    for (const Ref<UIScreen>& screen : _parts.screens)
        _cachedScreenPanels.push_back({screen->Id(), screen});
    if (!_parts.initScreenId.empty())
        OpenScreen(_parts.initScreenId);
}

void UI::OpenScreen(std::string_view screenId, const std::any& context) {
    const std::string id(screenId); // The caller's text may lie on the stack of screens.
    UpdateHistory(id);

    // Opening the top screen again skips the hiding. A stacked entry may have lost its panel,
    // hence the last check.
    if (!_stack.empty() && _stack.back().id != id && _stack.back().panel)
        HidePanel(_stack.back().panel).Forget();

    // With A, B, C on the stack, opening A hides C, `FindPanel` cuts off all three entries, and A
    // is pushed back alone.
    if (IPanel* const known = FindPanel(id)) {
        _stack.push_back({id, known});
        HandOver(context, *known);
        known->Object().SetActive(true);
        known->Show().Start(*this);
    } else if (IPanel* const created = InstantiatePanel(id)) {
        // The cache keeps the panel findable after going back has cut its entry off the stack.
        _cachedScreenPanels.push_back({id, created});
        _stack.push_back({id, created});
        created->Object().SetActive(true);
        HandOver(context, *created);
        created->Show().Start(*this);
    } else {
        Log::Error("UI: there is no screen \"{}\"", id);
    }
    OnScreenChanged.Raise(id);
}

// An id stands on the stack once, so the screen beneath is always another.
void UI::ScreenBack() {
    // From A, B it opens A, which leaves just A on the stack. With a single screen nothing
    // happens.
    if (_stack.size() > 1)
        OpenScreen(_stack[_stack.size() - 2].id);
}

const std::string& UI::CurrentScreenId() const {
    // Static, so that the returned reference stays valid when there is no screen.
    static const std::string none;
    return _stack.empty() ? none : _stack.back().id;
}

void UI::OpenPopup(std::string_view popupId, const std::any& context) {
    UIPopup* const popup = FindPopup(popupId);
    if (!popup) {
        Log::Error("UI: there is no popup \"{}\"", popupId);
        return;
    }
    HandOver(context, *popup);
    popup->Show().Start(*this);
    OnPopupOpened.Raise(popup->Id());
}

void UI::ClosePopup(std::string_view popupId) {
    UIPopup* const popup = FindPopup(popupId);
    if (!popup) {
        Log::Error("UI: there is no popup \"{}\"", popupId);
        return;
    }
    // Handlers of the event may ask `IsPopupShown`, so the content has to be switched by then;
    // `UIPanel::Hide` does that before its first wait.
    popup->Hide().Start(*this);
    OnPopupClosed.Raise(popup->Id());
}

bool UI::IsPopupShown(std::string_view popupId) const {
    const UIPopup* const popup = FindPopup(popupId);
    return popup && popup->IsShown();
}

int UI::ShownPopupCount() const {
    return static_cast<int>(
        std::ranges::count_if(_parts.popups, [](const Ref<UIPopup>& popup) { return popup && popup->IsShown(); }));
}

std::vector<std::string> UI::ShownPopupIds() const {
    // A copy, as erasing and sorting must not disturb the popups themselves. Null ones go first
    // because the sort dereferences each.
    auto shown = _parts.popups;
    std::erase_if(shown, [](const Ref<UIPopup>& popup) { return !popup || !popup->IsShown(); });
    std::ranges::sort(shown, {}, [](const Ref<UIPopup>& popup) { return popup->Object().SiblingIndex(); });

    std::vector<std::string> ids;
    for (const Ref<UIPopup>& popup : shown)
        ids.push_back(popup->Id());
    return ids;
}

void UI::UpdateHistory(const std::string& id) {
    _history.push_back(id);
    // With a limit of 2, opening A, B, C leaves B, C, so the front is the screen before the
    // current one. Repeats count too: opening A twice leaves A, A.
    if (_history.size() > _parts.maxCountHistory)
        _history.pop_front();
}

// A panel that is on the stack is taken off it, along with those above.
IPanel* UI::FindPanel(const std::string& id) {
    if (const auto stacked = std::ranges::find(_stack, id, &KnownScreen::id); stacked != _stack.end()) {
        // Read before the erase destroys the entry. It is null for a discarded screen, which sends
        // `OpenScreen` on to the templates.
        IPanel* const panel = stacked->panel.Get();
        _stack.erase(stacked, _stack.end());
        return panel;
    }
    // Otherwise the search could stop at a dead entry that stands before a rebuilt panel of the
    // same id.
    std::erase_if(_cachedScreenPanels, [](const KnownScreen& screen) { return !screen.panel; });
    const auto cached = std::ranges::find(_cachedScreenPanels, id, &KnownScreen::id);
    return cached == _cachedScreenPanels.end() ? nullptr : cached->panel.Get();
}

IPanel* UI::InstantiatePanel(const std::string& id) {
    const auto found = std::ranges::find(_parts.screenTemplates, id, &ScreenTemplate::id);
    if (found == _parts.screenTemplates.end())
        return nullptr;
    return &Object().Instantiate(id, found->build).RequireComponent<IPanel>();
}

Task<> UI::HidePanel(Ref<IPanel> panel) {
    if (!panel->Object().IsActiveSelf())
        co_return;

    const Ref<IDestroyable> destroyable = panel->Object().GetComponent<IDestroyable>();
    // Dropped from the cache before the wait, so that a later opening does not find a panel that
    // is about to be destroyed.
    if (destroyable)
        std::erase_if(_cachedScreenPanels, [&](const KnownScreen& screen) { return screen.panel == panel; });

    co_await panel->Hide();

    // Asked only after the wait: if the screen was opened again while it was hiding, its id is the
    // newest in the history and the panel must live.
    const bool isReopened = !_history.empty() && _history.back() == panel->Id();
    if (destroyable && !isReopened) {
        destroyable->Destroy();
        panel->Object().Destroy();
    }
}

UIPopup* UI::FindPopup(std::string_view popupId) const {
    const auto popup =
        std::ranges::find_if(_parts.popups, [&](const Ref<UIPopup>& each) { return each && each->Id() == popupId; });
    return popup == _parts.popups.end() ? nullptr : popup->Get();
}

} // namespace pindra::framework
