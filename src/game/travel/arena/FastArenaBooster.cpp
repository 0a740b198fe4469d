/*
 * Places at most one pick-up as a wave starts, gives its effects to the hero on touch and takes
 * them back when the arena ends. OnWaveStart picks an unlocked kind not yet used and a free point,
 * clones the template and calls Initialization on the copy. The two classes are tied by a source
 * id, BOOSTER_SOURCE_ID plus a number: the booster grants its effects under it, and OnArenaEnd
 * rebuilds the same ids to remove them.
 */
#include "game/travel/arena/FastArenaBooster.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/SourceData.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/travel/arena/FastArenaManager.h"
#include "game/travel/arena/FastArenaSpawnerController.h"
#include "game/ui/widgets/AdminCharacteristicsColors.h"

namespace game {

ENGINE_REGISTER(FastArenaBooster);
ENGINE_REGISTER(FastArenaBoosterManager);

namespace {

// What a placed booster is called, whichever kind it is.
constexpr const char* kSpawnedName = "Arena booster";

} // namespace

void FastArenaBooster::Describe(engine::Type<FastArenaBooster>& type) {
    type.Field("effectData", &FastArenaBooster::effectData);
    type.Field("kostylCharacteristicBoostList", &FastArenaBooster::kostylCharacteristicBoostList);
    type.Field("boostName", &FastArenaBooster::boostName);
    type.Field("icon", &FastArenaBooster::icon);
    type.Field("back", &FastArenaBooster::back);
    type.Field("BoosterType", &FastArenaBooster::BoosterType);
    type.Field("UnlockFromArenaLevel", &FastArenaBooster::UnlockFromArenaLevel);
}

void FastArenaBooster::Initialization(const std::string& source) {
    sourceId = source;
    // Until this is set, touching the booster does nothing.
    isWork = true;
    // Boosters of another kind keep their effects, name and colours as the template has them.
    if (effectData.empty() || effectData.front().Type != EffectType::CharacteristicChange) return;
    EffectData& first = effectData.front();
    // Cleared first, so a repeated call leaves one boost list on the effect instead of adding a
    // second.
    first.AdditionalComponents.clear();
    first.AdditionalComponents.emplace_back(std::make_unique<CharacteristicBoostList>(kostylCharacteristicBoostList));
    if (kostylCharacteristicBoostList.Boosts.empty()) return;
    // Only the first boost decides the icon, colour and name, even when the list holds several.
    const int characteristic = kostylCharacteristicBoostList.Boosts.front().CharacteristicID;
    const EntityData* entity = EntitiesDataManager::GetEntity(characteristic);
    if (icon && entity) icon->sprite = entity->Sprite;
    if (back) back->tint = AdminCharacteristicsColors::GetColor(characteristic);
    if (boostName && entity) boostName->text = LocalesManager::Locale(entity->ItemNameShort);
}

void FastArenaBooster::WhenTriggerEntered(engine::Collider& other) {
    if (!isWork) return;
    Health* hero = Health::PlayerHealth();
    if (!hero || !other.GetObject().GetInParent<PlayerBackPack>()) return;
    // Cleared before the effects are given, so a further contact cannot grant them twice. The
    // booster is used up even when the hero has no receiver.
    isWork = false;
    if (auto* receiver = hero->GetObject().GetInChildren<EffectReceiver>())
        receiver->AddEffects(effectData, SourceData(sourceId, hero), false);
    // Switched off, not destroyed: the manager still counts it, which keeps its point taken and
    // the source numbers in step.
    GetObject().SetActive(false);
}

void FastArenaBoosterManager::Describe(engine::Type<FastArenaBoosterManager>& type) {
    type.Field("allBoosters", &FastArenaBoosterManager::allBoosters);
}

void FastArenaBoosterManager::Initialization() {
    spawnedBoosters.Clear();
    spawnedTypes.clear();
    // The lists are emptied on each call, but the handlers are added once; adding them twice would
    // run OnWaveStart twice a wave.
    if (subscribed) return;
    subscribed = true;
    FastArenaManager::OnWaveStartEvent.Add({this, &FastArenaBoosterManager::OnWaveStart});
    FastArenaManager::OnArenaEndEvent.Add({this, &FastArenaBoosterManager::OnArenaEnd});
}

// The events belong to FastArenaManager, not to this component, so handlers left in them would
// point at a destroyed object.
void FastArenaBoosterManager::WhenDestroyed() {
    FastArenaManager::OnWaveStartEvent.Remove({this, &FastArenaBoosterManager::OnWaveStart});
    FastArenaManager::OnArenaEndEvent.Remove({this, &FastArenaBoosterManager::OnArenaEnd});
}

void FastArenaBoosterManager::OnWaveStart() {
    const int level = FastArenaManager::ArenaLevel();
    std::vector<FastArenaBooster*> available;
    for (const engine::Ref<FastArenaBooster>& booster : allBoosters) {
        // At level 2 a booster unlocked from 2 qualifies and one unlocked from 3 is passed over.
        if (!booster || booster->UnlockFromArenaLevel > level) continue;
        if (std::find(spawnedTypes.begin(), spawnedTypes.end(), booster->BoosterType) != spawnedTypes.end()) continue;
        available.push_back(booster.Get());
    }
    // Once every unlocked kind has been used, later waves place nothing.
    if (available.empty()) return;
    // The number is the count placed so far: the first booster gets 0, the third gets 2. A wave
    // that returns early below inserts nothing, so its number goes to the next booster and the
    // sequence has no gaps.
    const std::string source = BOOSTER_SOURCE_ID + std::to_string(spawnedBoosters.Size());
    engine::Random& random = engine::Random::Global();
    FastArenaBooster* chosen =
        available.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(available.size()))));
    FastArenaSpawnerController* spawner = FastArenaManager::ArenaSpawner();
    FastArena* arena = spawner ? spawner->CurrentArena() : nullptr;
    if (!arena) return;
    std::vector<engine::Transform*> free;
    for (const engine::Ref<engine::Transform>& point : arena->GetAllBoostersPositions()) {
        if (!point) continue;
        bool taken = false;
        // Boosters already picked up are still in the map, so their points are not offered again
        // in this attempt.
        for (const auto& [booster, place] : spawnedBoosters) taken = taken || place.Get() == point.Get();
        if (!taken) free.push_back(point.Get());
    }
    if (free.empty()) return;
    engine::Transform* point = free.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size()))));
    engine::Object& copy = engine::Templates::Clone(chosen->GetObject(), &point->GetObject());
    copy.SetName(kSpawnedName);
    // Local zero puts the copy exactly on its point.
    copy.GetTransform().SetLocalPosition(engine::Vec3(0));
    // The templates are kept switched off, so the copy has to be switched on.
    copy.SetActive(true);
    FastArenaBooster* booster = copy.Get<FastArenaBooster>();
    if (!booster) return;
    spawnedTypes.push_back(booster->BoosterType);
    spawnedBoosters.InsertOrAssign(*booster, *point);
    booster->Initialization(source);
}

// Picked up or not, every booster of the attempt goes with it, and none of its effects outlives it.
void FastArenaBoosterManager::OnArenaEnd(bool) {
    Health* hero = Health::PlayerHealth();
    EffectReceiver* receiver = hero ? hero->GetObject().GetInChildren<EffectReceiver>() : nullptr;
    // With three boosters placed this removes the effects of sources 0, 1 and 2, whether or not
    // each was picked up.
    for (std::size_t i = 0; i < spawnedBoosters.Size(); ++i) {
        if (receiver) receiver->RemoveEffects(BOOSTER_SOURCE_ID + std::to_string(i), true);
    }
    for (const auto& [booster, place] : spawnedBoosters)
        if (booster) engine::Object::Destroy(booster->GetObject());
    // Emptied last, since both loops above depend on it; the next attempt numbers its sources from
    // 0 again.
    spawnedBoosters.Clear();
    spawnedTypes.clear();
}

} // namespace game
