#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace eng {
namespace {

constexpr float kGravity = 9.81f;
// A cycle shorter than this would make the burst loop spin; nobody wants one anyway.
constexpr float kShortestCycle = 0.001f;

float Pick(Random& rng, const FloatRange& r) { return r.min == r.max ? r.min : rng.Range(r.min, r.max); }

// A unit direction around +z, uniform over the cap up to `degrees` from it.
glm::vec3 DirectionInCone(Random& rng, float degrees) {
    const float cosMax = std::cos(glm::radians(std::clamp(degrees, 0.0f, 180.0f)));
    const float z = 1.0f - rng.Value() * (1.0f - cosMax);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float phi = rng.Value() * glm::two_pi<float>();
    return {ring * std::cos(phi), ring * std::sin(phi), z};
}

}  // namespace

void ParticleSystem::Start() {
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    lastPosition_ = transform().position();
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::LateUpdate() { Simulate(world().time.deltaTime); }

void ParticleSystem::Play() {
    if (emitting_) return;
    playing_ = emitting_ = true;
    time_ = timeCarry_ = distanceCarry_ = 0.0f;
    lastPosition_ = transform().position();  // where it was before does not count as travel
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    const glm::vec3 here = transform().position();
    EmitAt(count, here, here);
}

void ParticleSystem::Simulate(float seconds) {
    const glm::vec3 fall(0.0f, -kGravity * gravityModifier * seconds, 0.0f);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            p = particles_.back();  // order does not matter; keep the living packed
            particles_.pop_back();
            continue;
        }
        p.velocity += fall;
        p.position += p.velocity * seconds;
        ++i;
    }

    const glm::vec3 here = transform().position();
    if (emitting_) {
        const float cycle = std::max(duration, kShortestCycle);
        float from = time_;
        float to = time_ + seconds;
        float emittingSeconds = seconds;
        if (!looping && to >= cycle) {
            emittingSeconds = cycle - from;
            to = cycle;
            emitting_ = false;
        }
        while (looping && to >= cycle) {
            EmitBursts(from, cycle);
            from = 0.0f;
            to -= cycle;
        }
        EmitBursts(from, to);
        time_ = to;

        timeCarry_ += rateOverTime * emittingSeconds;
        const int timed = static_cast<int>(timeCarry_);
        timeCarry_ -= static_cast<float>(timed);
        EmitAt(timed, here, here);

        distanceCarry_ += rateOverDistance * glm::length(here - lastPosition_);
        const int trail = static_cast<int>(distanceCarry_);
        distanceCarry_ -= static_cast<float>(trail);
        EmitAt(trail, lastPosition_, here);
    }
    lastPosition_ = here;
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitBursts(float from, float to) {
    const glm::vec3 here = transform().position();
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) EmitAt(b.count, here, here);
}

void ParticleSystem::EmitAt(int count, glm::vec3 from, glm::vec3 to) {
    const size_t limit = static_cast<size_t>(std::max(maxParticles, 0));
    count = std::min(count, static_cast<int>(limit - std::min(limit, particles_.size())));
    if (count <= 0) return;
    particles_.reserve(limit);  // nothing to do unless maxParticles grew since Start

    Random& rng = world().random;
    const glm::quat rotation = transform().rotation();
    for (int k = 0; k < count; ++k) {
        // Spread a trail's particles along the path travelled this frame.
        const float along = static_cast<float>(k + 1) / static_cast<float>(count);
        glm::vec3 direction, offset;
        if (shape == ParticleShape::Cone) {
            direction = DirectionInCone(rng, angle);
            const float r = radius * std::sqrt(rng.Value());
            const float phi = rng.Value() * glm::two_pi<float>();
            offset = {r * std::cos(phi), r * std::sin(phi), 0.0f};
        } else {
            direction = DirectionInCone(rng, 180.0f);
            offset = direction * (radius * std::cbrt(rng.Value()));
        }
        Particle p;
        p.position = glm::mix(from, to, along) + rotation * offset;
        p.velocity = rotation * direction * Pick(rng, startSpeed);
        p.size = Pick(rng, startSize);
        p.lifetime = Pick(rng, startLifetime);
        p.color = glm::mix(startColor.a, startColor.b, rng.Value());
        p.age = 0.0f;
        particles_.push_back(p);
    }
}

}  // namespace eng
