#pragma once

// Containers, texts, pictures and surfaces. Unless it says otherwise, an element starts in the middle of its parent.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/theme/Node.h"
#include "scenes/theme/Palette.h"

namespace pindra::scenes {

// An empty rectangle, to show, hide or move things together. Without a size it fills its parent.
Node<> AddGroup(SceneObject& parent, std::string name);
Node<> AddGroup(SceneObject& parent, std::string name, Vec2 size);

// Extra room in a row or column.
Node<> AddSpace(SceneObject& parent, float length = 0);

// Fills its parent and stops every tap.
Node<> AddBlocker(SceneObject& parent);

// As large as their children. To size one yourself, pass options whose `fit` leaves that dimension free.
Node<> AddRow(SceneObject& parent, float spacing = Sizes::SmallGap);
Node<> AddColumn(SceneObject& parent, float spacing = Sizes::Gap);
Node<> AddRow(SceneObject& parent, const LineOptions& options);
Node<> AddColumn(SceneObject& parent, const LineOptions& options);
Node<> AddGrid(SceneObject& parent, int columns, Vec2 cellSize, float spacing = Sizes::SmallGap);

// The text of a term. A style that wraps is as wide as a card's content.
Node<Label> AddText(SceneObject& parent, std::string_view term, const TextStyle& style);

// A text that a view writes.
Node<Label> AddLabel(SceneObject& parent, const TextStyle& style, std::string_view text = {});

// A picture that keeps its shape within a square. A view sets the sprite of one that has no name.
Node<Image> AddIcon(SceneObject& parent, std::string_view sprite, float size = Sizes::Icon);

// At the picture's own size, and stretched, in slices if it has them, to any other.
Node<Image> AddPicture(SceneObject& parent, std::string_view sprite, Color tint = {});

// The surfaces fill their parent, even if that is a row or column, under what is added after them.
Node<Image> AddRounded(SceneObject& parent, Color color, float radius = Sizes::Corner);
Node<Image> AddOutlinedBox(SceneObject& parent, Color fill, Color rim, float radius = Sizes::Corner); // The fill.
Node<Image> AddBackdrop(SceneObject& parent, const Backdrop& backdrop);
Node<Image> AddCardFace(SceneObject& parent);

// A hollow in a card: a column as wide as the card's content and as high as its own.
Node<> AddInset(SceneObject& parent, float spacing = Sizes::SmallGap);

// A raised cream tile with a coloured lip, for the items of a list.
Node<> AddTile(SceneObject& parent, Vec2 size, const Tone& tone = Tones::Blue);

// A banner with folded ends.
struct Ribbon {
    Node<> root;
    Node<Label> title;
};

Ribbon AddRibbon(SceneObject& parent, std::string_view term, const Tone& tone = Tones::Purple);

} // namespace pindra::scenes
