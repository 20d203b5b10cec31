/*
 * Makes the basic pieces that screens, popups and buttons are put together from. Each piece is a
 * group, a child with a rectangle, that gets a layout, an image or a label. What is added later
 * lies on top, so surfaces have to be added before the content that they carry. Insets, tiles and
 * ribbons are built from the simpler pieces.
 */
#include "scenes/theme/Elements.h"

#include "engine/assets/Localization.h"
#include "scenes/theme/GlossyLook.h"

namespace pindra::scenes {

namespace {

// The radius at which the rounded art has a border scale of 1. A radius of 24 gives a scale of
// 0.5.
constexpr float RoundedArtRadius = 48;
constexpr float LineHeight = 1.2f;

// The line starts at zero size and its fit makes it grow. A dimension that the fit leaves out
// stays at zero until the caller sets it.
Node<> AddLine(SceneObject& parent, Axis axis, const LineOptions& options) {
    return AddGroup(parent, axis == Axis::Horizontal ? "Row" : "Column", Vec2(0)).With<LineLayout>(axis, options);
}

Node<Image> AddSurface(SceneObject& parent, std::string name, Sprite sprite, Color tint) {
    // Floating keeps a parent that is a row or column from giving the surface a place among its
    // items.
    return AddGroup(parent, std::move(name)).Floating().Object().AddComponent<Image>(sprite, tint);
}

} // namespace

Node<> AddGroup(SceneObject& parent, std::string name) {
    return RectTransform::CreateChild(parent, std::move(name));
}

Node<> AddGroup(SceneObject& parent, std::string name, Vec2 size) {
    return RectTransform::CreateChild(parent, std::move(name), Placement::Centred(size));
}

Node<> AddSpace(SceneObject& parent, float length) {
    return AddGroup(parent, "Space", Vec2(length));
}

Node<> AddBlocker(SceneObject& parent) {
    return AddGroup(parent, "Blocker").Floating().With<RaycastArea>();
}

Node<> AddRow(SceneObject& parent, float spacing) {
    return AddRow(parent, {.spacing = spacing, .fit = Fit::Both});
}

Node<> AddColumn(SceneObject& parent, float spacing) {
    return AddColumn(parent, {.spacing = spacing, .fit = Fit::Both});
}

Node<> AddRow(SceneObject& parent, const LineOptions& options) {
    return AddLine(parent, Axis::Horizontal, options);
}

Node<> AddColumn(SceneObject& parent, const LineOptions& options) {
    return AddLine(parent, Axis::Vertical, options);
}

// The spacing is the same both ways. Three columns of cells 100 wide, 20 apart, come to a width of
// 340.
Node<> AddGrid(SceneObject& parent, int columns, Vec2 cellSize, float spacing) {
    const GridOptions options{.columns = columns, .cellSize = cellSize, .spacing = Vec2(spacing), .fit = Fit::Both};
    return AddGroup(parent, "Grid", Vec2(0)).With<GridLayout>(options);
}

Node<Label> AddText(SceneObject& parent, std::string_view term, const TextStyle& style) {
    // An empty term is not looked up: the label starts blank, for a view to write.
    return AddLabel(parent, style, term.empty() ? term : Localization::Text(term));
}

Node<Label> AddLabel(SceneObject& parent, const TextStyle& style, std::string_view text) {
    // Room for one line to begin with: a style of size 50 gives a height of 60.
    SceneObject& object = AddGroup(parent, "Label", {Sizes::CardContentWidth, style.size * LineHeight});
    Label& label = object.AddComponent<Label>(text, style);
    // A wrapping text keeps its width and grows in height; any other keeps its height and grows in
    // width. Resizing the node later through placing::Resize switches the fitter off, so that the
    // new size holds.
    object.AddComponent<LabelFitter>(style.wraps ? Fit::Height : Fit::Width, Sizes::CardWidth);
    return label;
}

Node<Image> AddIcon(SceneObject& parent, std::string_view sprite, float size) {
    SceneObject& object = AddGroup(parent, "Icon", Vec2(size));
    return object.AddComponent<Image>(sprite.empty() ? Sprite() : Sprite(sprite), Color(), ImageMode::KeepAspect);
}

Node<Image> AddPicture(SceneObject& parent, std::string_view sprite, Color tint) {
    // Loaded before the group is made, because the group takes the picture's size.
    const Sprite picture(sprite);
    return AddGroup(parent, "Picture", picture.Size()).Object().AddComponent<Image>(picture, tint);
}

Node<Image> AddRounded(SceneObject& parent, Color color, float radius) {
    const auto rounded = AddSurface(parent, "Rounded", Sprite("ui/rounded"), color);
    rounded->SetBorderScale(radius / RoundedArtRadius);
    return rounded;
}

Node<Image> AddOutlinedBox(SceneObject& parent, Color fill, Color rim, float radius) {
    // The rim is a full box under the fill, seen only where the fill is inset. The fill's radius
    // is smaller by the rim's width, which keeps the two corners concentric. The radius should
    // therefore exceed Sizes::Rim.
    AddRounded(parent, rim, radius);
    return AddRounded(parent, fill, radius - Sizes::Rim).Fill(Insets::All(Sizes::Rim));
}

Node<Image> AddBackdrop(SceneObject& parent, const Backdrop& backdrop) {
    const auto image = AddSurface(parent, "Backdrop", {}, {});
    image->SetGradient(backdrop.top, backdrop.bottom);
    image->SetSharedMaterial(Share(Material::Background()));
    // Stops taps from reaching what lies behind. The store popup relies on this, as it has no
    // blocker.
    image->SetRaycastTarget(true);
    return image;
}

Node<Image> AddCardFace(SceneObject& parent) {
    return AddSurface(parent, "CardFace", Sprite("ui/card"), {});
}

Node<> AddInset(SceneObject& parent, float spacing) {
    // The fit covers only the height, which leaves the width to be set below.
    const auto inset = AddColumn(parent, {.spacing = spacing, .padding = Insets::All(Sizes::Gap), .fit = Fit::Height});
    AddSurface(inset, "Hollow", Sprite("ui/inset"), {});
    return inset.Width(Sizes::CardContentWidth);
}

Node<> AddTile(SceneObject& parent, Vec2 size, const Tone& tone) {
    constexpr float Lip = 18;
    const auto tile = AddGroup(parent, "Tile", size);
    // Replaces the even inset of the outlined box. The deeper one at the bottom uncovers more of
    // the dark rim, which makes the lip.
    const auto face = AddOutlinedBox(tile, {}, tone.dark).Fill({Sizes::Rim, Sizes::Rim, Sizes::Rim, Lip});
    face->SetGradient(Palette::Cream, Palette::Sand);
    return tile;
}

Ribbon AddRibbon(SceneObject& parent, std::string_view term, const Tone& tone) {
    const auto ribbon = AddGroup(parent, "Ribbon", {Sizes::CardWidth - Sizes::Margin, 160});
    // One piece of art serves both ends. The left tail (-1) sits at anchor 0, moved 16 outwards,
    // with a scale of 1; the right one (1) sits at anchor 1, mirrored by a scale of -1. Both are
    // added before the glossy look, so they lie behind it.
    for (const float side : {-1.0f, 1.0f}) {
        const auto tail = AddPicture(ribbon, "ui/ribbon-tail", tone.base).On({0.5f + side / 2, 0.5f}, {side * 16, -28});
        tail.Object().SetLocalScale({-side, 1, 1});
    }
    const auto look = AddGlossyLook(ribbon, tone, Sizes::Corner);
    const auto title = AddText(look->Face(), term, TextStyles::Outlined(TextStyles::Title.size, tone.dark));
    return {ribbon, title.Fill(Insets::Symmetric(Sizes::SmallIcon, 0))};
}

} // namespace pindra::scenes
