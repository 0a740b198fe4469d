/*
 * Runs one particle effect per component: each frame lets out new particles, moves and ages the
 * living ones, and tells listeners when a stopped effect has died away. EveryFrame drives it in a
 * fixed order: the cycle clock and the carry decide a count, Emit appends that many particles,
 * Simulate moves them and removes the expired, and only then is the end checked. Play and Stop
 * merely switch playing_, so their effect is seen at the next EveryFrame. Particles are kept in
 * the space chosen by `space`, and SimulationToWorld gives the matrix that takes them to the
 * world.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Added before rounding down, so the carry may end slightly below zero; that small debt goes into
// the next frame and the long-run total stays right.
constexpr float kCarrySlack = 1e-4f;

} // namespace

ENGINE_REGISTER(ParticleSystem);

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
}

// The action named Stop is bound to StopEmitting, which calls Stop with its defaults: systems
// below stop too, and living particles finish.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration);
    type.Field("looping", &ParticleSystem::looping);
    type.Field("playOnStart", &ParticleSystem::playOnStart);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("endSize", &ParticleSystem::endSize);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("endColor", &ParticleSystem::endColor);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("boxSize", &ParticleSystem::boxSize);
    type.Field("space", &ParticleSystem::space);
    type.Field("look", &ParticleSystem::look);
    type.Field("stretch", &ParticleSystem::stretch);
    type.Field("glow", &ParticleSystem::glow);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("sortingOrder", &ParticleSystem::sortingOrder);
    type.Action("Play", &ParticleSystem::Play);
    type.Action("Stop", &ParticleSystem::StopEmitting);
    type.Action("Clear", &ParticleSystem::Clear);
}

// Applies the action to this system alone, or to the systems GetAllInChildren returns.
template <class F>
void ParticleSystem::ForEachBelow(bool children, F&& action) {
    if (!children) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool children) {
    ForEachBelow(children, [](ParticleSystem& system) {
        // A system already playing keeps its cycle, carry and next burst, so calling Play again
        // does not restart it.
        if (system.playing_) return;
        system.playing_ = true;
        // Arms OnStopped again for this run; the flag starts out true, so a system that was never
        // played raises nothing.
        system.stoppedRaised_ = false;
        system.cycleTime_ = 0;
        system.emitCarry_ = 0;
        system.nextBurst_ = 0;
    });
}

// Does not raise OnStopped itself; EveryFrame does, once no particles are left.
void ParticleSystem::Stop(bool children, bool clear) {
    ForEachBelow(children, [clear](ParticleSystem& system) {
        system.playing_ = false;
        if (clear) system.particles_.clear();
    });
}

void ParticleSystem::Clear(bool children) {
    ForEachBelow(children, [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool children) const {
    if (playing_ || !particles_.empty()) return true;
    if (!children) return false;
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>(true))
        if (system->playing_ || !system->particles_.empty()) return true;
    return false;
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return space == ParticleSpace::Local ? GetTransform().LocalToWorld() : Mat4(1);
}

void ParticleSystem::WhenStarted() {
    // Seeded from the instance id, so the same id gives the same sequence of particles.
    random_.Seed(GetObject().InstanceId());
    // Only this system is started, since each one below has its own playOnStart.
    if (playOnStart) Play(false);
}

void ParticleSystem::WhenEnabled() { Registry<ParticleSystem>::Add(*this); }

void ParticleSystem::WhenDisabled() {
    Registry<ParticleSystem>::Remove(*this);
    // The particles go, but playing_ and the cycle clock are left as they were.
    particles_.clear();
}

void ParticleSystem::EveryFrame() {
    const float dt = Time::Delta();
    if (playing_) {
        cycleTime_ += dt;
        emitCarry_ += rate * dt;
        // A hair over, so that 40 a second for 0.6 s is 24 and not 23 and a rounding error.
        const int steady = FloorToInt(emitCarry_ + kCarrySlack);
        emitCarry_ -= static_cast<float>(steady);
        int count = steady;
        // The walk stops at the first burst that is not yet due, so bursts must be listed by
        // rising time; a late one holds back those after it.
        for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_; ++nextBurst_)
            count += bursts[nextBurst_].count;
        Emit(count);
        if (cycleTime_ >= duration) {
            if (looping) {
                // Subtracting keeps the overshoot: with a duration of 1, a clock at 1.02 goes on
                // from 0.02. The floor keeps the clock moving back even when the duration is zero.
                cycleTime_ -= std::max(duration, 1e-3f);
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    Simulate(dt);
    if (!playing_ && particles_.empty() && !stoppedRaised_) {
        // Set before the callback, so that a listener that calls Play can arm the flag again
        // without it being overwritten here.
        stoppedRaised_ = true;
        OnStopped.RaiseGuarded(*this);
    }
}

void ParticleSystem::Emit(int count) {
    const Mat4 toWorld = GetTransform().LocalToWorld();
    const bool world = space == ParticleSpace::World;
    // Particles beyond maxParticles are dropped, not put off, because the carry has already been
    // reduced.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 position{0}, direction{0, 1, 0};
        switch (shape) {
        case ParticleShape::Cone: {
            // The clamp keeps the tangent finite. One disc point sets both place and lean: the
            // centre flies straight up, and a point on the rim leans by the full angle.
            const float spread = std::tan(glm::clamp(angle, 0.0f, 89.0f) * kDegToRad);
            const Vec2 disc = random_.InsideUnitCircle();
            position = Vec3(disc.x, 0, disc.y) * radius;
            direction = SafeNormalize(Vec3(disc.x * spread, 1, disc.y * spread));
            break;
        }
        case ParticleShape::Sphere:
            direction = SafeNormalize(random_.InsideUnitSphere());
            // A point exactly at the centre has no direction, so it is sent up.
            if (direction == Vec3(0)) direction = {0, 1, 0};
            position = direction * radius * random_.Value();
            break;
        case ParticleShape::Box:
            position =
                Vec3(random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)) * boxSize;
            break;
        }
        Particle particle;
        particle.velocity = direction * random_.Range(speed.x, speed.y);
        particle.position = position;
        if (world) {
            particle.position = Vec3(toWorld * Vec4(position, 1));
            // The zero in w leaves out the object's translation, so velocity is only turned and
            // scaled.
            particle.velocity = Vec3(toWorld * Vec4(particle.velocity, 0));
        }
        particle.lifetime = std::max(random_.Range(lifetime.x, lifetime.y), 0.01f);
        particle.size = random_.Range(size.x, size.y);
        particles_.push_back(particle);
    }
}

void ParticleSystem::Simulate(float dt) {
    Vec3 fall{0, -gravity * kGravity, 0};
    // Local particles turn with the object, so world down is expressed in its axes to keep them
    // falling downward when it is tilted.
    if (space == ParticleSpace::Local) fall = GetTransform().InverseTransformDirection(fall);
    for (Particle& particle : particles_) {
        particle.age += dt;
        // Velocity changes before position: from rest with gravity 1 and a 0.1 s step, the speed
        // becomes 0.981 and the particle drops 0.0981 in that same step.
        particle.velocity += fall * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace engine
