#pragma once

#include "engine/ui/Layout.h"

namespace pindra::engine {

// Which of its own dimensions an object takes from its content.
enum class Fit { None, Width, Height, Both };

// The size that results when `fit` is applied to `size`.
Vec2 Fitted(Fit fit, Vec2 size, Vec2 contentSize);

// Lines up the active children that have a rectangle. They keep their own sizes unless told otherwise.
class LayoutGroup : public LayoutController {
protected:
    struct Item {
        RectTransform* rectangle;
        float flexible;
    };

    // Good until the next call.
    const std::vector<Item>& CollectItems();

    // `topLeft` is in the group's own space.
    static void PlaceItem(const Item& item, Vec2 topLeft, Vec2 size);

private:
    std::vector<Item> _items;
};

enum class Axis { Horizontal, Vertical };

struct LineOptions {
    float spacing = 0;
    Insets padding;
    Vec2 alignment = Anchor::Centre;
    Fit fit = Fit::None;

    // Children take the full height of a row or the full width of a column.
    bool stretchesChildren = false;
};

// A row from left to right, or a column from top to bottom.
class LineLayout final : public LayoutGroup {
public:
    explicit LineLayout(Axis axis, const LineOptions& options = {}) : _axis(axis), _options(options) {}

    void SetSpacing(float spacing);
    void Arrange() override;

private:
    Axis _axis;
    LineOptions _options;
};

struct GridOptions {
    int columns = 1;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Insets padding;
    Vec2 alignment = Anchor::Top; // Of the grid, and of a last row that is not full.
    Fit fit = Fit::None;
};

// Cells of one size, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridOptions& options) : _options(options) {}

    void Arrange() override;

private:
    GridOptions _options;
};

} // namespace pindra::engine
