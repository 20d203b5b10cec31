#pragma once

// The root of all screens and popups, on the game's canvas, for the whole run. Screens show one at a time and are
// stacked, so that opening one that lies deeper goes back to it; one that is not placed in the scene is built from its
// template when it is first opened. Popups are all placed in advance, and any number of them show over the screen.
// Both are opened by id, with a context that goes to the view (`IDataConsumer`) beside the panel.

#include "engine/core/RunLocal.h"
#include "framework/ui/panels/UIPanel.h"

#include <deque>

namespace pindra::framework {

struct ScreenTemplate {
    std::string id;
    Template build; // Puts an `IPanel` with that id on the object.
};

class UI final : public Component, public HasInstance<UI> {
public:
    struct Parts {
        std::string initScreenId; // None when empty.
        std::vector<Ref<UIScreen>> screens;
        std::vector<ScreenTemplate> screenTemplates;
        std::vector<Ref<UIPopup>> popups;
        std::size_t maxCountHistory = 2;
    };

    explicit UI(Parts parts) : _parts(std::move(parts)) {}

    // Each is raised with the id, after the panel was switched, whether or not it showed before.
    Event<const std::string&> OnScreenChanged;
    Event<const std::string&> OnPopupOpened;
    Event<const std::string&> OnPopupClosed;

    // Without a context the view keeps the one that it had. An id that names no screen is logged as an error, and
    // the screen that was shown is hidden all the same.
    void OpenScreen(std::string_view id, const std::any& context = {});
    void ScreenBack();

    // Empty until a screen has opened. Good until the next one opens.
    const std::string& CurrentScreenId() const;

    // The oldest id of the history: the screen before this one, or this one if it is the first.
    std::string GetPreviousScreenId() const { return _history.empty() ? std::string() : _history.front(); }

    // Both log an id that names no popup as an error, and do nothing else.
    void OpenPopup(std::string_view popupId, const std::any& context = {});
    void ClosePopup(std::string_view popupId);

    bool IsPopupShown(std::string_view popupId) const;
    int ShownPopupCount() const;
    std::vector<std::string> ShownPopupIds() const; // In the order of their objects.

private:
    // The id outlives a discarded panel.
    struct KnownScreen {
        std::string id;
        Ref<IPanel> panel;
    };

    void OnCreate() override;

    void UpdateHistory(const std::string& id);
    IPanel* FindPanel(const std::string& id);
    IPanel* InstantiatePanel(const std::string& id);
    Task<> HidePanel(Ref<IPanel> panel);
    UIPopup* FindPopup(std::string_view popupId) const;

    Parts _parts;
    std::vector<KnownScreen> _stack;
    std::vector<KnownScreen> _cachedScreenPanels;
    std::deque<std::string> _history;
};

} // namespace pindra::framework
