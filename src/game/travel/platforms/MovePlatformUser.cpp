/*
 * Keeps a unit's link to the platform it rides, and makes pets and summons share the hero's
 * platform. The hero's version subscribes on creation to static events and to the events of its
 * own Summons, and takes the handlers off again on destruction. A pet's or summon's teleport ends
 * in Follow, which compares both links and adds or removes the creature, while the hero's own
 * teleport takes the hero off its platform.
 */
#include "game/travel/platforms/MovePlatformUser.h"

#include "engine/scene/Object.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/pets/Pet.h"
#include "game/player/pets/PlayerPet.h"
#include "game/player/summons/Summons.h"
#include "game/travel/platforms/MovePlatform.h"
#include "game/units/summon/SummonedUnit.h"

namespace game {

ENGINE_REGISTER(MovePlatformUser);
ENGINE_REGISTER(PlayerMovePlatformUser);

void MovePlatformUser::Describe(engine::Type<MovePlatformUser>& type) {
    type.Field("canUseMovePlatforms", &MovePlatformUser::canUseMovePlatforms);
}

// The link is stored before the event goes out, so a listener that reads CurrentPlatform sees the
// new platform. Old and new are not compared: setting null twice raises the event twice.
void MovePlatformUser::SetPlatform(PlatformBase* platform) {
    currentPlatform = engine::Ref<PlatformBase>(platform);
    OnSetPlatform.Raise(*this);
}

void MovePlatformUser::WhenDisabled() {
    // The platform is told while the link still stands; once it is cleared there is no platform
    // left to ask.
    if (PlatformBase* platform = CurrentPlatform()) platform->OnDisableUser(*this);
    SetPlatform(nullptr);
}

void PlayerMovePlatformUser::Describe(engine::Type<PlayerMovePlatformUser>& type) { type.Base<MovePlatformUser>(); }

MovePlatformUser& PlayerMovePlatformUser::EnsureRider(engine::Object& unit) {
    // A user already there keeps its own canUseMovePlatforms, even when false; only one added here
    // is switched on.
    if (MovePlatformUser* user = unit.Get<MovePlatformUser>()) return *user;
    MovePlatformUser& user = unit.GetOrAdd<MovePlatformUser>();
    user.canUseMovePlatforms = true;
    return user;
}

void PlayerMovePlatformUser::WhenCreated() {
    // Summons may join the hero after this component, and then the static event brings it.
    if (Summons* summons = Get<Summons>())
        AttachSummons(*summons);
    else
        Summons::OnAddSummonsComponentToPlayer.Add({this, &PlayerMovePlatformUser::OnSummonsAdded});
    playerPets = engine::Ref<PlayerPet>(Get<PlayerPet>());
    PlayerPet::OnPetTeleportToMaster.Add({this, &PlayerMovePlatformUser::OnPetTeleport});
    PlayerTeleport::OnTeleport.Add({this, &PlayerMovePlatformUser::OnHeroTeleport});
    playerCheckPoint = engine::Ref<PlayerCheckPoint>(Get<PlayerCheckPoint>());
}

void PlayerMovePlatformUser::WhenDestroyed() {
    Summons::OnAddSummonsComponentToPlayer.Remove({this, &PlayerMovePlatformUser::OnSummonsAdded});
    PlayerPet::OnPetTeleportToMaster.Remove({this, &PlayerMovePlatformUser::OnPetTeleport});
    PlayerTeleport::OnTeleport.Remove({this, &PlayerMovePlatformUser::OnHeroTeleport});
    if (Summons* summons = playerSummons.Get()) {
        summons->OnSummonTeleportToMaster.Remove({this, &PlayerMovePlatformUser::OnSummonTeleport});
        summons->OnAddSummon.Remove({this, &PlayerMovePlatformUser::OnSummonAdded});
    }
}

void PlayerMovePlatformUser::OnSummonsAdded(Summons& summons) {
    // The event is static and can report the Summons of another object, so only one on this very
    // object is attached.
    if (&summons.GetObject() == &GetObject()) AttachSummons(summons);
}

void PlayerMovePlatformUser::AttachSummons(Summons& summons) {
    Summons::OnAddSummonsComponentToPlayer.Remove({this, &PlayerMovePlatformUser::OnSummonsAdded});
    playerSummons = engine::Ref<Summons>(&summons);
    summons.OnSummonTeleportToMaster.Add({this, &PlayerMovePlatformUser::OnSummonTeleport});
    summons.OnAddSummon.Add({this, &PlayerMovePlatformUser::OnSummonAdded});
}

void PlayerMovePlatformUser::OnSummonAdded(SummonedUnit& unit) { EnsureRider(unit.GetObject()); }
void PlayerMovePlatformUser::OnSummonTeleport(SummonedUnit& unit) { Follow(unit.GetObject()); }
void PlayerMovePlatformUser::OnPetTeleport(Pet& pet) { Follow(pet.GetObject()); }

// Hero on nothing: the creature leaves whatever it rides. Hero on a platform: a creature with
// another platform or none is added to it, and one already there is left alone.
void PlayerMovePlatformUser::Follow(engine::Object& creature) {
    MovePlatformUser& rider = EnsureRider(creature);
    PlatformBase* heroPlatform = CurrentPlatform();
    if (!heroPlatform) {
        if (PlatformBase* ridden = rider.CurrentPlatform()) ridden->RemoveUser(rider);
    } else if (rider.CurrentPlatform() != heroPlatform) {
        heroPlatform->AddUser(rider);
    }
}

void PlayerMovePlatformUser::OnHeroTeleport(int) {
    PlatformBase* platform = CurrentPlatform();
    if (!platform) return;
    // Leaving an enter platform keeps the back teleport; leaving any other kind clears it.
    if (playerCheckPoint && !platform->IsEnterPlatform()) playerCheckPoint->ClearBackTeleport();
    platform->RemoveUser(*this);
}

} // namespace game
