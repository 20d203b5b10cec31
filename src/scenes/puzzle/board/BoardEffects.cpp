/*
 * Fills an empty scene object with short particle bursts and, for the hammer, one animated sprite.
 * Each public builder puts its main burst on the object itself and gives that burst alone
 * `destroysObjectWhenDone`, so it decides when the whole effect goes, children included. Flash,
 * sparks and hammer are such children, and must therefore be done by the time the main burst is.
 */
#include "scenes/puzzle/board/BoardEffects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/helpers/ExtensionMethods.h"

namespace pindra::scenes {
namespace {

// Three orders are in use within the effects' queue: 1 for shards and puffs, 2 for sparkles and
// flashes, 3 for the hammer, which thus covers its own flash.
MaterialPtr EffectMaterial(int order) {
    return Share(Material("sprite", gameplay::BoardEffectsQueue + order));
}

// A single glow with no speed, which swells where it stands: at size 5 it goes from 2.5 to 5.5.
void AddFlash(SceneObject& parent, Color color, float size) {
    parent.CreateChild("Flash").AddComponent<ParticleSystem>(
        ParticleSettings{
            .sprite = Sprite("fx/glow"),
            .burst = 1,
            .duration = 0.1f,
            .lifetime = {0.3f},
            .speed = {0},
            .size = {size},
            .colors = {color},
            .sizeOverLife = {0.5f, 1, 1.1f},
        },
        EffectMaterial(2));
}

// The plate breaks at the tap, so the hammer is first seen on impact; it rebounds and fades.
void AddHammer(SceneObject& parent) {
    SceneObject& holder = parent.CreateChild("Hammer");
    SceneObject& grip = holder.CreateChild("Grip");
    // The strike turns the grip about this point, to the right of the impact and above it, so the
    // sprite swings in an arc instead of spinning on the tap.
    grip.SetLocalPosition({1.72f, 0.68f, 0});
    auto& picture = grip.AddComponent<SpriteRenderer>(Sprite("puzzle/board/hammer"), EffectMaterial(3));

    // Times are fractions of the 0.5 s strike. The angle overshoots to 3 degrees after 0.03 s,
    // settles at 0 after 0.1 s and then swings back to -50, while the fade takes the last 0.2 s.
    // The references stay valid because the animator sits on the holder itself.
    const auto swing = [&holder, &grip, &picture,
                        angle = Curve{{0, -14}, {0.06f, 3}, {0.2f, 0}, {0.65f, -42}, {1, -50}},
                        alpha = Curve{{0.6f, 1}, {1, 0}}](float t) {
        // The effect is scaled down for small plates, but the hammer keeps its size; this runs
        // with each sample, so it also holds if the scale is set after building.
        gameplay::ExtensionMethods::SetGlobalScale(holder, Vec3(1));
        grip.SetLocalRotation(RotationZ(angle.Evaluate(t)));
        picture.SetTint(Color::White().WithAlpha(alpha.Evaluate(t)));
    };
    holder.AddComponent<Animator>().AddState({.name = "Strike", .duration = 0.5s, .sample = swing});
}

} // namespace

void BuildHammerHit(SceneObject& object) {
    object.AddComponent<ParticleSystem>(
        ParticleSettings{
            .sprite = Sprite("fx/sparkle"),
            .burst = 12,
            .duration = 0.5f,
            .destroysObjectWhenDone = true,
            .lifetime = {0.3f, 0.5f},
            .speed = {10, 20},
            .drag = 5,
            .size = {1, 1.7f},
            .spin = {-200, 200},
            .sizeOverLife = {1, 0.8f, 0},
        },
        EffectMaterial(2));
    AddFlash(object, Color::White(), 5);
    AddHammer(object);
}

void BuildPlateShards(SceneObject& object) {
    // The area matches the 4 units of the plate the effect is drawn for, so shards start all over
    // it and not just at the tap.
    object.AddComponent<ParticleSystem>(
        ParticleSettings{
            .sprite = Sprite("puzzle/board/shard"),
            .burst = 22,
            .duration = 0.1f,
            .destroysObjectWhenDone = true,
            .area = {4, 4, 0},
            .spread = 240,
            .lifetime = {0.55f, 0.9f},
            .speed = {5, 15},
            .gravity = {0, -45, 0},
            .size = {0.7f, 1.7f},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .sizeOverLife = {1, 1, 0.6f},
        },
        EffectMaterial(1));
}

void BuildBombBlast(SceneObject& object) {
    // Puffs live at least 0.6 s, the longest that a spark lives, so the main burst doesn't cut the
    // sparks short. The last two colours are the same grey, so the smoke ends by fading alone.
    object.AddComponent<ParticleSystem>(
        ParticleSettings{
            .sprite = Sprite("puzzle/board/puff"),
            .burst = 14,
            .duration = 0.1f,
            .destroysObjectWhenDone = true,
            .lifetime = {0.6f, 0.95f},
            .speed = {1.5f, 7},
            .gravity = {0, 2, 0},
            .drag = 4.5f,
            .size = {1, 1.7f},
            .rotation = {0, 360},
            .spin = {-60, 60},
            .sizeOverLife = {0.4f, 1, 1.1f, 0.9f},
            .colorOverLife = {Color::Hex(0xfff3a0), Color::Hex(0xff9a2e), Color::Hex(0xb8503c),
                              Color::Hex(0x5a5566, 0.7f), Color::Hex(0x5a5566, 0)},
        },
        EffectMaterial(1));
    object.CreateChild("Sparks").AddComponent<ParticleSystem>(
        ParticleSettings{
            .sprite = Sprite("fx/sparkle"),
            .burst = 16,
            .duration = 0.1f,
            .lifetime = {0.35f, 0.6f},
            .speed = {7, 14},
            .gravity = {0, -10, 0},
            .drag = 3,
            .size = {0.3f, 0.6f},
            .colors = {Color::Hex(0xffe066), Color::White()},
        },
        EffectMaterial(2));
    AddFlash(object, Color::Hex(0xfff2b8), 4.5f);
}

} // namespace pindra::scenes
