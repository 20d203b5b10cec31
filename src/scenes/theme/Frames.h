#pragma once

// The scaffolding of screens and popups: the panel, its fade, and the parents that their content goes into.

#include "framework/ui/UI.h"
#include "scenes/theme/Buttons.h"

#include <optional>

namespace pindra::scenes {

template <class Panel>
struct PanelFrame {
    // Puts the view beside the panel, as the last step of a template.
    template <class View>
    Panel& WithView(typename View::Parts parts) const {
        panel.Object().template AddComponent<View>(std::move(parts));
        return panel;
    }

    Panel& panel;
    Node<> whole; // The whole screen, for what reaches under a notch. It fades in.
    Node<> safe;  // The safe area, over whatever is added to `whole`.
};

using ScreenFrame = PanelFrame<UIScreen>;

// A screen that is built when it is first opened. Without a backdrop the world shows and takes taps. One that the game
// shows unasked takes taps only once it has come in, as a popup does.
ScreenTemplate DeclareScreen(std::string_view id, std::optional<Backdrop> backdrop,
                             std::function<void(const ScreenFrame&)> build, bool isShownUnasked = false);

// The parent of all popups, on the root canvas. Of two that show, the one opened later lies on top.
SceneObject& AddPopupLayer(SceneObject& root);

struct OverlayOptions {
    std::string_view id;
    bool isModal = true;             // Dims the screen and stops taps.
    std::optional<int> sortingOrder; // For one that stays over the other popups.
};

using OverlayFrame = PanelFrame<UIPopup>;

// A popup without a card. Like every popup it starts hidden.
OverlayFrame AddOverlay(SceneObject& popups, const OverlayOptions& options);

enum class Closing {
    Itself, // The close button closes the popup.
    ByView, // The view is given the button.
    Never,  // There is none.
};

struct PopupOptions {
    std::string_view id;
    std::string_view title; // A term; empty when the view writes it.
    Tone tone = Tones::Purple;
    Closing closing = Closing::Itself;
};

struct PopupFrame : OverlayFrame {
    Node<> stack; // A centred column, the card first, that shrinks if the screen is too short for it.
    Node<> body;  // The card: a column that grows with its content, which is `Sizes::CardContentWidth` wide.
    Node<Label> title;
    Ref<UIButtonDelayedClick> close;
};

// A card with a title ribbon over the dimmed screen.
PopupFrame AddPopup(SceneObject& popups, const PopupOptions& options);

} // namespace pindra::scenes
