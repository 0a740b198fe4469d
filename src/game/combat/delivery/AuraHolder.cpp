/*
 * Runs auras as repeated spell casts by the unit that holds them. CreateAura lists a new aura and
 * starts it; the aura then ticks once or counts down on the frame event, asking the holder for
 * targets and its caster for the cast. Expiry, the holder's death and explicit removal all go
 * through AuraHolder::RemoveAura, which calls End and drops the owning pointer. Code that can run
 * during a tick may remove the aura, so callers keep a shared pointer and check IsWork afterwards.
 */
#include "game/combat/delivery/AuraHolder.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/casting/SpellView.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/effects/EffectsManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/combat/targets/SpellTarget.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/FrameUpdateEvent.h"

namespace game {

ENGINE_REGISTER(AuraHolder);

namespace {

constexpr std::string_view kAuraPrefix = "Aura_";
// The aura's look floats just above the holder's feet.
constexpr engine::Vec3 kEffectOffset{0, 0.3f, 0};

} // namespace

// Each aura gets an id of its own, so effects of two auras from one source can be removed
// separately. Duration, period and radius are fixed here from the source's modifiers at creation.
Aura::Aura(int spellId, const SourceData& sourceData, AuraHolder& holder)
    : AuraId(SourceIdManager::RegisterNewSource(kAuraPrefix)), SourceId(sourceData.SourceId), SpellId(spellId),
      auraHolder(holder), spellData(SpellDataExtensions::GetModifiedSpellData(spellId, sourceData.GetModificators())) {}

Aura::~Aura() { FrameUpdateEvent::OnUpdate.Remove({this, &Aura::EveryFrame}); }

// Separate from the constructor because shared_from_this needs a shared_ptr that already owns the
// aura.
void Aura::Start() {
    const auto keep = shared_from_this();
    duration = spellData.Duration;
    // Without a positive duration no timer is set, and the aura lasts until something removes it.
    if (duration > 0) {
        endDurationCallData.Cancel();
        endDurationCallData = DelayCallManager::DelayCall({this, &Aura::OnDurationEnd}, duration);
    }
    tickTime = spellData.EffectPeriod;
    // Without a period the aura casts once, now, and stays listed so that its effects live until
    // removal. With one, the first cast comes only after a full countdown.
    if (tickTime <= 0) {
        Tick();
    } else {
        currentTickTime = tickTime;
        FrameUpdateEvent::OnUpdate.Add({this, &Aura::EveryFrame});
        subscribed = true;
    }
    // The immediate tick may have ended the aura; a look spawned after End would have nobody to
    // destroy it.
    if (!IsWork) return;
    AuraHolder* holder = auraHolder.Get();
    if (!holder) return;
    if (PrefabComponent* effect =
            SpellView::Spawn(spellData.SpellViewData.AuraEffect, kEffectOffset, &holder->GetObject()))
        auraEffect = &effect->GetObject();
}

void Aura::EveryFrame() {
    if (!IsWork) return;
    // A tick may kill the holder, whose death ends and frees this aura.
    const auto keep = shared_from_this();
    // The frame that ticks resets the countdown without subtracting its own delta: with a period
    // of 1 and frames of 0.25 s, four frames count down and the fifth casts.
    if (currentTickTime <= 0) {
        currentTickTime = tickTime;
        Tick();
    } else {
        currentTickTime -= engine::Time::Delta();
    }
}

void Aura::Tick() {
    AuraHolder* holder = auraHolder.Get();
    Health* health = holder ? holder->HolderHealth() : nullptr;
    SpellCaster* caster = holder ? holder->Caster() : nullptr;
    if (!health || health->IsDeath() || !caster) return;
    auto targets =
        EffectsManager::GetTarget(spellData, health->HealthType, holder->GetTargets(spellData.RadiusToTarget));
    // The cast is made in the holder's name but under AuraId, the key End uses to remove the
    // effects.
    const SourceData tickSource(AuraId, health);
    // IsWork is read after the cast, which can end the aura; listeners then hear nothing.
    if (caster->CastSpell(SpellId, tickSource, std::make_shared<SpellTarget>(std::move(targets)), true, false, true) &&
        IsWork)
        OnAuraSuccesTick.Raise(*this);
}

void Aura::OnDurationEnd() { RemoveAura(); }

void Aura::RemoveAura() {
    // A living holder must do the removal, since it also has to drop its list entries. Without
    // one, only the aura's own cleanup is left.
    if (AuraHolder* holder = auraHolder.Get())
        holder->RemoveAura(*this);
    else
        End();
}

void Aura::End() {
    if (!IsWork) return;
    // Cleared before the cleanup, so a call that comes back here during it returns at once.
    IsWork = false;
    if (engine::Object* effect = auraEffect.Get()) PrefabsManager::Destroy(effect);
    auraEffect.Reset();
    if (subscribed) FrameUpdateEvent::OnUpdate.Remove({this, &Aura::EveryFrame});
    subscribed = false;
    endDurationCallData.Cancel();
    EffectsManager::RemoveEffects(AuraId);
}

void AuraHolder::Describe(engine::Type<AuraHolder>& type) { type.Field("triggerHolder", &AuraHolder::triggerHolder); }

void AuraHolder::WhenCreated() {
    if (!triggerHolder) triggerHolder = GetObject().Get<TriggerHolder>();
    // The health may sit on a parent of this object; its death is what ends the auras.
    holderHealth = GetObject().GetInParent<Health>(true);
    if (Health* health = holderHealth.Get()) health->OnDeath.Add({this, &AuraHolder::OnHolderDeath});
}

void AuraHolder::WhenDestroyed() {
    if (Health* health = holderHealth.Get()) health->OnDeath.Remove({this, &AuraHolder::OnHolderDeath});
    RemoveAllAuras();
}

// Looked up on each call, below the object that carries the health rather than below this one.
SpellCaster* AuraHolder::Caster() const {
    Health* health = holderHealth.Get();
    return health ? health->GetObject().GetInChildren<SpellCaster>(true) : nullptr;
}

Aura* AuraHolder::CreateAura(int spellId, const SourceData& sourceData) {
    if (const std::vector<Aura*>* listed = aurasToSourceId.Find(sourceData.SourceId))
        for (Aura* aura : *listed)
            if (aura->SpellId == spellId) return aura;
    auto aura = std::make_shared<Aura>(spellId, sourceData, *this);
    // activeAuras owns the aura, while the map by source holds plain pointers, so both must change
    // together. Listing comes before Start because the first tick may already remove the aura, and
    // removal searches these lists.
    activeAuras.push_back(aura);
    aurasToSourceId[sourceData.SourceId].push_back(aura.get());
    // The first tick of an aura without a period runs before the relay is wired, so it is not relayed.
    aura->Start();
    // An aura that has ended is no longer listed, so the local pointer may be its last owner and
    // the returned address would dangle.
    if (!aura->IsWork) return nullptr;
    aura->OnAuraSuccesTick.Add({this, &AuraHolder::OnAuraTick});
    return aura.get();
}

void AuraHolder::OnAuraTick(Aura& aura) { OnAuraSuccessTickAction.Raise(aura); }

void AuraHolder::RemoveAura(Aura& aura) {
    const auto owned = std::find_if(activeAuras.begin(), activeAuras.end(),
                                    [&](const std::shared_ptr<Aura>& held) { return held.get() == &aura; });
    if (owned == activeAuras.end()) return;
    // Keeps the aura alive past the erase, as its SourceId is still needed for the map.
    const std::shared_ptr<Aura> keep = *owned;
    aura.End();
    // End runs code outside this class that may change the vector, so the earlier iterator is not
    // reused.
    activeAuras.erase(std::find(activeAuras.begin(), activeAuras.end(), keep));
    if (std::vector<Aura*>* listed = aurasToSourceId.Find(aura.SourceId)) {
        std::erase(*listed, &aura);
        if (listed->empty()) aurasToSourceId.Erase(aura.SourceId);
    }
}

void AuraHolder::RemoveAurasBySourceId(const std::string& sourceId) {
    const std::vector<Aura*>* listed = aurasToSourceId.Find(sourceId);
    if (!listed) return;
    // RemoveAura shrinks this list and erases the map entry with its last aura, so the loop walks
    // a copy.
    const std::vector<Aura*> copy = *listed;
    for (Aura* aura : copy) RemoveAura(*aura);
}

void AuraHolder::RemoveAllAuras() {
    // The keys are gathered first because the removals erase entries from the map being walked.
    std::vector<std::string> sources;
    for (const auto& [sourceId, auras] : aurasToSourceId) sources.push_back(sourceId);
    for (const std::string& sourceId : sources) RemoveAurasBySourceId(sourceId);
}

void AuraHolder::OnHolderDeath(Health&) { RemoveAllAuras(); }

std::vector<TargetCandidate> AuraHolder::GetTargets(float range) {
    std::vector<TargetCandidate> result;
    TriggerHolder* holder = triggerHolder.Get();
    if (!holder) return result;
    const engine::Vec3 centre = GetTransform().Position();
    for (const TargetCandidate& pair : holder->GetTriggersHealths({})) {
        const Health* health = pair.health.Get();
        // Measured in three dimensions between transform positions, not collider edges: a target
        // that only touches the circle with its collider is left out.
        if (health && glm::distance(centre, health->GetTransform().Position()) <= range) result.push_back(pair);
    }
    return result;
}

} // namespace game
