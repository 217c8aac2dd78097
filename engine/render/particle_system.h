#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/random.h"

namespace Engine {

enum class ParticleShape : std::uint8_t { Confetti = 0, Glow = 1 };

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 colour{1.0f};
    float size = 0.2f;  // world units
    float spin = 0.0f;  // radians per second, for confetti
    float angle = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    ParticleShape shape = ParticleShape::Confetti;
    float gravityScale = 1.0f;

    // 1 at birth falling to 0 at the end of life.
    float Remaining() const { return lifetime > 0.0f ? 1.0f - age / lifetime : 0.0f; }
};

struct BurstDesc {
    glm::vec3 position{0.0f};
    glm::vec4 colour{1.0f};
    int count = 24;
    float speed = 6.0f;  // average launch speed
    float size = 0.25f;
    float lifetime = 0.9f;
};

// A bright head that crosses from one point to another, shedding sparks behind it.
struct SweepDesc {
    glm::vec3 from{-5.0f, 0.0f, 0.0f};
    glm::vec3 to{5.0f, 0.0f, 0.0f};
    glm::vec4 colour{1.0f, 0.95f, 0.7f, 1.0f};
    float duration = 0.4f;
    float sparksPerSecond = 220.0f;
    float size = 0.3f;
};

// CPU simulation of the effects; the renderer draws every live particle in one instanced call.
class ParticleSystem {
public:
    // tuning
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float drag = 1.2f;            // per second, slows sparks so bursts stay compact
    size_t maxParticles = 20000;  // a burst past this keeps the oldest ones and drops the rest

    // Effects draw from their own stream, so playing one never shifts the game's random sequence;
    // deterministic runs seed it like every other source.
    void SetSeed(std::uint64_t seed) { random_.Seed(seed); }

    // effects
    void Burst(const BurstDesc& desc);
    void Sweep(const SweepDesc& desc);
    void Clear();

    // Advances every particle and sweep by dt seconds.
    void Update(float dt);

    const std::vector<Particle>& Particles() const { return particles_; }
    size_t ActiveSweeps() const { return sweeps_.size(); }

private:
    struct ActiveSweep {
        SweepDesc desc;
        float elapsed = 0.0f;
        float emitDebt = 0.0f;
    };
    float Uniform(float low, float high);
    void Add(const Particle& particle);
    void EmitSweep(ActiveSweep& sweep, float dt);

    std::vector<Particle> particles_;
    std::vector<ActiveSweep> sweeps_;
    Random random_{12345u};
};

}  // namespace Engine
