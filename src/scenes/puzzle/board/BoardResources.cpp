/*
 * Builds the looks and moving parts of ropes, shutters, ice and bombs, and hands the four builders
 * over as functions to be run on an empty object. Each one makes its meshes, sprites and
 * animations first and then adds the gameplay component, which receives references to them. Ice
 * also depends on where it is built, since it reads its number of parts from the hole above it.
 */
#include "scenes/puzzle/board/BoardResources.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/board/Hole.h"
#include "gameplay/helpers/TargetFollower.h"
#include "gameplay/mechanics/ScrewBomb.h"
#include "gameplay/mechanics/ScrewIce.h"
#include "gameplay/mechanics/ScrewShutter.h"
#include "gameplay/rope/RopeChain.h"
#include "gameplay/rope/RopeDescriptor.h"
#include "scenes/puzzle/board/BoardEffects.h"
#include "scenes/puzzle/board/PlateMesh.h"

namespace pindra::scenes {
namespace {

using namespace gameplay;

// Degrees run anticlockwise from the right: `Polar(90, 1)` is straight up.
Vec2 Polar(float degrees, float radius) {
    return RotationZ(degrees) * Vec3(radius, 0, 0);
}

void BuildRope(SceneObject& object) {
    // Comes first, because the rope's picture draws the mesh that this chain owns.
    auto& chain = object.AddComponent<RopeChain>(0.24f, 0.85f * ScrewRadius);
    const MaterialPtr material = Share(Material("rope"));

    SceneObject& shadowObject = object.CreateChild("Shadow");
    shadowObject.SetLocalPosition({0.02f, -0.09f, 0});
    // Unlike the picture, the shadow starts without a mesh; its renderer goes to `RopeDescriptor`
    // below. Both share one material and differ by tint, and the picture's sorting order keeps it
    // on top.
    auto& shadow = shadowObject.AddComponent<MeshRenderer>(nullptr, material);
    shadow.SetTint(Color::Black().WithAlpha(0.22f));
    auto& picture = object.AddComponent<MeshRenderer>(chain.GetMesh(), material);
    picture.SetTint(Color::Hex(0xe9b872));
    picture.SetSortingOrder(1);

    auto& start = object.CreateChild("Start").AddComponent<TargetFollower>();
    auto& end = object.CreateChild("End").AddComponent<TargetFollower>();
    // At each key the curve gives more than it is asked for: 0.4 more at 0, 0.25 more at 2 and 0.3
    // more at 10.
    auto& rope = object.AddComponent<RopeDescriptor>(RopeDescriptor::Parts{
        .startTargetFollower = start,
        .endTargetFollower = end,
        .chain = chain,
        .ropeMeshRenderer = picture,
        .shadow = shadow,
        .lengthCurve = {{0, 0.4f}, {2, 2.25f}, {10, 10.3f}},
    });
    // The rope and its followers refer to each other. The rope needs both followers to be
    // constructed, so they learn of it only afterwards.
    start.SetRope(rope);
    end.SetRope(rope);
}

// Each shutter's doors cost a draw call, so they show only while they slide; at rest the ring's picture has them.
void BuildShutter(SceneObject& object) {
    // Serves both as the scale of the centre and as the distance that each door slides, so the two
    // stay in step.
    constexpr float Opening = 0.42f;
    SceneObject& centre = object.CreateChild("Centre");
    centre.SetLocalScale(Opening);

    std::vector<Ref<Drawable>> doors;
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& door = object.CreateChild("Door");
        // One picture does for both doors, mirrored for the left one. `show` reads the sign of
        // this scale as the door's direction, and its size would stretch the slide.
        door.SetLocalScale({side, 1, 1});
        doors.emplace_back(
            door.AddComponent<SpriteRenderer>(Sprite("puzzle/board/shutter_door"), Share(Material("shutter"))));
        // `Idle` has no sample that would hide the doors, so they must start hidden.
        doors.back()->SetEnabled(false);
    }

    const Sprite openRing("puzzle/board/shutter_open"), closedRing("puzzle/board/shutter_closed");
    auto& ring = object.AddComponent<SpriteRenderer>(openRing);
    // `shut` runs from 0, open, to 1, closed. At 0.5 the doors are 0.21 either side of the centre,
    // over the open ring. The closed ring needs exactly 1, so an easing used here has to end on
    // its exact value. The ring is captured by reference, as a copy would change nothing on
    // screen.
    const auto show = [=, &ring](float shut) {
        ring.SetSprite(shut == 1 ? closedRing : openRing);
        for (const Ref<Drawable>& door : doors) {
            door->SetEnabled(shut > 0 && shut < 1);
            door->Object().SetLocalPosition({door->Object().LocalScale().x * Opening * (1 - shut), 0, 0});
        }
    };

