// The rider's end of a platform: which platform a unit stands on, and whether it may ride moving ones.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class PlatformBase;
class Pet;
class PlayerCheckPoint;
class PlayerPet;
class SummonedUnit;
class Summons;

/// On a unit that platforms may carry or hold. Without `canUseMovePlatforms` only enter platforms notice it.
class MovePlatformUser : public engine::Component {
public:
    static void Describe(engine::Type<MovePlatformUser>& type);

    bool canUseMovePlatforms = false;

    /// Raised whenever the ridden platform is set, also to nothing.
    engine::Event<MovePlatformUser&> OnSetPlatform;

    virtual void SetPlatform(PlatformBase* platform);
    virtual bool CanUseMovePlatforms() const { return canUseMovePlatforms; }
    bool CanUseMovePlatformsProperty() const { return canUseMovePlatforms; }
    void SetCanUseMovePlatformsProperty(bool value) { canUseMovePlatforms = value; }
    /// The platform the unit rides, or null.
    PlatformBase* CurrentPlatform() const { return currentPlatform.Get(); }

protected:
    void WhenDisabled() override;

private:
    engine::Ref<PlatformBase> currentPlatform;
};

/// The hero's: takes its pets and summons along onto its platform and lets go of the platform on a teleport.
class PlayerMovePlatformUser final : public MovePlatformUser {
public:
    static void Describe(engine::Type<PlayerMovePlatformUser>& type);

    /// Gives a unit a user allowed on moving platforms unless it has one; returns it.
    static MovePlatformUser& EnsureRider(engine::Object& unit);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AttachSummons(Summons& summons);
    void OnSummonsAdded(Summons& summons);
    void OnSummonAdded(SummonedUnit& unit);
    void OnSummonTeleport(SummonedUnit& unit);
    void OnPetTeleport(Pet& pet);
    void OnHeroTeleport(int area);
    /// A pet or summon landed beside the hero: it rides whatever the hero rides.
    void Follow(engine::Object& creature);

    engine::Ref<Summons> playerSummons;
    engine::Ref<PlayerPet> playerPets;
    engine::Ref<PlayerCheckPoint> playerCheckPoint;
};

} // namespace game
