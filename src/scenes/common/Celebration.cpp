/*
 * Sets up the particle effects for celebrations by filling in settings and handing them to one
 * emitter helper. Confetti is three emitters with a common look: two single bursts from the sides
 * and a looping fall. Sparkles loop too, while the star burst fires once. The caller places the
 * sparkles and stars through the node it gets back, but confetti places itself.
 */
#include "scenes/common/Celebration.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "scenes/theme/Elements.h"

namespace pindra::scenes {

namespace {

Node<> AddEmitter(SceneObject& parent, std::string name, ParticleSettings settings) {
    const auto emitter = AddGroup(parent, std::move(name), Vec2(0)).Floating();
    emitter.Object().AddComponent<ParticleSystem>(std::move(settings)).SetSeenByCameras(false);
    return emitter;
}

// Holds just what the shots and the fall share. Each caller adds its own emission, by burst or by
// rate, and its own speed.
ParticleSettings Confetti() {
    return {.sprite = Sprite("fx/confetti"),
            .lifetime = {2.4f, 3.6f},
            .gravity = {0, -620, 0},
            .drag = 2,
            .size = {24, 42},
            .rotation = {0, 360},
            .spin = {-320, 320},
            .colors = {Tones::Green.light, Tones::Blue.light, Tones::Red.light, Tones::Purple.light, Palette::Gold,
                       Color::White()}};
}

} // namespace

void AddConfetti(SceneObject& parent) {
    for (const float side : {-1.0f, 1.0f}) {
        ParticleSettings shot = Confetti();
        shot.burst = 45;
        // The two shots mirror each other about 90: side -1 stands at x 0 and points to 64, side 1
        // stands at x 1 and points to 116.
        shot.direction = 90 + side * 26;
        shot.spread = 44;
        shot.speed = {900, 2900};
        AddEmitter(parent, "ConfettiShot", shot).On({0.5f + side / 2, 0.42f});
    }

    ParticleSettings fall = Confetti();
    fall.rate = 9;
    fall.loops = true;
    fall.area = {Canvas::ReferenceWidth, 0, 0};
    fall.speed = {0, 240};
    // Raised by the largest piece, 42, so that pieces appear beyond the top edge and drift into
    // view.
    AddEmitter(parent, "ConfettiFall", fall).On(Anchor::Top, {0, fall.size.max});
}

Node<> AddSparkles(SceneObject& parent, float size) {
    // The area is lower than it is wide: a size of 300 gives 300 by 240. Each sparkle grows from
    // nothing and shrinks back to nothing, so none pops in or out.
    return AddEmitter(parent, "Sparkles",
                      {.sprite = Sprite("fx/sparkle"),
                       .rate = 6,
                       .loops = true,
                       .area = {size, size * 0.8f, 0},
                       .lifetime = {0.6f, 1},
                       .speed = {0, 20},
                       .size = {44, 90},
                       .spin = {-60, 60},
                       .colors = {Color::White(), Palette::Gold},
                       .sizeOverLife = {0, 1, 0}});
}

Node<> AddStarBurst(SceneObject& parent) {
    return AddEmitter(parent, "StarBurst",
                      {.sprite = Sprite("win/star"),
                       .burst = 18,
                       .lifetime = {0.8f, 1.3f},
                       .speed = {900, 1700},
                       .gravity = {0, -500, 0},
                       .drag = 3,
                       .size = {50, 100},
                       .rotation = {0, 360},
                       .spin = {-200, 200}});
}

} // namespace pindra::scenes
