/*
 * Runs a spinning trap whose aura spell is paid for from the building's stock. Starting work sets
 * off the turning, the repeated sound and the cast; stopping ends the turning, the sound and the
 * auras. In between, each aura tick takes one unit through the building, and the tick that takes
 * the last one makes the building call OnStopWork here.
 */
#include "game/units/defence/BladesDefensiveBuilding.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/delivery/AuraHolder.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/defence/DefensiveBuildingMain.h"

namespace game {

ENGINE_REGISTER(BladesDefensiveBuilding);

namespace {
constexpr std::string_view kSourcePrefix = "BladesDefensiveBuilding_";
constexpr float kFullTurn = 360;
} // namespace

void BladesDefensiveBuilding::Describe(engine::Type<BladesDefensiveBuilding>& type) {
    using B = BladesDefensiveBuilding;
    type.Base<DefensiveBuildingMechanicBase>();
    type.Field("sound", &B::sound);
    type.Field("volume", &B::volume);
    type.Field("rotationSpeed", &B::rotationSpeed);
    type.Field("blades", &B::blades);
    type.Field("spellCaster", &B::spellCaster);
    type.Field("auraHolder", &B::auraHolder);
    type.Field("health", &B::health);
}

void BladesDefensiveBuilding::WhenCreated() {
    if (!spellCaster) spellCaster = GetObject().GetInChildren<game::SpellCaster>(true);
    if (!auraHolder) auraHolder = GetObject().GetInChildren<game::AuraHolder>(true);
    if (!health) health = GetObject().GetInChildren<game::Health>(true);
    if (auraHolder) auraHolder->OnAuraSuccessTickAction.Add({this, &BladesDefensiveBuilding::OnAuraTick});
}

void BladesDefensiveBuilding::WhenDestroyed() {
    if (auraHolder) auraHolder->OnAuraSuccessTickAction.Remove({this, &BladesDefensiveBuilding::OnAuraTick});
    DefensiveBuildingMechanicBase::WhenDestroyed();
}

void BladesDefensiveBuilding::OnStartWork() {
    sourceData = SourceData(SourceIdManager::RegisterNewSource(kSourcePrefix), health.Get());
    if (rotationSpeed != 0 && blades) {
        blades->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        // The previous turn is endless, so it must be killed before a new one starts, or two would
        // drive the same transform.
        if (spin) spin->Kill();
        // rotationSpeed is a duration: 2 takes two seconds for a full turn, half as fast as 1.
        // Linear easing keeps the loops from slowing at the seam.
        spin = &engine::tween::Rotate(*blades, {0, kFullTurn, 0}, rotationSpeed, engine::tween::RotateMode::Beyond360,
                                      engine::tween::Space::Local)
                    .Ease(engine::Easing::Linear)
                    .Loops(-1);
    }
    // Work can start more than once, and a second loop would double the sound.
    StopRoutine(soundRoutine);
    soundRoutine = StartRoutine(SoundPlay());
    const auto* attack = EntitiesDataManager::FindComponent<AutoAttackSpellComponent>(ID());
    if (attack && spellCaster) {
        // Power is brought up to date before the cast, because the source is handed over with it.
        sourceData.UpdatePower();
        spellCaster->StartCastSpellWithAnimation(attack->SpellId, sourceData, nullptr, false, true, false);
    }
    PlayStartWorkSound();
}

void BladesDefensiveBuilding::OnStopWork() {
    if (auraHolder) auraHolder->RemoveAllAuras();
    if (spin) spin->Kill();
    StopRoutine(soundRoutine);
}

void BladesDefensiveBuilding::OnAuraTick(Aura& aura) {
    (void)aura;
    if (buildingMain && buildingMain->IsWork()) buildingMain->TakeResource(1);
}

engine::Routine BladesDefensiveBuilding::SoundPlay() {
    const engine::AudioClip* clip = sound.empty() ? nullptr : SoundManager::GetAudioClip(sound);
    // A clip of no length would make the endless loop below play without pause.
    if (!clip || clip->length <= 0) co_return;
    const float length = clip->length;
    for (;;) {
        // The wait comes first, so a two-second clip is heard at 2, 4 and 6 seconds after the
        // start. The loop has no end of its own; OnStopWork stops the routine.
        co_await engine::Seconds(length);
        SoundManager::PlaySound(sound, false, false, 1, false, volume, 0, 0, GetTransform().Position());
    }
}

} // namespace game
