// Particle effects: sparks, smoke, spell trails and beams, simulated in play time and drawn as glowing quads.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(ParticleShape, int, Cone = 0, Sphere = 1, Box = 2);
ENGINE_ENUM(ParticleSpace, int, Local = 0, World = 1);
ENGINE_ENUM(ParticleLook, int, Billboard = 0, Stretched = 1);

/// A number of particles let out at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    static void Describe(Type<ParticleBurst>& type);
};

/// One particle; positions are in the system's space.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
};

/// Simulated whether or not anything draws, so that its stopped callback fires in tests and playtests too.
/// The simulation follows scaled time: a paused game freezes its effects.
class ParticleSystem final : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Seconds of one cycle of emission.
    float duration = 1;
    bool looping = true;
    bool playOnStart = true;
    /// Seconds each particle lives, picked between the two.
    Vec2 lifetime{0.6f, 1.0f};
    /// Metres a second along the shape's direction.
    Vec2 speed{1, 2};
    /// Metres across at birth; `endSize` multiplies it by the end of life.
    Vec2 size{0.15f, 0.3f};
    float endSize = 0.3f;
    Color startColor{1, 0.8f, 0.4f, 1};
    /// The colour at the end of life; particles fade toward its alpha.
    Color endColor{1, 0.3f, 0.1f, 0};
    /// 1 falls as stones do, negative rises as smoke does.
    float gravity = 0;
    /// Particles a second while playing.
    float rate = 20;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    /// Half-angle of the cone in degrees, around the object's up axis.
    float angle = 25;
    /// Of the cone's base or the sphere; the box's size is `boxSize`.
    float radius = 0.1f;
    Vec3 boxSize{1};
    /// World particles stay where they were born when the object moves; local ones move with it.
    ParticleSpace space = ParticleSpace::World;
    /// Stretched particles are drawn as beams along their velocity, `stretch` seconds of travel long.
    ParticleLook look = ParticleLook::Billboard;
    float stretch = 0.1f;
    /// 0 lit like the world, 1 glows in its own colour.
    float glow = 1;
    int maxParticles = 200;
    int sortingOrder = 0;

    /// Starts (or goes on) emitting; with `children`, every particle system below too.
    void Play(bool children = true);
    /// Stops emitting and lets living particles finish; `clear` also removes them at once.
    void Stop(bool children = true, bool clear = false);
    /// Removes every living particle; emission goes on when playing.
    void Clear(bool children = true);
    bool IsPlaying() const { return playing_; }
    /// Playing, or still showing particles; with `children`, any system below counts too.
    bool IsAlive(bool children = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }
    /// World positions of the particles when they are in local space.
    Mat4 SimulationToWorld() const;

    /// Raised once each time the system has stopped and its last particle has gone.
    Event<ParticleSystem&> OnStopped;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;

private:
    void StopEmitting() { Stop(); }
    void Emit(int count);
    void Simulate(float dt);
    template <class F>
    void ForEachBelow(bool children, F&& action);

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool stoppedRaised_ = true;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
};

} // namespace engine
