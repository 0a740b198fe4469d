/*
 * Keeps the lab's level, experience and purchases, and makes bought upgrades act on the game. All
 * state sits in one lazily made State, filled by Initialization from the definitions and the save;
 * the public getters start it themselves. A purchase runs from LabUpgrade::Upgrade through its
 * callback to LabUpgradesManager::OnUpgrade, which records it and then raises OnUpgradeEvent. Each
 * applier hears that event and acts if the upgrade is of its type. The same appliers also replay
 * earlier purchases at start, so the bought list must be complete before they are initialised.
 */
#include "game/equipment/lab/LabUpgradesManager.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "game/base/loot/DropTypeManagers.h"
#include "game/base/stock/Stock.h"
#include "game/combat/casting/TriggerSpellComponent.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/lab/LabResearchManager.h"

namespace game {

ENGINE_REGISTER(LabUpgradesManager::LabUpgradeManagerSave);

void LabUpgradesManager::LabUpgradeManagerSave::Describe(engine::Type<LabUpgradeManagerSave>& type) {
    type.Field("UpgradesLevel", &LabUpgradeManagerSave::UpgradesLevel);
    type.Field("Experience", &LabUpgradeManagerSave::Experience);
    type.Field("Level", &LabUpgradeManagerSave::Level);
}

LabUpgrade::LabUpgrade(int upgradeId, int level, const LabUpgradeDataComponent& data,
                       engine::Callback<LabUpgrade&> onUpgrade)
    : UpgradeId(upgradeId), Level(level), DataComponent(data), onUpgrade(std::move(onUpgrade)) {}

std::string LabUpgrade::Description() const {
    // The definition's own text stands in when the locale has no description for this id.
    return LocalesManager::LocaleDescriptionEntity(UpgradeId).value_or(DataComponent.Description);
}

const CostList* LabUpgrade::GetCost() const { return EntitiesDataManager::FindComponent<CostList>(UpgradeId); }

// The order matters: the price goes first, then Level rises, so the callback and whatever it
// notifies already see the new level. An upgrade without a CostList is free. Nothing here refuses
// a purchase the stock cannot cover.
void LabUpgrade::Upgrade(int levelToAd) {
    if (const CostList* price = GetCost()) Stock::Take(price->Cost, GameAnalResType::Lab, {}, true);
    Level += levelToAd;
    if (onUpgrade) onUpgrade(*this);
}

namespace {

// upgradesById owns the LabUpgrade objects; upgradesByLevel and upgraded hold plain pointers to
// them. Because each object sits behind a unique_ptr, those pointers stay good when the map grows,
// and they end with the State.
struct State {
    bool isInitialized = false;
    LabManagerData data;
    LabUpgradesManager::LabUpgradeManagerSave save;
    engine::OrderedMap<int, LabUpgradeType> upgradesByType;
    engine::OrderedMap<LabUpgradeType, std::set<int>> upgradeTypesIds;
    engine::OrderedMap<LabUpgradeType, std::unique_ptr<LabUpgradeApplier>> upgradeAppliers;
    engine::OrderedMap<int, std::unique_ptr<LabUpgrade>> upgradesById;
    engine::OrderedMap<int, std::vector<LabUpgrade*>> upgradesByLevel;
    std::vector<LabUpgrade*> upgraded;
    std::vector<int> mutagens;
    std::vector<int> mutagensAndDNA;
};

State* state = nullptr;

// Creates an empty State on demand without loading anything, so code that needs real data must go
// through Initialization first. The State lives until Reset, and so do the references the getters
// hand out.
State& S() {
    if (!state) state = new State();
    return *state;
}

// The rage fire bottle asks the lab whether its upgrade was bought: -1 when the lab has no such upgrade.
void AnswerUpgradeLevel(int& level, int upgradeId) {
    const LabUpgrade* upgrade = LabUpgradesManager::GetUpgrade(upgradeId);
    level = upgrade ? upgrade->Level : -1;
}

// One negative number condemns the whole save, not just its entry: a save at level 3 with a single
// upgrade at -1 is rejected, and LoadSave then starts from a fresh one.
bool IsSound(const LabUpgradesManager::LabUpgradeManagerSave& save) {
    if (save.Level < 0 || save.Experience < 0) return false;
    for (const auto& [id, level] : save.UpgradesLevel)
        if (level < 0) return false;
    return true;
}

} // namespace

void LabUpgradesManager::Initialization() {
    State& s = S();
    if (s.isInitialized) return;
    // Set before the work, not after it: the appliers started below call getters that call
    // Initialization again, and without the flag that would recurse.
    s.isInitialized = true;
    s.upgradeAppliers[LabUpgradeType::PersonageCharacteristic] = std::make_unique<LabUpgradeCharacteristicsApplier>();
    s.upgradeAppliers[LabUpgradeType::LabResearchUpgrade] = std::make_unique<LabUpgradeResearchApplier>();

    if (const auto* data = EntitiesDataManager::GetManagerData<LabManagerData>()) s.data = *data;
    s.mutagens = s.data.Mutagens;
    // DNA is put first and the mutagens follow in the order of the data, an order that callers of
    // MutagensAndDNA receive as it is.
    s.mutagensAndDNA = {StaticIds::DNA};
    s.mutagensAndDNA.insert(s.mutagensAndDNA.end(), s.mutagens.begin(), s.mutagens.end());
    LoadSave();
    // Removing before adding keeps the handler registered once.
    ApplicationLoader::SaveEvent.Remove(&LabUpgradesManager::Save);
    ApplicationLoader::SaveEvent.Add(&LabUpgradesManager::Save);
    TriggerSpellComponent::LabUpgradeLevel = &AnswerUpgradeLevel;

    if (const auto entities = EntitiesDataManager::GetEntitiesByType(EntityType::LabUpgrade))
        for (const EntityData* entity : *entities) {
            const auto* component = EntitiesDataManager::FindComponent<LabUpgradeDataComponent>(entity);
            // An entity without the component is filed under None. This index covers every entity
            // of the lab upgrade type, whether or not the level table lists it, so GetUpgradeType
            // can know an id for which GetUpgrade returns null.
            const LabUpgradeType type = component ? component->Type : LabUpgradeType::None;
            s.upgradesByType[entity->Id] = type;
            s.upgradeTypesIds[type].insert(entity->Id);
        }

    // The index in the table is the lab level, so the first entry becomes level 0.
    for (std::size_t k = 0; k < s.data.Upgrades.size(); ++k) {
        std::vector<LabUpgrade*>& level = s.upgradesByLevel[static_cast<int>(k)];
        for (int id : s.data.Upgrades[k].Upgrades) {
            // Every listed id gets a count in the save, 0 if it was never bought, so later lookups
            // and OnUpgrade find an entry.
            if (!s.save.UpgradesLevel.Find(id)) s.save.UpgradesLevel[id] = 0;
            // An id listed twice belongs to the first place that names it; a second object would
            // split its level in two.
            if (s.upgradesById.Find(id)) continue;
            const auto* component = EntitiesDataManager::FindComponent<LabUpgradeDataComponent>(id);
            auto upgrade = std::make_unique<LabUpgrade>(id, s.save.UpgradesLevel[id],
                                                        component ? *component : LabUpgradeDataComponent{},
                                                        &LabUpgradesManager::OnUpgrade);
            level.push_back(upgrade.get());
            // Purchases from the save enter the list in table order; those made during the run are
            // appended after them by OnUpgrade.
            if (upgrade->Level >= 1) s.upgraded.push_back(upgrade.get());
            s.upgradesById[id] = std::move(upgrade);
        }
    }
    // Has to come last, since the appliers read the list of bought upgrades while they initialise.
    for (auto& [type, applier] : s.upgradeAppliers) applier->Initialization(type);
}

void LabUpgradesManager::LoadSave() {
    auto loaded = SaveLoadDataManager::TryLoadValue<LabUpgradeManagerSave>(SAVE_KEY);
    // A missing or unsound save gives a default one. The LabUpgrade objects copy their levels from
    // this save only while Initialization builds them, so loading again later would not change
    // them.
    S().save = loaded && IsSound(*loaded) ? std::move(*loaded) : LabUpgradeManagerSave{};
}

void LabUpgradesManager::Save() {
    // Without this check an event raised before the start would write the empty save over the
    // stored one.
    if (S().isInitialized) SaveLoadDataManager::SaveValue(SAVE_KEY, S().save);
}

int LabUpgradesManager::LabLevel() {
    Initialization();
    return S().save.Level;
}

int LabUpgradesManager::MaxLevel() {
    Initialization();
    return S().data.LabMaxLevel;
}

// The requirement is stored on the level being entered, hence the + 1: at level 0 it is
// NeedExperience of entry 1. At LabMaxLevel, or when the table ends earlier, the fixed amount
// applies. It does not start the manager, so callers must do that first.
int LabUpgradesManager::NeedFor(int level) {
    const State& s = S();
    const std::size_t next = static_cast<std::size_t>(level) + 1;
    if (level < s.data.LabMaxLevel && next < s.data.Upgrades.size()) return s.data.Upgrades.at(next).NeedExperience;
    return kExperienceBeyondMax;
}

std::pair<int, int> LabUpgradesManager::LabExperience() {
    Initialization();
    return {S().save.Experience, NeedFor(S().save.Level)};
}

const engine::OrderedMap<int, std::vector<LabUpgrade*>>& LabUpgradesManager::UpgradesByLevel() {
    Initialization();
    return S().upgradesByLevel;
}

// Experience is spent on each level gained and the rest carries over, so one call can raise
// several levels. With needs of 100 and 150, a lab at level 0 with 90 that gains 200 has 290, pays
// 100 and then 150, and ends at level 2 with 40.
bool LabUpgradesManager::AddExperience(int count) {
    Initialization();
    LabUpgradeManagerSave& save = S().save;
    save.Experience += count;
    bool rose = false;
    // A need of 0 past the first level would loop for ever; the content check refuses such tables.
    for (int need = NeedFor(save.Level); save.Experience >= need && need > 0; need = NeedFor(save.Level)) {
        save.Experience -= need;
        ++save.Level;
        rose = true;
    }
    return rose;
}

LabUpgradeApplier* LabUpgradesManager::FindApplier(LabUpgradeType type) {
    Initialization();
    const auto* applier = S().upgradeAppliers.Find(type);
    return applier ? applier->get() : nullptr;
}

const std::vector<int>& LabUpgradesManager::GetAvailableMutagensList() {
    Initialization();
    return S().mutagens;
}

const std::vector<int>& LabUpgradesManager::MutagensAndDNA() {
    Initialization();
    return S().mutagensAndDNA;
}

engine::OrderedMap<int, int> LabUpgradesManager::GetAvailableMutagens() {
    engine::OrderedMap<int, int> counts;
    for (int id : GetAvailableMutagensList()) counts[id] = Stock::GetCount(id);
    return counts;
}

LabUpgradeType LabUpgradesManager::GetUpgradeType(int upgradeId) {
    Initialization();
    const LabUpgradeType* type = S().upgradesByType.Find(upgradeId);
    return type ? *type : LabUpgradeType::None;
}

std::vector<LabUpgrade*> LabUpgradesManager::GetUpgradedUpgrades(LabUpgradeType type) {
    Initialization();
    // None serves as "no filter" here, so upgrades whose own type is None cannot be asked for
    // separately.
    if (type == LabUpgradeType::None) return S().upgraded;
    std::vector<LabUpgrade*> found;
    for (LabUpgrade* upgrade : S().upgraded)
        if (upgrade->DataComponent.Type == type) found.push_back(upgrade);
    return found;
}

const std::vector<LabUpgrade*>* LabUpgradesManager::GetUpgrades(int level) {
    Initialization();
    return S().upgradesByLevel.Find(level);
}

LabUpgrade* LabUpgradesManager::GetUpgrade(int upgradeId) {
    Initialization();
    auto* upgrade = S().upgradesById.Find(upgradeId);
    return upgrade ? upgrade->get() : nullptr;
}

// The list and the save are updated before the event is raised, because the appliers recompute
// from GetUpgradedUpgrades and would otherwise miss the purchase being announced.
void LabUpgradesManager::OnUpgrade(LabUpgrade& upgrade) {
    State& s = S();
    // A second entry for the same upgrade would count its Value twice in GetSumValue.
    if (std::find(s.upgraded.begin(), s.upgraded.end(), &upgrade) == s.upgraded.end()) s.upgraded.push_back(&upgrade);
    s.save.UpgradesLevel[upgrade.UpgradeId] += 1;
    const EntityData* entity = EntitiesDataManager::GetEntity(upgrade.UpgradeId);
    Analytics::CustomEvent("LabUpgrade",
                           {{"upgradeId", upgrade.UpgradeId}, {"upgradeName", entity ? entity->ItemNameShort : ""}}, 0,
                           AnalyticsCacheMergeType::None);
    OnUpgradeEvent.RaiseGuarded(upgrade.UpgradeId);
}

// The appliers are destroyed while the State still exists, and their destructors take them off the
// events. The save handler and the spell hook are withdrawn too, so neither brings the State back
// afterwards.
void LabUpgradesManager::Reset() {
    ApplicationLoader::SaveEvent.Remove(&LabUpgradesManager::Save);
    if (state)
        for (auto& [type, applier] : state->upgradeAppliers) applier.reset();
    TriggerSpellComponent::LabUpgradeLevel = {};
    delete state;
    state = nullptr;
}

// Appliers.

LabUpgradeApplier::~LabUpgradeApplier() {
    // Withdraws only what the base class subscribed; a derived applier with further subscriptions
    // removes those in its own destructor.
    LabUpgradesManager::OnUpgradeEvent.Remove({this, &LabUpgradeApplier::OnUpgradeMain});
}

void LabUpgradeApplier::Initialization(LabUpgradeType type) {
    // The type has to be known before subscribing, because OnUpgradeMain compares each purchase
    // with it.
    upgradeType = type;
    LabUpgradesManager::OnUpgradeEvent.Add({this, &LabUpgradeApplier::OnUpgradeMain});
    OnInitialization();
}

void LabUpgradeApplier::OnUpgradeMain(int upgradeId) {
    if (LabUpgradesManager::GetUpgradeType(upgradeId) == upgradeType) OnUpgrade(upgradeId);
}

const LabUpgradeDataComponent* LabUpgradeApplier::GetUpgradeData(int upgradeId) {
    const LabUpgrade* upgrade = LabUpgradesManager::GetUpgrade(upgradeId);
    return upgrade ? &upgrade->DataComponent : nullptr;
}

LabUpgradeCharacteristicsApplier::~LabUpgradeCharacteristicsApplier() {
    WorldManager::OnAfterAllInitialization.Remove({this, &LabUpgradeCharacteristicsApplier::OnInitializationReady});
}

// Stays subscribed for the run: world travel makes a new hero, who must wear the upgrades bought before.
void LabUpgradeCharacteristicsApplier::OnInitialization() {
    WorldManager::OnAfterAllInitialization.Remove({this, &LabUpgradeCharacteristicsApplier::OnInitializationReady});
    WorldManager::OnAfterAllInitialization.Add({this, &LabUpgradeCharacteristicsApplier::OnInitializationReady});
    // If the world already reports itself initialised, the boosts go on now instead of waiting for
    // the next event. Should both happen, the second pass only updates the same sources.
    if (const WorldManager* world = WorldManager::Instance(); world && world->IsInitialization())
        OnInitializationReady();
}

void LabUpgradeCharacteristicsApplier::OnInitializationReady() {
    for (LabUpgrade* upgrade : LabUpgradesManager::GetUpgradedUpgrades(LabUpgradeType::PersonageCharacteristic))
        ApplyCharacteristics(upgrade->UpgradeId, upgrade->DataComponent.Characteristics);
}

void LabUpgradeCharacteristicsApplier::ApplyCharacteristics(
    const engine::OrderedMap<int, CharacteristicBoostList>& upgrades) {
    for (const auto& [upgradeId, characteristics] : upgrades) ApplyCharacteristics(upgradeId, characteristics);
}

void LabUpgradeCharacteristicsApplier::ApplyCharacteristics(
    int upgradeId, const std::optional<CharacteristicBoostList>& characteristics) {
    // Without a hero or its characteristics nothing is applied and nothing is queued;
    // OnInitializationReady goes through all bought upgrades again after the next world
    // initialisation.
    if (!characteristics || characteristics->Boosts.empty()) return;
    Health* hero = Health::PlayerHealth();
    Characteristics* stats = hero ? hero->GetObject().Get<Characteristics>() : nullptr;
    if (!stats) return;
    // The id makes the source unique to the upgrade: upgrade 12 gives
    // "LabUpgradeCharacteristicsApplier_12". A repeated call finds that source and updates it, so
    // the boost does not stack on the same hero.
    const std::string source = std::string(SOURCE_PREFIX) + std::to_string(upgradeId);
    if (stats->IsContainsBoost(source))
        stats->UpdateBoost(source, characteristics->Boosts);
    else
        stats->AddBoost(source, characteristics->Boosts, true);
}

void LabUpgradeCharacteristicsApplier::OnUpgrade(int upgradeId) {
    if (const LabUpgradeDataComponent* data = GetUpgradeData(upgradeId))
        ApplyCharacteristics(upgradeId, data->Characteristics);
}

float LabUpgradeResearchApplier::GetSumValue(LabResearchUpgradeType type) const {
    // The values add up rather than multiply: 0.25 and 0.5 give 0.75, and with nothing bought the
    // sum is 0.
    float sum = 0;
    for (const LabUpgrade* upgrade : LabUpgradesManager::GetUpgradedUpgrades(LabUpgradeType::LabResearchUpgrade))
        if (upgrade->DataComponent.LabResearchUpgradeData &&
            upgrade->DataComponent.LabResearchUpgradeData->UpgradeType == type)
            sum += upgrade->DataComponent.Value;
    return sum;
}

void LabUpgradeResearchApplier::UpdateSamplesDrop() {
    UpdateSamplesDrop(LabUpgradesManager::GetUpgradedUpgrades(LabUpgradeType::LabResearchUpgrade));
}

void LabUpgradeResearchApplier::UpdateSamplesDrop(const std::vector<LabUpgrade*>& upgrades) {
    // The list is rebuilt whole each time, and the first sample is in it even with no upgrades.
    // For a sample upgrade, Value holds a resource id kept as a float, so 287.0 becomes 287 and
    // the list reads {286, 287}.
    std::vector<int> drop{FIRST_AVAILABLE_SAMPLE};
    for (const LabUpgrade* upgrade : upgrades)
        if (upgrade->DataComponent.LabResearchUpgradeData &&
            upgrade->DataComponent.LabResearchUpgradeData->UpgradeType == LabResearchUpgradeType::ResearchSample)
            drop.push_back(static_cast<int>(upgrade->DataComponent.Value));
    DropManagerPrecalculateUpgradeResources::SetAvailableDrop(std::move(drop));
}

void LabUpgradeResearchApplier::UpdateResearchSpeed() {
    // Recomputed from all bought upgrades instead of added to, so calling it twice changes
    // nothing. The research manager is told only once it runs; before that, just the field is set.
    ResearchSpeedMulti = GetSumValue(LabResearchUpgradeType::ResearchSpeed);
    if (LabResearchManager::IsInitialized()) LabResearchManager::UpdateUpgradeResearchSpeed();
}

void LabUpgradeResearchApplier::UpdateDoubleMutagensChance() {
    DoubleMutagensChance = GetSumValue(LabResearchUpgradeType::RewardMutagenX2Chance);
}

void LabUpgradeResearchApplier::OnInitialization() {
    // Comes before the early return so that a lab without purchases still offers the first sample.
    UpdateSamplesDrop();
    if (LabUpgradesManager::GetUpgradedUpgrades(LabUpgradeType::LabResearchUpgrade).empty()) return;
    UpdateResearchSpeed();
    UpdateDoubleMutagensChance();
    DropManagerPrecalculateUpgradeResources::SetChanceMultiplier(kDoubledDropId, 2);
}

// The purchase is already in the bought list by now, so each branch recalculates from the full
// list. Opening a slot stores nothing here; the research manager is asked to check its slots.
void LabUpgradeResearchApplier::OnUpgrade(int upgradeId) {
    const LabUpgradeDataComponent* data = GetUpgradeData(upgradeId);
    if (!data || !data->LabResearchUpgradeData) return;
    switch (data->LabResearchUpgradeData->UpgradeType) {
    case LabResearchUpgradeType::ResearchSample:
        UpdateSamplesDrop();
        break;
    case LabResearchUpgradeType::OpenSlot:
        LabResearchManager::CheckAndCreateSlots();
        break;
    case LabResearchUpgradeType::ResearchSpeed:
        UpdateResearchSpeed();
        break;
    case LabResearchUpgradeType::RewardMutagenX2Chance:
        UpdateDoubleMutagensChance();
        break;
    }
}

} // namespace game
