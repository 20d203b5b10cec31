/*
 * Places the children of a group in a line or a grid. Both layouts collect their items, add up the
 * size of the content, fit their own rectangle to it and then place each item inside the padding.
 * That order matters, because the area to fill is read from the rectangle after it was resized. Y
 * points up, so columns and grid rows advance by subtracting.
 */
#include "engine/ui/LayoutGroup.h"

namespace pindra::engine {

namespace {

// There is one gap fewer than items: three of 100 with a spacing of 10 span 320. Without the
// check, no items would give a negative span.
float SpanOf(int count, float length, float spacing) {
    return count > 0 ? count * length + (count - 1) * spacing : 0;
}

// The top left corner of a block of this size.
Vec2 Align(Vec2 size, const Rect& area, Vec2 alignment) {
    // The first two terms give the bottom left corner. A block of 100 by 50 in an area of 300 by
    // 200 at the origin, aligned to (0.5, 1), has it at (100, 150), so the top left is (100, 200).
    return area.min + (area.Size() - size) * alignment + Vec2(0, size.y);
}

} // namespace

Vec2 Fitted(Fit fit, Vec2 size, Vec2 contentSize) {
    return {fit == Fit::Width || fit == Fit::Both ? contentSize.x : size.x,
            fit == Fit::Height || fit == Fit::Both ? contentSize.y : size.y};
}

const std::vector<LayoutGroup::Item>& LayoutGroup::CollectItems() {
    _items.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        // Asks for the child's own switch, so a hidden ancestor does not empty the group.
        RectTransform* const rectangle = child.IsActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
        const LayoutElement* const element = rectangle ? child.GetComponent<LayoutElement>() : nullptr;
        if (rectangle && !(element && element->IsIgnored()))
            _items.push_back({rectangle, element ? element->Flexible() : 0});
    }
    return _items;
}

void LayoutGroup::PlaceItem(const Item& item, Vec2 topLeft, Vec2 size) {
    RectTransform& rectangle = *item.rectangle;
    rectangle.SetSize(size);
    // Local position is where the pivot stands. With the top left at (0, 100), a size of 80 by 40
    // and a centred pivot, that is (40, 80).
    const Vec2 pivot = topLeft - Vec2(0, size.y) + size * rectangle.Pivot();
    rectangle.Object().SetLocalPosition(Vec3(pivot, rectangle.Object().LocalPosition().z));
}

void LineLayout::SetSpacing(float spacing) {
    _options.spacing = spacing;
    Layout::Invalidate();
}

void LineLayout::Arrange() {
    const int along = _axis == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const auto& items = CollectItems();

    Vec2 content(0);
    float shares = 0;
    // A length of 0 leaves just the gaps; the loop adds the items.
    content[along] = SpanOf(static_cast<int>(items.size()), 0, _options.spacing);
    for (const Item& item : items) {
        // A child that stretched with the group could never be measured for it.
        if (item.rectangle->AnchorMin() != item.rectangle->AnchorMax())
            item.rectangle->SetAnchors(Anchor::Centre, Anchor::Centre);

        const Vec2 size = item.rectangle->Size();
        // A flexible item adds no length here, but its size across the line still counts.
        content[along] += item.flexible > 0 ? 0 : size[along];
        content[across] = std::max(content[across], size[across]);
        shares += item.flexible;
    }
    Rectangle().SetSize(Fitted(_options.fit, Rectangle().Size(), content + _options.padding.Total()));

    const Rect area = _options.padding.Shrink(Rectangle().LocalRect());
    // With 500 to fill, fixed items of 100 and 150, and two flexible ones with shares 1 and 3,
    // three gaps of 10 leave 220: 55 and 165. When the content is too long, flexible items shrink
    // to 0.
    const float spare = shares > 0 ? std::max(0.0f, area.Size()[along] - content[along]) : 0;
    content[along] += spare;

    float cursor = Align(content, area, _options.alignment)[along];
    for (const Item& item : items) {
        Vec2 size = item.rectangle->Size();
        if (item.flexible > 0)
            size[along] = spare * item.flexible / shares;
        if (_options.stretchesChildren)
            size[across] = area.Size()[across];

        Vec2 topLeft = Align(size, area, _options.alignment);
        // Alignment across the line is worked out for each item, while along the line the cursor
        // decides.
        topLeft[along] = cursor;
        PlaceItem(item, topLeft, size);
        cursor += (size[along] + _options.spacing) * (_axis == Axis::Horizontal ? 1 : -1);
    }
}

void GridLayout::Arrange() {
    const auto& items = CollectItems();
    const int count = static_cast<int>(items.size());
    // At least one column, since the row arithmetic divides by it.
    const int columns = std::max(1, _options.columns);
    const Vec2 cell = _options.cellSize;
    const Vec2 step = cell + _options.spacing;
    const auto widthOf = [&](int cells) { return SpanOf(std::min(cells, columns), cell.x, _options.spacing.x); };

    // Rounds the rows up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
    const Vec2 content(widthOf(count), SpanOf((count + columns - 1) / columns, cell.y, _options.spacing.y));
    Rectangle().SetSize(Fitted(_options.fit, Rectangle().Size(), content + _options.padding.Total()));

    const Rect area = _options.padding.Shrink(Rectangle().LocalRect());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Each row is aligned by its own width. In that example the last row has 7 - 6 = 1 cell
        // and is aligned as one cell, while its height is still counted from the top of the whole
        // grid.
        const Vec2 start = Align({widthOf(count - row * columns), content.y}, area, _options.alignment);
        PlaceItem(items[i], start + step * Vec2(i % columns, -row), cell);
    }
}

} // namespace pindra::engine
