#pragma once

// The player's coins and lives, wherever they show. They keep themselves up to date.

#include "economy/coins/UIWidgetCoins.h"
#include "economy/lives/UIWidgetLives.h"
#include "engine/ui/Canvas.h"
#include "scenes/theme/Frames.h"
#include "scenes/theme/Widgets.h"

namespace pindra::scenes {

// The root converts to `Ref<UIWidgetCoins>`, and the icon to `Ref<FlyTarget>`.
Counter AddCoinsCounter(SceneObject& parent);

// The root converts to `Ref<UIWidgetLives>`, and the icon to `Ref<FlyTarget>`.
Counter AddLivesCounter(SceneObject& parent);

struct TopBarOptions {
    bool hasLives = true;
    bool opensStore = false; // The coins are the button "OpenStore".
};

// From the top of the parent to the bottom of the bar.
inline constexpr float TopBarHeight = 164;

// The width of one counter. A title in the same band keeps clear of it: `TopBarClearWidth`.
inline constexpr float TopBarCounterWidth = 340;
inline constexpr float TopBarClearWidth =
    Canvas::ReferenceWidth - 2 * (Sizes::Margin + TopBarCounterWidth + Sizes::SmallGap);

struct TopBar {
    Node<> root; // Its right end is free for a round button: `At(Anchor::Right)`.
    Counter coins;
    std::optional<Counter> lives;
};

// The coins, and then the lives, along the top of the parent. They stand in the same place on every screen and popup.
TopBar AddTopBar(SceneObject& parent, const TopBarOptions& options = {});

// Over the dimmed screen. The card keeps clear of it.
TopBar AddTopBar(const PopupFrame& popup, const TopBarOptions& options = {});

} // namespace pindra::scenes
