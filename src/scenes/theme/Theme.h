#pragma once

// The vocabulary in which every screen and popup is written. Each `Add...` function builds one element under a parent
// and returns a `Node`, which places the element, serves as the parent of more, and converts to the `Ref` that a view
// asks for. Inside a row or column an element needs no placing. Colours, text styles and sizes come from Palette.h.
//
//   UIPopup& AddRefillPopup(SceneObject& popups) {
//       const PopupFrame popup = AddPopup(popups, {.id = "RefillPopup", .title = "refill.title"});
//       AddIcon(popup.body, "ui/life", Sizes::HeroIcon);
//       AddText(popup.body, "refill.hint", TextStyles::Body);
//       const auto refill = AddPriceButton(popup.body, "Refill", "refill.buy");
//       return popup.WithView<UIRefillPopup>({.buttonRefill = refill.button, .textPrice = refill.price});
//   }
//
// A button's name is the one by which the play tests press it. Texts are given as terms of text/en.json.

#include "scenes/theme/Buttons.h"
#include "scenes/theme/Elements.h"
#include "scenes/theme/Frames.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Widgets.h"
