/*
 * Simulates short-lived effect particles on the CPU. Burst adds its particles at once, while Sweep
 * only queues a moving emitter that Update feeds through EmitSweep; both routes end in Add, which
 * enforces the cap. Update runs the sweeps before it moves, ages and removes particles, so what a
 * sweep emits takes its first step in the same call.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {

float ParticleSystem::Uniform(float low, float high) {
    return random_.Range(low, high);
}

// At the cap the new particle is dropped silently. Its random values are already drawn by then, so
// the cap does not shift the sequence for later effects.
void ParticleSystem::Add(const Particle& particle) {
    if (particles_.size() < maxParticles) {
        particles_.push_back(particle);
    }
}

void ParticleSystem::Burst(const BurstDesc& desc) {
    const int count = std::max(0, desc.count);
    for (int i = 0; i < count; ++i) {
        // Mostly upwards and outwards, so a burst reads as a pop from the cube.
        const float yaw = Uniform(0.0f, 6.2831853f);
        const float pitch = Uniform(0.15f, 1.45f);
        const glm::vec3 direction{std::cos(yaw) * std::cos(pitch), std::sin(pitch),
                                  std::sin(yaw) * std::cos(pitch)};
        Particle particle;
        particle.position = desc.position;
        particle.velocity = direction * desc.speed * Uniform(0.45f, 1.25f);
        // Small shifts in brightness keep a burst from looking flat.
        const float shade = Uniform(0.85f, 1.15f);
        particle.colour = {glm::min(glm::vec3(desc.colour) * shade, glm::vec3(1.0f)), desc.colour.a};
        particle.size = desc.size * Uniform(0.6f, 1.3f);
        particle.spin = Uniform(-9.0f, 9.0f);
        particle.angle = Uniform(0.0f, 6.2831853f);
        particle.lifetime = desc.lifetime * Uniform(0.7f, 1.2f);
        // Every fourth particle glows, starting with the first: a burst of 28 gives 7 glows and 21
        // confetti.
        particle.shape = (i % 4 == 0) ? ParticleShape::Glow : ParticleShape::Confetti;
        Add(particle);
    }
}

void ParticleSystem::Sweep(const SweepDesc& desc) {
    ActiveSweep sweep;
    sweep.desc = desc;
    // EmitSweep divides by the duration, so zero and negative values are raised to 0.01 s.
    sweep.desc.duration = std::max(desc.duration, 0.01f);
    sweeps_.push_back(sweep);
}

void ParticleSystem::Clear() {
    particles_.clear();
    sweeps_.clear();
}

void ParticleSystem::EmitSweep(ActiveSweep& sweep, float dt) {
    const SweepDesc& desc = sweep.desc;
    const float t = std::min(sweep.elapsed / desc.duration, 1.0f);
    const glm::vec3 head = desc.from + (desc.to - desc.from) * t;
    // Normalising a zero vector would give NaN, so a sweep that goes nowhere gets a fixed
    // direction.
    const glm::vec3 along = glm::length(desc.to - desc.from) > 0.0f ? glm::normalize(desc.to - desc.from)
                                                                    : glm::vec3(1.0f, 0.0f, 0.0f);
    // The head itself: a short-lived glow that the next frame replaces.
    Particle glow;
    glow.position = head;
    glow.colour = desc.colour;
    glow.size = desc.size * 3.0f;
    glow.lifetime = 0.12f;
    glow.shape = ParticleShape::Glow;
    glow.gravityScale = 0.0f;
    Add(glow);

    // Carries the fraction of a spark between steps. At 220 per second and 1/60 s the debt grows
    // by 3.67: the first step emits 3 and keeps 0.67, the next reaches 4.33 and emits 4.
    sweep.emitDebt += desc.sparksPerSecond * dt;
    while (sweep.emitDebt >= 1.0f) {
        sweep.emitDebt -= 1.0f;
        Particle spark;
        spark.position = head + glm::vec3(Uniform(-0.1f, 0.1f), Uniform(-0.25f, 0.25f), Uniform(-0.1f, 0.1f));
        spark.velocity =
            -along * Uniform(0.5f, 2.0f) + glm::vec3(0.0f, Uniform(-1.0f, 2.0f), Uniform(-0.5f, 0.5f));
        spark.colour = desc.colour;
        spark.size = desc.size * Uniform(0.4f, 1.0f);
        spark.lifetime = Uniform(0.3f, 0.6f);
        spark.shape = ParticleShape::Glow;
        spark.gravityScale = 0.3f;
        Add(spark);
    }
}

void ParticleSystem::Update(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    for (auto& sweep : sweeps_) {
        sweep.elapsed += dt;
        EmitSweep(sweep, dt);
    }
    // Removed only after emitting, so the last step still draws the head at the end point, where t
    // is capped at 1.
    sweeps_.erase(std::remove_if(sweeps_.begin(), sweeps_.end(),
                                 [](const ActiveSweep& s) { return s.elapsed >= s.desc.duration; }),
                  sweeps_.end());

    // Exponential decay slows particles equally however the time is split into steps; a drag of
    // 1.2 over 1/60 s keeps about 98% of the speed.
    const float damping = std::exp(-drag * dt);
    for (auto& particle : particles_) {
        particle.age += dt;
        particle.velocity = particle.velocity * damping + gravity * particle.gravityScale * dt;
        particle.position += particle.velocity * dt;
        particle.angle += particle.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

}  // namespace Engine
