/*
 * Keeps the hero's class record in one lazily made State: the current class, the opened ones and
 * the experience of each. Initialization loads or rebuilds the record, binds the hero's components
 * and subscribes to saves, upgrades and deaths; later calls only rebind a new hero. Changes to
 * class or upgrades run through UpdateData, which hands the class's boosts, attack spell and
 * bought upgrades to the modifications applier. Deaths become experience, and levels are worked
 * out from the total each time, not stored. The form switches the applier and the hero's attack
 * spell together.
 */
#include "game/progression/classes/PlayerClassesManager.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/progression/classes/PersonageClassUpgradeManager.h"
#include "game/progression/classes/PersonageClassesModificationsApplier.h"
#include "game/quests/QuestManager.h"

namespace game {
namespace {

// The applier belongs to one hero and is replaced with him by TakeHero, while save, settings and
// isFormNow carry over from world to world.
struct State {
    PlayerClassesManagerSave save;
    PersonageClassesManagerData settings;
    engine::Ref<Health> playerHealth;
    engine::Ref<PlayerShooting> playerShooting;
    std::unique_ptr<PersonageClassesModificationsApplier> modApplier;
    bool initialized = false;
    bool isFormNow = false;
};

State* state = nullptr;

// Created on first use, so static calls made before Initialization find an empty state and not a
// null pointer.
State& S() {
    if (!state) state = new State();
    return *state;
}

// GetCurrentClassSpells returns a reference, so its empty answer needs an object that outlives the
// call.
const std::vector<int> kNoSpells;

// The result passes IsWhole: one class is open and it is the current one.
PlayerClassesManagerSave DefaultSave(int defaultClass) {
    PlayerClassesManagerSave save;
    save.CurrentClass = defaultClass;
    save.OpenedClasses = {defaultClass};
    return save;
}

// A record at odds with itself can only be damage: no class opened, a current class never opened, experience
// below nothing.
bool IsWhole(const PlayerClassesManagerSave& save) {
    if (save.OpenedClasses.empty()) return false;
    if (std::find(save.OpenedClasses.begin(), save.OpenedClasses.end(), save.CurrentClass) == save.OpenedClasses.end())
        return false;
    for (const auto& [classId, experience] : save.ClassExperience)
        if (experience < 0) return false;
    return true;
}

// The type is checked as well as the existence, since other kinds of entity share the same id
// space.
bool IsClassDefinition(int classId) {
    const EntityData* entity = EntitiesDataManager::GetEntity(classId);
    return entity && entity->Type == EntityType::PersonageClass;
}

} // namespace

ENGINE_REGISTER(PersonageClassesUpgradeParameters);
ENGINE_REGISTER(PersonageClassesManagerData);
ENGINE_REGISTER(PlayerClassesManagerSave);

void PersonageClassesUpgradeParameters::Describe(engine::Type<PersonageClassesUpgradeParameters>& type) {
    type.Field("CostIdByLevel", &PersonageClassesUpgradeParameters::CostIdByLevel);
    type.Field("CostPerUpgradeOnLevel", &PersonageClassesUpgradeParameters::CostPerUpgradeOnLevel);
}

void PersonageClassesManagerData::Describe(engine::Type<PersonageClassesManagerData>& type) {
    type.Base<IEManagerData>();
    type.Field("DefaultPlayerClassId", &PersonageClassesManagerData::DefaultPlayerClassId);
    type.Field("PersonageClassesUpgradeParameters", &PersonageClassesManagerData::PersonageClassesUpgradeParameters);
    type.Field("DefaultFormChargeEnergy", &PersonageClassesManagerData::DefaultFormChargeEnergy);
    type.Field("DefaultFormChargeEnergyTime", &PersonageClassesManagerData::DefaultFormChargeEnergyTime);
    type.Field("NeedExpByLevel", &PersonageClassesManagerData::NeedExpByLevel);
    type.Field("ExperienceScale", &PersonageClassesManagerData::ExperienceScale);
}

void PlayerClassesManagerSave::Describe(engine::Type<PlayerClassesManagerSave>& type) {
    type.Field("CurrentClass", &PlayerClassesManagerSave::CurrentClass);
    type.Field("OpenedClasses", &PlayerClassesManagerSave::OpenedClasses);
    type.Field("ClassExperience", &PlayerClassesManagerSave::ClassExperience);
}

void PlayerClassesManager::Install() {
    // Taking the handler out first means a second Install does not make Initialization run twice
    // per world.
    WorldManager::OnAfterAllInitialization.Remove(&PlayerClassesManager::Initialization);
    WorldManager::OnAfterAllInitialization.Add(&PlayerClassesManager::Initialization);
}

void PlayerClassesManager::Initialization() {
    State& s = S();
    if (s.initialized) {
        // World travel makes a new hero: the class is applied to him afresh, and a form the old one wore ends.
        PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
        Health* health = hero ? hero->GetObject().Get<Health>() : nullptr;
        // The hero's Health serves as his identity: the same component means the same hero, and
        // nothing is to be redone. With no hero or no Health there is nobody to take over yet.
        if (!health || s.playerHealth.Get() == health) return;
        TakeHero();
        // The flag still holds the old hero's form during this call; DeactivateForm then clears
        // it, restores the equipment spell and tells the listeners.
        SetClass(s.save.CurrentClass);
        if (s.isFormNow) DeactivateForm();
        return;
    }
    // The settings come before the record, because the default class id is needed both to repair a
    // loaded record and to build a new one.
    if (const auto* settings = EntitiesDataManager::GetManagerData<PersonageClassesManagerData>())
        s.settings = *settings;
    auto loaded = SaveLoadDataManager::TryLoadValue<PlayerClassesManagerSave>(PlayerClassesManagerSave::SaveKey);
    if (loaded && IsWhole(*loaded)) {
        s.save = std::move(*loaded);
        // The start class is every wizard's, whatever the record forgot.
        if (!IsClassOpen(s.settings.DefaultPlayerClassId))
            s.save.OpenedClasses.insert(s.save.OpenedClasses.begin(), s.settings.DefaultPlayerClassId);
    } else {
        // A damaged record starts the classes over: the start class at level 0, and nothing bought on levels that
        // are lost. A first start has no record and nothing to forget.
        if (SaveLoadDataManager::Contains(PlayerClassesManagerSave::SaveKey)) PersonageClassUpgradeManager::ForgetAll();
        s.save = DefaultSave(s.settings.DefaultPlayerClassId);
    }
    ApplicationLoader::SaveEvent.Add(&PlayerClassesManager::Save);
    // TakeHero must precede SetClass: UpdateData does nothing without an applier, and the class
    // would be set but not applied to the hero.
    TakeHero();
    SetClass(s.save.CurrentClass);
    PersonageClassUpgradeManager::OnUpdateUpgrades.Add(&PlayerClassesManager::OnUpdateUpgrades);
    Health::OnSomeDeath.Add(&PlayerClassesManager::OnSomeOneDeath);
    // Set after the class is applied and before OnInitialization, so its listeners get the real
    // CurrentClassId. During the SetClass above CurrentClassId still answers 0, which is why that
    // path works from the saved id.
    s.initialized = true;
    OnInitialization.Raise();
}

void PlayerClassesManager::TakeHero() {
    State& s = S();
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    engine::Object* object = hero ? &hero->GetObject() : nullptr;
    // Without a hero both references become null; the form code checks the shooting one before
    // using it.
    s.playerHealth = object ? object->Get<Health>() : nullptr;
    s.playerShooting = object ? object->Get<PlayerShooting>() : nullptr;
    s.modApplier = std::make_unique<PersonageClassesModificationsApplier>();
    s.modApplier->Initialization(s.playerHealth.Get());
}

bool PlayerClassesManager::Initialized() { return S().initialized; }

bool PlayerClassesManager::IsFormNow() { return S().isFormNow; }

int PlayerClassesManager::CurrentClassId() { return S().initialized ? S().save.CurrentClass : 0; }

void PlayerClassesManager::SetClass(int classId) {
    State& s = S();
    // This also catches 0 and ids of classes since removed from the data, so the saved id is
    // replaced by the default one.
    if (!IsClassDefinition(classId)) classId = s.settings.DefaultPlayerClassId;
    s.save.CurrentClass = classId;
    UpdateData();
    OnSetClass.Raise();
}

void PlayerClassesManager::UpdateData() {
    State& s = S();
    if (!s.modApplier) return;
    const int classId = s.save.CurrentClass;
    // Either component may be absent from a class. Missing boosts are passed on as null and a
    // missing attack as spell 0.
    const auto* boosts = EntitiesDataManager::FindComponent<CharacteristicBoostList>(classId);
    const auto* attack = EntitiesDataManager::FindComponent<AutoAttackSpellComponent>(classId);
    s.modApplier->UpdateData(boosts, attack ? attack->SpellId : 0,
                             PersonageClassUpgradeManager::GetAllUpgradedUpgrades(classId), s.isFormNow);
}

void PlayerClassesManager::OnUpdateUpgrades(int classId) {
    // Upgrades bought for another class do not touch the hero now; they are read when SetClass
    // makes that class current.
    if (classId == CurrentClassId()) UpdateData();
}

bool PlayerClassesManager::IsClassOpen(int classId) {
    for (int id : S().save.OpenedClasses)
        if (id == classId) return true;
    return false;
}

void PlayerClassesManager::OpenClass(int classId) {
    if (IsClassOpen(classId)) return;
    S().save.OpenedClasses.push_back(classId);
    OnOpenNewClass.Raise(classId);
}

void PlayerClassesManager::OnSomeOneDeath(Health& health, int) {
    if (health.IsTechnicDeath()) return;
    // A dead thing without characteristics is worth nothing, but its death is still counted as a gain of 0.
    Characteristics* stats = health.GetObject().Get<Characteristics>();
    // Float on purpose, and cut toward zero, so the same kill is worth the same on every device.
    const float worth = stats ? stats->GetCharacteristic(UNIT_NET_WORTH_ID) *
                                    stats->GetCharacteristic(ZONE_NET_WORTH_ID) * S().settings.ExperienceScale
                              : 0.0f;
    // With a unit worth of 2.5, a zone worth of 1.5 and a scale of 1, the product is 3.75 and the
    // gain is 3. Class 0 credits the current class.
    AddExperience(static_cast<int>(worth), 0);
}

void PlayerClassesManager::AddExperience(int count, int classId) {
    if (classId == 0) classId = CurrentClassId();
    // The first test covers the time before set-up. The second freezes the total at the top level,
    // so OnAddExperience is not raised there either.
    if (classId == 0 || IsMaxLevel(classId)) return;
    const int before = GetLevel(classId);
    // The first gain creates the class's entry, even when it is 0.
    S().save.ClassExperience[classId] += count;
    OnAddExperience.Raise(count);
    const int after = GetLevel(classId);
    // Levels are compared before and after, so a gain that passes two thresholds gives one
    // OnLevelUp and one analytics event carrying the final level.
    if (after == before) return;
    OnLevelUp.Raise();
    Analytics::CustomEvent("class_level",
                           {{"classId", classId}, {"level", after}, {"questId", QuestManager::GetCurrentQuestId()}}, 1);
}

int PlayerClassesManager::GetAllExperience(int classId) {
    const int* total = S().save.ClassExperience.Find(classId);
    return total ? *total : 0;
}

int PlayerClassesManager::GetLevel(int classId) {
    const int total = GetAllExperience(classId);
    if (total == 0) return 0;
    int level = 0;
    // The last row passed wins, so the rows must come in rising order. With thresholds 100 for
    // level 0 and 300 for level 1, a total of 100 is still level 0, 101 is level 1 and 301 is
    // level 2.
    for (const auto& [key, threshold] : S().settings.NeedExpByLevel)
        if (threshold < total) level = key + 1;
    return level;
}

std::tuple<int, int, int> PlayerClassesManager::GetExperienceCount(int classId) {
    if (classId == 0) classId = CurrentClassId();
    const auto& table = S().settings.NeedExpByLevel;
    auto need = [&table](int level) {
        const int* value = table.Find(level);
        return value ? *value : 0;
    };
    // A class that has gained nothing has the whole first level ahead: with a first threshold of
    // 100 this gives (0, 0, 100).
    if (!S().save.ClassExperience.Find(classId)) return {0, 0, need(0)};
    const int total = GetAllExperience(classId);
    const int level = GetLevel(classId);
    // A level starts at the threshold of the one before. With thresholds 100 and 300, a total of
    // 150 is level 1 and gives (150, 50, 200). A total of 350 is level 2, which has no row, and
    // gives (350, 50, 0), so a caller must not divide by the span unchecked.
    const int floor = level == 0 ? 0 : need(level - 1);
    const int span = table.Find(level) ? need(level) - floor : 0;
    return {total, total - floor, span};
}

bool PlayerClassesManager::IsMaxLevel(int classId) {
    if (classId == 0) classId = CurrentClassId();
    // The top level is the one without a row in the table, as there is no threshold left to pass.
    // An empty table therefore makes level 0 the top.
    return S().settings.NeedExpByLevel.Find(GetLevel(classId)) == nullptr;
}

void PlayerClassesManager::ActivateForm() {
    State& s = S();
    if (CurrentClassId() == 0) return;
    s.isFormNow = true;
    int attack = 0;
    if (s.modApplier) {
        // The applier is switched before its attack spell is read, and both are done before the
        // event, so listeners find the form fully in place.
        s.modApplier->OnFormActivate();
        attack = s.modApplier->GetAttackSpellId();
    }
    if (PlayerShooting* shooting = s.playerShooting.Get()) shooting->SetAttackSpell(attack, true);
    OnFormActivateStatus.Raise(true);
    Analytics::CustomEvent("form_use", {{"classId", CurrentClassId()}, {"questId", QuestManager::GetCurrentQuestId()}},
                           1, AnalyticsCacheMergeType::Sum);
}

void PlayerClassesManager::DeactivateForm() {
    State& s = S();
    if (CurrentClassId() == 0) return;
    s.isFormNow = false;
    if (s.modApplier) s.modApplier->OnFormDeactivate();
    // The spell is asked from the shooting component at this moment, so equipment changed during
    // the form is respected.
    if (PlayerShooting* shooting = s.playerShooting.Get())
        shooting->SetAttackSpell(shooting->EquipmentSpellId(), false);
    OnFormActivateStatus.Raise(false);
}

const std::vector<int>& PlayerClassesManager::GetCurrentClassSpells() {
    const State& s = S();
    // The list may belong to the applier, which TakeHero replaces, so a caller should not keep the
    // reference across a change of world.
    return s.modApplier ? s.modApplier->GetSpells() : kNoSpells;
}

const PersonageClassesManagerData& PlayerClassesManager::Settings() {
    State& s = S();
    // Before set-up the settings are fetched on each call, so a reader need not wait for the hero.
    // Afterwards the copy made by Initialization is used.
    if (!s.initialized)
        if (const auto* settings = EntitiesDataManager::GetManagerData<PersonageClassesManagerData>())
            s.settings = *settings;
    return s.settings;
}

const PlayerClassesManagerSave& PlayerClassesManager::SaveData() { return S().save; }

void PlayerClassesManager::Save() { SaveLoadDataManager::SaveValue(PlayerClassesManagerSave::SaveKey, S().save); }

void PlayerClassesManager::ResetForTests() {
    State& s = S();
    // The subscriptions go first, so no save, death or upgrade reaches the emptied state. Install
    // has to be called again before the next world; listeners on this class's own events stay.
    ApplicationLoader::SaveEvent.Remove(&PlayerClassesManager::Save);
    PersonageClassUpgradeManager::OnUpdateUpgrades.Remove(&PlayerClassesManager::OnUpdateUpgrades);
    Health::OnSomeDeath.Remove(&PlayerClassesManager::OnSomeOneDeath);
    WorldManager::OnAfterAllInitialization.Remove(&PlayerClassesManager::Initialization);
    s = State();
}

} // namespace game
