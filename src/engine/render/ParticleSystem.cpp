/*
 * Emits, moves and draws particles that are kept in the object's own units. `Play` starts a round
 * with a burst, and `OnLateFrame` then moves what is alive before it emits more. An idle system
 * pauses that step, and `Emit` resumes it. `Paint` builds one mesh of quads that face the camera,
 * so all particles go to the painter in a single call.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace pindra::engine {
namespace {

// The keys lie evenly over the lifetime: with 3 keys, moment 0.75 is place 1.5, halfway between
// the last two.
template <class T>
T AtMoment(const std::vector<T>& keys, float moment, const T& withoutKeys) {
    if (keys.size() < 2)
        return keys.empty() ? withoutKeys : keys.front();
    const float place = moment * static_cast<float>(keys.size() - 1);
    // The limit keeps `before + 1` inside the keys at moment 1.
    const std::size_t before = std::min(static_cast<std::size_t>(place), keys.size() - 2);
    return Lerp(keys[before], keys[before + 1], place - static_cast<float>(before));
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, MaterialPtr material)
    : Drawable(std::move(material)), _settings(std::move(settings)), _random(Random::Next()) {}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (_settings.playsOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    Drawable::OnDisable();
}

// Particles still alive from an earlier round stay.
void ParticleSystem::Play() {
    ReserveParticles();
    _isEmitting = _hasPlayed = true;
    _roundSeconds = _particlesOwed = 0;
    Emit(_settings.burst);
}

// Room for the most that can be alive at once, so that a steady effect never allocates.
void ParticleSystem::ReserveParticles() {
    const float longest = std::max(_settings.lifetime.min, _settings.lifetime.max);
    // Bursts of several rounds can overlap: a lifetime of 2.5 and a duration of 1 give 4 rounds.
    // With a burst of 10 and a rate of 20 that reserves 40 + 50 + 2 particles.
    const float rounds = _settings.loops && _settings.duration > 0 ? std::ceil(longest / _settings.duration) + 1 : 1;
    _particles.reserve(static_cast<std::size_t>(rounds * _settings.burst + _settings.rate * longest) + 2);
}

void ParticleSystem::Emit(int count) {
    // Without this, particles emitted while the step is paused would never move or end.
    ResumeStep(LateFrame);
    const int colorCount = static_cast<int>(_settings.colors.size());
    for (int i = 0; i < count; ++i) {
        const FloatRange half{-0.5f, 0.5f};
        // `spread` is the whole angle: direction 90 and spread 30 give headings from 75 to 105.
        const float heading = _settings.direction + _settings.spread * Pick(half);
        // The least lifetime keeps `Paint` from dividing an age by zero.
        _particles.push_back({
            .position = _settings.area * Vec3{Pick(half), Pick(half), Pick(half)},
            .velocity = RotationZ(heading) * Vec3(Pick(_settings.speed), 0, 0),
            .color = colorCount > 0 ? _settings.colors[_random.Range(0, colorCount)] : Color::White(),
            .size = Pick(_settings.size),
            .rotation = Pick(_settings.rotation),
            .spin = Pick(_settings.spin),
            .lifetime = std::max(Pick(_settings.lifetime), 1e-3f),
        });
    }
}

void ParticleSystem::OnLateFrame() {
    // Moving comes first, so that particles emitted in this frame are drawn where they start.
    MoveParticles(Time::DeltaSeconds());
    if (_isEmitting)
        ContinueRound(Time::DeltaSeconds());
    if (IsPlaying())
        return;
    // `_hasPlayed` keeps an effect that has yet to start from destroying its object.
    if (_settings.destroysObjectWhenDone && _hasPlayed)
        Object().Destroy();
    else
        PauseStep(LateFrame); // Until it emits again: a board holds an idle effect on every plate.
}

void ParticleSystem::MoveParticles(float deltaSeconds) {
    // The old position, seen from the object now, is the shift that undoes its move. If it went
    // from x 2 to 5 unturned and unscaled, this is -3, and a particle at 1 goes to -2, still 3 in
    // the world.
    const Vec3 wayBack = _settings.leavesParticlesBehind ? Object().InverseTransformPoint(_lastPosition) : Vec3();
    _lastPosition = Object().Position();

    // An exponential, so that drag alone slows particles equally at any frame rate: two half steps
    // multiply to one whole step.
    const float keptSpeed = std::exp(-_settings.drag * deltaSeconds);
    for (Particle& particle : _particles) {
        // An effect is often placed only after it was made, and its first particles must come along.
        if (particle.age > 0)
            particle.position += wayBack;
        // Raised after the check above, so a new particle skips the shift only until time has
        // passed for it.
        particle.age += deltaSeconds;
        particle.velocity = particle.velocity * keptSpeed + _settings.gravity * deltaSeconds;
        particle.position += particle.velocity * deltaSeconds;
        particle.rotation += particle.spin * deltaSeconds;
    }
    // Those that stay are younger than their lifetime, which keeps the moment in `Paint` below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::ContinueRound(float deltaSeconds) {
    const float secondsLeft = _settings.duration - _roundSeconds;
    // Fractions carry over: a rate of 25 and frames of 0.1 seconds owe 2.5, so 2 are emitted, then
    // 3. A round that does not loop counts only the time it has left, however long the frame.
    _particlesOwed += _settings.rate * (_settings.loops ? deltaSeconds : std::min(deltaSeconds, secondsLeft));
    const float whole = std::floor(_particlesOwed);
    _particlesOwed -= whole;
    Emit(static_cast<int>(whole));

    _roundSeconds += deltaSeconds;
    if (_roundSeconds < _settings.duration)
        return;
    // Without looping, emission ends here, while living particles go on until their lifetimes end.
    _isEmitting = _settings.loops;
    if (_isEmitting) {
        _roundSeconds = 0;
        Emit(_settings.burst);
    }
}

Bounds ParticleSystem::LocalBounds() const {
    Bounds bounds;
    for (const Particle& particle : _particles)
        bounds.Include(particle.position);
    return bounds;
}

void ParticleSystem::Paint(Painter& painter, Color tint) const {
    // Most of a board's systems are idle, and finding which way the camera faces one costs a walk up its parents.
    if (_particles.empty())
        return;
    // The object's rotation is applied again when the mesh is drawn, so it is taken out here.
    const Quat facing = glm::inverse(Object().Rotation()) * painter.Facing();
    // Scales the width to 1 and keeps the proportions, so a particle's size is its width: a sprite
    // of 200 by 100 gives halves of 0.5 and 0.25.
    const Vec2 halfShape = _settings.sprite.Size() / _settings.sprite.Size().x / 2.0f;

    Mesh& mesh = painter.ScratchMesh();
    for (const Particle& particle : _particles) {
        const float moment = particle.age / particle.lifetime;
        const Color color = particle.color * AtMoment(_settings.colorOverLife, moment, Color::White());
        const Vec2 half = halfShape * particle.size * AtMoment(_settings.sizeOverLife, moment, 1.0f);
        // The spin is applied first, within the picture's plane, and then the quad is turned to
        // the camera.
        const Quat turn = facing * RotationZ(particle.rotation);
        const auto corner = [&](float u, float v) {
            return Vertex{particle.position + turn * Vec3(half * Vec2(2 * u - 1, 2 * v - 1), 0), {u, v}, color};
        };
        mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
    painter.DrawMesh(mesh, _settings.sprite, tint);
}

} // namespace pindra::engine