    auto& animator = object.AddComponent<Animator>();
    animator.AddState({.name = "Idle"});
    // The doors gather speed as they close and lose it as they open: halfway through either state
    // they are still, or already, 0.315 out.
    animator.AddState({.name = "Close", .duration = 0.22s, .sample = [=](float t) { show(Eased(Ease::InQuad, t)); }});
    animator.AddState(
        {.name = "Open", .duration = 0.22s, .sample = [=](float t) { show(1 - Eased(Ease::OutQuad, t)); }});
    // `Idle` looks open already, so it leads only to `Close`; after that the animator alternates
    // between `Close` and `Open` and never returns to `Idle`.
    animator.AddTransition({.from = "Idle", .to = "Close", .whenTrue = ScrewShutter::Blocked});
    animator.AddTransition({.from = "Open", .to = "Close", .whenTrue = ScrewShutter::Blocked});
    animator.AddTransition({.from = "Close", .to = "Open", .whenFalse = ScrewShutter::Blocked});
    object.AddComponent<ScrewShutter>(ScrewShutter::Parts{animator, doors, ring, centre});
}

// Part `index` of a rough crystal that is cut like a cake, larger than it is shown: the rim of a plate is too broad for
// it.
std::vector<Vec2> IceOutline(int index, int count) {
    const float span = 360.0f / static_cast<float>(count);
    // A step is about 30 degrees or more, and at least one is made however thin the slice. Three
    // parts give 120 degrees and 4 steps each, so 5 points on the rim plus the centre.
    const int steps = std::max(static_cast<int>(span / 30), 1);
    std::vector<Vec2> outline;
    // A slice needs the centre and both of its ends. A single part is a full circle of 12 points,
    // where the centre would cut a notch and a 13th point would repeat the first.
    if (count > 1)
        outline.emplace_back(0);
    for (int i = 0; i < steps + (count > 1); ++i) {
        const float turned = span * (static_cast<float>(index) + static_cast<float>(i) / static_cast<float>(steps));
        // Starts at the top and goes clockwise. Every second point lies farther out, which makes
        // the edge jagged.
        outline.push_back(Polar(90 - turned, i % 2 == 1 ? 1.4f : 1.18f));
    }
    return outline;
}

IcePeace& BuildIcePart(SceneObject& object, int index, int count) {
    const Color ice = Color::Hex(0x96dcff);
    // The direction of the slice's middle, counted as in `IceOutline`: part 0 of 3 covers 90 down
    // to -30 degrees, so its middle is at 30.
    const float middle = 90 - 360 * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);

    SceneObject& wholeObject = object.CreateChild("Whole");
    wholeObject.SetLocalScale(0.42f);
    // With a reach of 0 the corners stay sharp, but `Rounded` is still needed: it turns the
    // clockwise outline into the anticlockwise one that `Face` takes.
    auto& whole = wholeObject.AddComponent<MeshRenderer>(
        PlateMesh::Face(PlateMesh::Rounded(IceOutline(index, count), 0), 0, 0.47f), Share(Material("plate")));
    whole.SetTint(ice);

    IcePeace::Parts parts{.whole = whole};
    // For a middle of 30 degrees the shards sit at -10, 30 and 70, turned to -90, 30 and 150, so
    // that they don't look like copies.
    for (const float turn : {-40.0f, 0.0f, 40.0f}) {
        SceneObject& shardObject = object.CreateChild("Shard");
        shardObject.SetLocalPosition(Vec3(Polar(middle + turn, 0.34f), 0));
        shardObject.SetLocalRotation(RotationZ(middle + 3 * turn));
        auto& shard = shardObject.AddComponent<SpriteRenderer>(Sprite("puzzle/board/shard"));
        shard.SetSize(Vec2(0.36f));
        shard.SetTint(ice);
        parts.shards.emplace_back(shard);
    }
    // Doesn't play when enabled, or the ice would sparkle as soon as it appeared; `IcePeace` gets
    // it to start later. The sparkles fly outwards from the slice's middle.
    parts.ps = object.AddComponent<ParticleSystem>(
        ParticleSettings{
            .sprite = Sprite("fx/sparkle"),
            .burst = 7,
            .duration = 0.1f,
            .playsOnEnable = false,
            .direction = middle,
            .spread = 150,
            .lifetime = {0.3f, 0.5f},
            .speed = {0.8f, 1.8f},
            .gravity = {0, -3, 0},
            .size = {0.1f, 0.2f},
            .colors = {ice, Color::White()},
        },
        Share(Material("sprite", BoardEffectsQueue)));
    return object.AddComponent<IcePeace>(std::move(parts));
}

// With as many parts as its hole starts with, so that the last one breaks as the screw comes free.
void BuildIce(SceneObject& object) {
    // The object must already hang below its hole, and the hole must have its component. Without
    // one the default settings give the count; a count of 0 makes a `ScrewIce` with no parts.
    const Hole* const hole = object.GetComponentInParent<Hole>();
    const int count = (hole ? hole->GetSettings() : Hole::Settings()).startIceParts;
    std::vector<Ref<IcePeace>> parts;
    for (int i = 0; i < count; ++i)
        parts.emplace_back(BuildIcePart(object.CreateChild("Part"), i, count));
    object.AddComponent<ScrewIce>(std::move(parts));
}

// On the screw's shoulder, where it leaves the colour and the head in sight; the hole chooses which one. The picture
// may be mirrored there, and the number never is.
void BuildBomb(SceneObject& object) {
    SceneObject& root = object.CreateChild("BombRoot");
    root.SetLocalPosition({0.36f, 0.34f, 0});
    // On a child of its own, while the text sits on the root: mirroring this object leaves the
    // number readable, and moving the root moves both.
    auto& picture = root.CreateChild("Picture").AddComponent<SpriteRenderer>(Sprite("puzzle/board/bomb"));
    picture.SetSortingOrder(1);
    auto& text = root.AddComponent<TextMesh>("", TextStyle{.size = 0.46f, .minFitScale = 0.5f}, Vec2(0.48f, 0.6f));
    text.SetSortingOrder(1);
    object.AddComponent<ScrewBomb>(ScrewBomb::Parts{root, text, picture, BuildBombBlast});
}

} // namespace

ResourceManager::Parts BoardResources() {
    return {.rope = BuildRope, .shutter = BuildShutter, .ice = BuildIce, .bomb = BuildBomb};
}

} // namespace pindra::scenes
