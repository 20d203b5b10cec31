#pragma once

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"

#include <vector>

namespace pindra::engine {

// Each particle draws its own value from between the two.
struct FloatRange {
    float min = 0;
    float max = min;
};

// Lengths are in the object's units and times in seconds.
struct ParticleSettings {
    Sprite sprite;

    int burst = 0;  // Particles at the start of each round.
    float rate = 0; // Particles a second while a round lasts.
    float duration = 1;
    bool loops = false;
    bool playsOnEnable = true;
    bool destroysObjectWhenDone = false;

    Vec3 area;            // The size of the box around the origin in which particles are born.
    float direction = 90; // About z; 90 is up.
    float spread = 360;   // The whole angle of the fan around `direction`.
    FloatRange lifetime{1};
    FloatRange speed{1};
    Vec3 gravity;
    float drag = 0; // Speed falls to 1/e in 1/drag seconds.

    FloatRange size{1}; // The width; the height keeps the sprite's proportions.
    FloatRange rotation;
    FloatRange spin;           // Degrees a second.
    std::vector<Color> colors; // Each particle takes one; white when there are none.

    // Factors at evenly spaced moments from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{Color::White(), Color::White(), Color::White().WithAlpha(0)};

    bool leavesParticlesBehind = false; // Particles stay where they are in the world when the object moves.
};

// Sparks, shards and confetti, which face the viewer and run on game time. Disabling it removes its particles.
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings, MaterialPtr material = nullptr);

    // Changes reach the particles that are born afterwards.
    ParticleSettings& Settings() { return _settings; }
    void SetStartColor(Color color) { _settings.colors.assign(1, color); }

    // Begins a round, with its burst.
    void Play();

    // Ends the emission; the particles live on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);

    // While it emits or has particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds LocalBounds() const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Paint(Painter& painter, Color tint) const override;

    void MoveParticles(float deltaSeconds);
    void ContinueRound(float deltaSeconds);
    void ReserveParticles();
    float Pick(FloatRange range) { return _random.Range(range.min, range.max); }

    ParticleSettings _settings;
    RandomGenerator _random;
    std::vector<Particle> _particles;
    Vec3 _lastPosition;
    float _roundSeconds = 0;
    float _particlesOwed = 0;
    bool _isEmitting = false;
    bool _hasPlayed = false;
};

} // namespace pindra::engine
