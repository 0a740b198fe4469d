/*
 * Spawns a resource's piece from its prefab template and takes it through a pop, a wait, a
 * straight trip to a target and a landing that plays a sound and hands the object back to
 * PrefabsManager. Launch makes the piece and calls Fly, which schedules Travel, and Travel ends in
 * Land. The flying flag and the shared in-flight count change together, so a piece is counted
 * once.
 */
#include "game/base/pieces/ResourcePiece.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {
namespace {

constexpr float kPitchLow = 0.9f;
constexpr float kPitchHigh = 1.1f;

int* inFlight = nullptr;
engine::Random* pitches = nullptr;

int& InFlightCount() {
    if (!inFlight) inFlight = new int(0);
    return *inFlight;
}

} // namespace

ENGINE_REGISTER(ResourcePiece);

void ResourcePiece::Describe(engine::Type<ResourcePiece>&) {}

std::string ResourcePiece::TemplateOf(int resourceId) {
    const PrefabData* prefab = EntitiesDataManager::FindComponent<PrefabData>(resourceId);
    return prefab ? prefab->PrefabComponent : std::string();
}

int ResourcePiece::InFlight() { return InFlightCount(); }

ResourcePiece* ResourcePiece::Launch(int resourceId, engine::Vec3 from, engine::Object& target,
                                     engine::Vec3 targetOffset, const PieceFlight& flight) {
    const std::string name = TemplateOf(resourceId);
    if (name.empty()) return nullptr;
    PrefabComponent* spawned = PrefabsManager::Instantiate(name);
    if (!spawned) return nullptr;
    engine::Object& object = spawned->GetObject();
    object.SetParent(nullptr);
    object.SetActive(true);
    ResourcePiece& piece = object.GetOrAdd<ResourcePiece>();
    piece.Fly(from, target, targetOffset, flight);
    return &piece;
}

void ResourcePiece::Fly(engine::Vec3 from, engine::Object& destination, engine::Vec3 offset,
                        const PieceFlight& settings) {
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    transform.SetPosition(from);
    transform.SetLocalScale(engine::Vec3(settings.startScale));
    target = &destination;
    targetOffset = offset;
    flight = settings;
    // A piece sent off again while still flying is already in the count, so only a piece at rest
    // adds to it.
    if (!flying) ++InFlightCount();
    flying = true;
    engine::tween::Move(transform, from + settings.popOffset, settings.popSeconds).Ease(engine::Easing::OutQuad);
    DelayCallManager::DelayCall({this, &ResourcePiece::Travel}, settings.waitSeconds);
}

void ResourcePiece::Travel() {
    engine::Transform& transform = GetTransform();
    // Stops a pop that is still running when waitSeconds is shorter than popSeconds, so two moves
    // do not pull at the transform together.
    engine::tween::Kill(transform);
    engine::Object* destination = target.Get();
    // The target went away mid-flight (a site that closed, a hero that died): the piece just vanishes.
    if (!destination) {
        Land();
        return;
    }
    // The end point is read after the wait, so a target that walked during the pop is met where it
    // stands when the trip starts.
    const engine::Vec3 end = destination->GetTransform().Position() + targetOffset;
    // With the default times the shrink starts 0.15 s into a 0.2 s trip, so it has run for 0.05 of
    // its 0.4 s when Land cuts it off.
    engine::tween::Scale(transform, 0.0f, flight.shrinkSeconds).Delay(flight.shrinkDelay);
    engine::tween::Move(transform, end, flight.travelSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, &ResourcePiece::Land});
}

float RandomPitch(float low, float high) {
    if (!pitches) pitches = new engine::Random();
    return pitches->Range(low, high);
}

void PlayPieceSound(const std::string& sound, float volume, float cooldown, engine::Vec3 at) {
    if (sound.empty()) return;
    engine::AudioSource& source = SoundManager::PlaySound(sound, false, false, 1, false, volume, 0, cooldown, at);
    source.pitch = RandomPitch(kPitchLow, kPitchHigh);
}

void ResourcePiece::Land() {
    if (!flying) return;
    // Cleared before Destroy, so that WhenDestroyed finds the piece at rest and does not take it
    // off the count a second time.
    flying = false;
    PlayPieceSound(flight.landSound, flight.landVolume, flight.landCooldown, flight.landAt);
    --InFlightCount();
    engine::tween::Kill(GetTransform());
    PrefabsManager::Destroy(&GetObject());
}

void ResourcePiece::WhenDestroyed() {
    // Covers a piece destroyed in mid-air, which does not get as far as Land.
    if (flying) --InFlightCount();
    flying = false;
}

} // namespace game
