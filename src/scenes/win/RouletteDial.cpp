/*
 * Builds a dial: a fan of coloured sectors above a hub, one for each multiplier, with a needle
 * that turns on that hub. AddRouletteDial walks the multipliers from left to right, adds the
 * pieces of each sector and gathers those that the widget needs, then attaches UIWidgetRoulette
 * with all of them at once. SectorShape bends an image into its piece of the ring, and OnDial
 * turns an angle and a radius into a position for meshes and marks alike.
 */
#include "scenes/win/RouletteDial.h"

#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using economy::UIWidgetRoulette;

namespace {

// The window in the dial's rim. Angles are degrees from straight up, positive to the left.
constexpr float InnerRadius = 400;
constexpr float OuterRadius = 570;
constexpr float MiddleRadius = (InnerRadius + OuterRadius) / 2;
constexpr float HalfAngle = 40;
// The needle's tip stops short of the rim at either end.
constexpr float SwingMargin = 2;

constexpr std::array TonesByRank{Tones::Blue, Tones::Green, Tones::Orange, Tones::Red};

// Measured from the hub. A positive angle leans to the left: 40 degrees at radius 485 gives about
// (-312, 372).
Vec3 OnDial(float angle, float radius) {
    return RotationZ(angle) * Vec3(0, radius, 0);
}

// Gives the image beside it the shape of a piece of the window.
class SectorShape final : public Component, public IMeshEffect {
public:
    SectorShape(float from, float to, Color inner, Color outer) : _from(from), _to(to), _inner(inner), _outer(outer) {}

    // Replaces the image's own mesh with eight quads along the arc. The corners assume that `from`
    // is the left edge, so the larger angle. A sector of 20 degrees makes steps of 2.5, whose
    // straight edges miss the true arc by less than 0.2 units.
    void ModifyMesh(Mesh& mesh) const override {
        constexpr int Steps = 8;
        mesh.Clear();
        for (int step = 0; step < Steps; ++step) {
            const float left = Lerp(_from, _to, static_cast<float>(step) / Steps);
            const float right = Lerp(_from, _to, static_cast<float>(step + 1) / Steps);
            mesh.AddQuad({.position = OnDial(left, InnerRadius), .color = _inner},
                         {.position = OnDial(right, InnerRadius), .color = _inner},
                         {.position = OnDial(right, OuterRadius), .color = _outer},
                         {.position = OnDial(left, OuterRadius), .color = _outer});
        }
    }

private:
    float _from;
    float _to;
    Color _inner;
    Color _outer;
};

Node<Image> AddSectorShape(SceneObject& hub, float from, float to, Color inner, Color outer) {
    const auto shape = AddGroup(hub, "Sector", Vec2(2 * OuterRadius)).With<SectorShape>(from, to, inner, outer);
    return shape.Object().AddComponent<Image>();
}

template <class T>
Node<T> PutOnDial(Node<T> node, float angle) {
    node.On(Anchor::Centre, OnDial(angle, MiddleRadius)).Object().SetLocalRotation(RotationZ(angle));
    return node;
}

Node<Image> AddAboveHub(SceneObject& hub, std::string_view sprite) {
    const auto picture = AddPicture(hub, sprite);
    return picture.At(Anchor::Bottom);
}

// Ranks by how many entries are lower, so equal multipliers share a tone: 2, 3, 5, 3 become blue,
// green, red, green. The multiplier has to come from the list itself; then the count is below the
// list's size and the index stays within the four tones.
const Tone& ToneOf(float multiplier, const std::vector<float>& multipliers) {
    const auto lowerCount = std::ranges::count_if(multipliers, [=](float other) { return other < multiplier; });
    return TonesByRank[lowerCount * TonesByRank.size() / multipliers.size()];
}

} // namespace

Node<UIWidgetRoulette> AddRouletteDial(SceneObject& parent, const std::vector<float>& multipliers) {
    // Having no size, the hub makes every anchor the same point, so AddAboveHub stands a picture's
    // foot right on it.
    const auto hub = AddGroup(parent, "Dial", Vec2(0));
    AddAboveHub(hub, "win/dial");
    // The loop works sector by sector, so faces and marks need a group each to keep the dividers
    // and labels above all the sectors.
    const auto faces = AddGroup(hub, "Faces");
    const auto marks = AddGroup(hub, "Marks");
    AddAboveHub(hub, "win/dial-rim");

    const MaterialPtr light = Share(Material());
    light->SetBlending(Blend::Additive);
    const Color glow = Color::White().WithAlpha(0.55f);
    const float sectorAngle = 2 * HalfAngle / static_cast<float>(multipliers.size());

    UIWidgetRoulette::Parts parts{.pointerAngleZLeft = HalfAngle - SwingMargin,
                                  .pointerAngleZRight = SwingMargin - HalfAngle};
    for (float from = HalfAngle; const float multiplier : multipliers) {
        const float to = from - sectorAngle;
        const Tone& tone = ToneOf(multiplier, multipliers);
        AddSectorShape(faces, from, to, tone.base, tone.light);
        const auto highlight = AddSectorShape(faces, from, to, glow, glow);
        highlight->SetSharedMaterial(light);
        // Black adds nothing under additive blending, so the highlight is unseen until it gets a
        // brighter tint.
        highlight->SetTint(Color::Black());

        // It also hides the jagged edge between two sectors.
        const auto divider = AddGroup(marks, "Divider", {10, OuterRadius - InnerRadius});
        AddRounded(PutOnDial(divider, to), Palette::Navy, 5);

        // The width is the arc at the inner radius, where the sector is narrowest: about 140 for
        // 20 degrees. The text shrinks to fit it.
        const Vec2 room(glm::radians(sectorAngle) * InnerRadius, OuterRadius - InnerRadius);
        const auto text = AddLabel(marks, TextStyles::Outlined(TextStyles::Title.size, tone.dark)).Size(room);
        parts.sectors.push_back({.textMultiplier = PutOnDial(text, (from + to) / 2),
                                 .sectorEndSpot = PutOnDial(AddGroup(hub, "SectorEnd", Vec2(0)), to),
                                 .imageToHighlight = highlight});
        from = to;
    }
    // It turns about its foot, on the hub, so that its tip points at the sector that the widget picks.
    parts.pointer = AddAboveHub(hub, "win/needle");
    return hub.Object().AddComponent<UIWidgetRoulette>(std::move(parts));
}

} // namespace pindra::scenes
