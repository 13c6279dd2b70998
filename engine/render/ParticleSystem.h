// ParticleSystem: confetti, sparkles, splashes and soap bubbles. Simulated on the CPU in
// world space each frame (in LateUpdate, after tweens have moved things), with the world's
// seeded random source, so a headless run makes exactly the particles a windowed one does.
// The renderer draws each particle as a camera-facing square of its size and colour.
// Particles live in a buffer reserved for maxParticles when the system starts, so
// simulating and drawing allocate nothing.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace eng {

// A value picked at random between min and max for each new particle; one number fixes it.
struct FloatRange {
    float min = 0.0f, max = 0.0f;
    FloatRange(float value = 0.0f) : min(value), max(value) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A colour picked on the line between two colours for each new particle.
struct ColorRange {
    glm::vec4 a{1.0f}, b{1.0f};
    ColorRange(glm::vec4 color = glm::vec4(1.0f)) : a(color), b(color) {}
    ColorRange(glm::vec4 first, glm::vec4 second) : a(first), b(second) {}
};

// `count` particles at once, `time` seconds into each cycle of the system.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

enum class ParticleShape {
    Cone,    // from a disc of `radius` facing the transform's forward, spreading up to `angle`
    Sphere,  // from inside a ball of `radius`, flying straight out
};

// The first members are what the renderer reads per particle, in this order.
struct Particle {
    glm::vec3 position{0.0f};
    float size = 0.0f;
    glm::vec4 color{1.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 0.0f;
};

class ParticleSystem : public Component {
public:
    // Main.
    float duration = 1.0f;    // seconds in one cycle of emission
    bool looping = true;      // start the next cycle when one ends; otherwise stop emitting
    bool playOnAwake = true;  // plays when it starts
    int maxParticles = 256;   // more are not emitted while this many live
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{2.0f};
    FloatRange startSize{0.1f};
    ColorRange startColor;
    float gravityModifier = 0.0f;  // 1 falls at 9.81 m/s²

    // Emission.
    float rateOverTime = 10.0f;     // particles per second
    float rateOverDistance = 0.0f;  // particles per metre the system's transform travels
    std::vector<ParticleBurst> bursts;

    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.0f;  // cone spread, degrees from forward
    float radius = 0.0f;

    // Drawing.
    std::shared_ptr<const Texture> texture;  // null: plain squares
    bool additive = false;                   // glows: adds light instead of covering

    void Play();
    // Stops emitting; living particles fly on unless `clear` removes them at once.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances the system by `seconds`; LateUpdate calls it with the frame's delta time.
    void Simulate(float seconds);

    // Emitting: from Play until Stop, or until a one-shot cycle ends and its last particle dies.
    bool isPlaying() const { return playing_; }
    // Playing, or particles still flying.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    float time() const { return time_; }  // seconds into the current cycle

    void Start() override;
    void LateUpdate() override;

private:
    void EmitAt(int count, glm::vec3 from, glm::vec3 to);
    void EmitBursts(float from, float to);  // bursts with from <= time < to

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float timeCarry_ = 0.0f;      // fractions of a particle owed by rateOverTime
    float distanceCarry_ = 0.0f;  // and by rateOverDistance
    glm::vec3 lastPosition_{0.0f};
};

}  // namespace eng
