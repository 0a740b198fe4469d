/*
 * Decides each roll before the wheel shows it: it checks and takes the payment, picks a category,
 * draws the gear, adds it to the inventory and then raises OnCraft. The settings, the save and the
 * gate for paid rolls share one State, made on first use by S(). Whoever shows the roll must run
 * its OnEndAnim afterwards: for gear that opens the gate again, for rarity up it starts the next
 * roll through FreeCraft. Prices and the free roll's time change before the events go out, so
 * listeners read the new values.
 */
#include "game/equipment/wheel/FortuneWheelManager.h"

#include <algorithm>
#include <limits>

#include "engine/base/Random.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/device/AdsManager.h"
#include "game/core/device/ServerRefreshTimer.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/UnixTime.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/ui/sound/SoundManager.h"

namespace game {
namespace {

constexpr float kSoundVolume = 0.4f;
const std::vector<int> kNothing;

struct State {
    FortuneWheelManager::FortuneWheelSave save;
    // A private copy of the settings, so that the lookup cache can be built on it; data points
    // here.
    FortuneWheelDataManager fallback;
    const FortuneWheelDataManager* data = nullptr;
    // False from a paid roll until a roll that lands on gear ends. Not saved, so a restart begins
    // with it true.
    bool canStartNewCraft = true;
};

State* state = nullptr;

State& S() {
    if (!state) FortuneWheelManager::Init();
    return *state;
}

const char* CategoryName(FortuneWheelCategory category) {
    switch (category) {
    case FortuneWheelCategory::RarityUp:
        return "RarityUp";
    case FortuneWheelCategory::Weapon:
        return "Weapon";
    case FortuneWheelCategory::Head:
        return "Head";
    case FortuneWheelCategory::Chest:
        return "Chest";
    case FortuneWheelCategory::Boots:
        return "Boots";
    case FortuneWheelCategory::Gloves:
        return "Gloves";
    case FortuneWheelCategory::None:
        break;
    }
    return "None";
}

// What the inventory would refuse: a weapon of a definition or a family already owned.
bool Refused(int definitionId) {
    if (EquipmentTypeOf(definitionId) != EquipmentType::Weapon) return false;
    if (InventoryManager::ContainsInventoryItemId(definitionId)) return true;
    const auto* family = EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(definitionId);
    return family && InventoryManager::ContainsInventoryItemId(family->WeaponType);
}

} // namespace

ENGINE_REGISTER(FortuneWheelDataManager);
ENGINE_REGISTER(FortuneWheelManager::FortuneWheelSave);

void FortuneWheelCraftCost::Describe(engine::Type<FortuneWheelCraftCost>& type) {
    type.Field("Count", &FortuneWheelCraftCost::Count);
    type.Field("CostScale", &FortuneWheelCraftCost::CostScale);
}

void FortuneWheelCategoryData::Describe(engine::Type<FortuneWheelCategoryData>& type) {
    type.Field("OverrideProbs", &FortuneWheelCategoryData::OverrideProbs);
    type.Field("DefaultProbs", &FortuneWheelCategoryData::DefaultProbs);
    type.Field("Sprite", &FortuneWheelCategoryData::Sprite);
}

// An override for the rarity wins even when it is 0, which takes the category out of the draw at
// that rarity; rarities without an override share DefaultProbs.
float FortuneWheelCategoryData::GetProb(RarityType rarity) const {
    if (OverrideProbs)
        if (const float* weight = OverrideProbs->Find(rarity)) return *weight;
    return DefaultProbs;
}

void FortuneWheelDataManager::Describe(engine::Type<FortuneWheelDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("RVCooldown", &FortuneWheelDataManager::RVCooldown);
    type.Field("CraftCosts", &FortuneWheelDataManager::CraftCosts);
    type.Field("CategoryData", &FortuneWheelDataManager::CategoryData);
    type.Field("CraftEquipments", &FortuneWheelDataManager::CraftEquipments);
}

FortuneWheelCategory FortuneWheelDataManager::GetCategoryFromEquipmentType(EquipmentType type) {
    switch (type) {
    case EquipmentType::Weapon:
        return FortuneWheelCategory::Weapon;
    case EquipmentType::Head:
        return FortuneWheelCategory::Head;
    case EquipmentType::Chest:
        return FortuneWheelCategory::Chest;
    case EquipmentType::Boots:
        return FortuneWheelCategory::Boots;
    case EquipmentType::None:
        break;
    }
    return FortuneWheelCategory::None;
}

// Groups the flat id list by category, then rarity. It starts from an empty map, so a second call
// does not double the lists; an id listed twice in CraftEquipments is kept twice and so is twice
// as likely to be drawn.
void FortuneWheelDataManager::CacheCraftEquipments() {
    cachedCraftEquipments = {};
    for (int id : CraftEquipments) {
        const FortuneWheelCategory category = GetCategoryFromEquipmentType(EquipmentTypeOf(id));
        if (category == FortuneWheelCategory::None) continue;
        std::vector<CacheCraftEquipmentsData>& records = cachedCraftEquipments[category];
        const RarityType rarity = RarityOf(id);
        auto found = std::find_if(records.begin(), records.end(), [rarity](const CacheCraftEquipmentsData& record) {
            return record.RarityType == rarity;
        });
        if (found == records.end()) {
            records.push_back({rarity, {}});
            // push_back may have moved the records, so the iterator is taken again.
            found = records.end() - 1;
        }
        found->Ids.push_back(id);
    }
}

const std::vector<int>& FortuneWheelDataManager::GetCraftEquipments(FortuneWheelCategory category,
                                                                    RarityType rarity) const {
    const std::vector<CacheCraftEquipmentsData>* records = cachedCraftEquipments.Find(category);
    if (!records) return kNothing;
    for (const CacheCraftEquipmentsData& record : *records)
        if (record.RarityType == rarity) return record.Ids;
    return kNothing;
}

int FortuneWheelDataManager::GetRandomCraftEquipment(FortuneWheelCategory category, RarityType rarity) const {
    const std::vector<int>& ids = GetCraftEquipments(category, rarity);
    if (ids.empty()) return 0;
    return ids.at(static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(ids.size()))));
}

int FortuneWheelDataManager::GetRandomCraftEquipment(RarityType rarity) const {
    std::vector<int> ids;
    for (int id : CraftEquipments)
        if (RarityOf(id) == rarity) ids.push_back(id);
    if (ids.empty()) return 0;
    return ids.at(static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(ids.size()))));
}

// One weight per category in map order, so place 0 is RarityUp and place 1 Weapon; CategoryFor
// turns the place back into a category by adding one.
std::vector<float> FortuneWheelDataManager::GetProbs(RarityType rarity) const {
    std::vector<float> weights;
    for (const auto& [category, entry] : CategoryData) weights.push_back(entry.GetProb(rarity));
    return weights;
}

// --- the rules ----------------------------------------------------------------------------------------------

void FortuneWheelManager::FortuneWheelSave::Describe(engine::Type<FortuneWheelSave>& type) {
    type.Field("CraftCosts", &FortuneWheelSave::CraftCosts);
    type.Field("SkipAnim", &FortuneWheelSave::SkipAnim);
    type.Field("NextCooldownTime", &FortuneWheelSave::NextCooldownTime);
}

void FortuneWheelManager::Init() {
    if (state) return;
    // Set before anything else, because DefaultCraftCosts below reaches the state through S(),
    // which would call Init again while the pointer is null.
    state = new State();
    State& s = *state;
    ServerRefreshTimer::OnRefreshTime.Add(&FortuneWheelManager::DefaultCraftCosts);
    const auto* data = EntitiesDataManager::GetManagerData<FortuneWheelDataManager>();
    if (data) s.fallback = *data;
    s.fallback.CacheCraftEquipments();
    s.data = &s.fallback;
    if (auto loaded = SaveLoadDataManager::TryLoadValue<FortuneWheelSave>(FortuneWheelSave::SaveKey)) {
        s.save = std::move(*loaded);
    } else {
        s.save = {};
        DefaultCraftCosts();
    }
    s.canStartNewCraft = true;
    ApplicationLoader::SaveEvent.Add(&FortuneWheelManager::Save);
}

const FortuneWheelDataManager* FortuneWheelManager::Data() { return S().data; }

// Rebuilds the map from empty in a fixed order, Wood, Crystal, Ticket, because the window pairs
// prices with its pay buttons by position. A resource without a configured cost gets 0.
void FortuneWheelManager::DefaultCraftCosts() {
    State& s = S();
    s.save.CraftCosts = {};
    for (int resource : {StaticIds::Wood, StaticIds::Crystal, StaticIds::Ticket}) {
        const FortuneWheelCraftCost* cost = s.data ? s.data->CraftCosts.Find(resource) : nullptr;
        s.save.CraftCosts.InsertOrAssign(resource, cost ? cost->Count : 0);
    }
}

const engine::OrderedMap<int, int>& FortuneWheelManager::GetCraftCosts() { return S().save.CraftCosts; }
bool FortuneWheelManager::GetSkipAnim() { return S().save.SkipAnim; }
void FortuneWheelManager::SetSkipAnimation(bool skip) { S().save.SkipAnim = skip; }

// A resource without a price entry cannot pay. With the animation skipped the gate is ignored, so
// paid rolls may follow one another at once.
bool FortuneWheelManager::CanCraft(int resourceId) {
    State& s = S();
    const int* price = s.save.CraftCosts.Find(resourceId);
    return price && (s.save.SkipAnim || s.canStartNewCraft) && Stock::IsEnough(resourceId, *price);
}

void FortuneWheelManager::Craft(int resourceId, RarityType rarity) {
    if (!CanCraft(resourceId)) return;
    State& s = S();
    // Closed before RollCraft: with the animation skipped, OnEndCraft can run inside that call and
    // open the gate, and closing it afterwards would leave it shut.
    s.canStartNewCraft = false;
    int& price = s.save.CraftCosts[resourceId];
    const int paid = price;
    Stock::Take(resourceId, paid, GameAnalResType::Building);
    Analytics::CustomEvent("FortuneWheelRollStart", {{"costId", resourceId}, {"costCount", paid}});
    const FortuneWheelCraftCost* cost = s.data->CraftCosts.Find(resourceId);
    // Rising prices stop at the largest count rather than wrapping into a negative one.
    const long long next = static_cast<long long>(paid) * (cost ? cost->CostScale : 1);
    // With a scale of 3, a price of 10 becomes 30 and then 90. Written before RollCraft, whose
    // events make the pay buttons read the price again.
    price = static_cast<int>(std::min<long long>(next, std::numeric_limits<int>::max()));
    RollCraft(rarity);
    AdsManager::TryShowInterstitialAd();
}

// Starts the free roll, always at Common. The paid gate is neither read nor closed, so this roll
// can come during a spin; the wheel then queues it.
void FortuneWheelManager::OnRewardedComplete() {
    if (GetRewardCooldown() > 0) return;
    Analytics::OnWatchRewardedAd(kFreePlacement, "null", "null", "null");
    State& s = S();
    // An absolute time: with a cooldown of 300 at second 1000 it holds 1300, and at 1100 there are
    // 200 seconds left, counted even while the game is closed.
    s.save.NextCooldownTime = UnixTime::TimeSeconds() + s.data->RVCooldown;
    RollCraft(RarityType::Common);
}

float FortuneWheelManager::GetRewardCooldown() {
    const double left = S().save.NextCooldownTime - UnixTime::TimeSeconds();
    if (left <= 0) return 0;
    return static_cast<float>(std::min<double>(left, std::numeric_limits<float>::max()));
}

// The weights need not add up to 1. For weights 1, 2, 1 and random 0.5 the sum is 4 and x is 2;
// the first entry leaves x at 1, which is below 2, so place 1 is hit: category 2, Weapon. The walk
// passes over an entry of weight 0, as x does not go below 0.
FortuneWheelCategory FortuneWheelManager::CategoryFor(const std::vector<float>& weights, float random) {
    float sum = 0;
    for (float weight : weights) sum += weight;
    float x = random * sum;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (x < weights[i]) return static_cast<FortuneWheelCategory>(static_cast<int>(i) + 1);
        x -= weights[i];
    }
    return static_cast<FortuneWheelCategory>(static_cast<int>(weights.size()) - 1);
}

FortuneWheelCategory FortuneWheelManager::RandomCategory(RarityType rarity) {
    return CategoryFor(S().data->GetProbs(rarity), engine::Random::Global().Range(0.0f, 1.0f));
}

RarityType FortuneWheelManager::NextRarity(RarityType rarity) {
    return rarity == RarityType::Epic ? RarityType::Common : static_cast<RarityType>(static_cast<int>(rarity) + 1);
}

// Draws from the whole list first. If the pick is refused, it draws again among the accepted ids,
// which keeps them equally likely: with four weapons and one refused, each of the rest gets 1/4 +
// 1/4 * 1/3 = 1/3. Returns 0 when the list is empty or all of it is refused.
int FortuneWheelManager::DrawAcceptedItem(FortuneWheelCategory category, RarityType rarity) {
    const FortuneWheelDataManager& data = *S().data;
    const int drawn = data.GetRandomCraftEquipment(category, rarity);
    if (drawn == 0 || !Refused(drawn)) return drawn;
    // A weapon the hero could not own is drawn again among those he could.
    std::vector<int> accepted;
    for (int id : data.GetCraftEquipments(category, rarity))
        if (!Refused(id)) accepted.push_back(id);
    if (accepted.empty()) return 0;
    return accepted.at(static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(accepted.size()))));
}

void FortuneWheelManager::RollCraft(RarityType rarity) {
    State& s = S();
    if (!s.save.SkipAnim) SoundManager::PlaySound("MagicWheel", false, false, 1, false, kSoundVolume);
    FortuneWheelCraftData roll;
    roll.RarityType = rarity;
    roll.Category = RandomCategory(rarity);
    int id = 0;
    if (roll.Category != FortuneWheelCategory::RarityUp) {
        id = DrawAcceptedItem(roll.Category, rarity);
        if (id == 0 && roll.Category == FortuneWheelCategory::Weapon) {
            // Every weapon of this rarity would be refused: the wheel lands elsewhere, weapons weighing nothing.
            std::vector<float> weights = s.data->GetProbs(rarity);
            const std::size_t weapon = static_cast<std::size_t>(FortuneWheelCategory::Weapon) - 1;
            if (weapon < weights.size()) weights[weapon] = 0;
            // A weight of 0 is passed over, so the others share the draw in their old proportions.
            // It may land on rarity up, which needs no item.
            roll.Category = CategoryFor(weights, engine::Random::Global().Range(0.0f, 1.0f));
            if (roll.Category != FortuneWheelCategory::RarityUp) id = DrawAcceptedItem(roll.Category, rarity);
        }
    }
    if (roll.Category == FortuneWheelCategory::RarityUp) {
        // Showing the end of this roll starts the next one; UniqueId stays 0 as nothing has been
        // won yet.
        roll.OnEndAnim = engine::Callback<const FortuneWheelCraftData&>(&FortuneWheelManager::FreeCraft);
    } else {
        roll.UniqueId = InventoryManager::GenerateUniqueItemId();
        // The gear is added now, before the wheel has turned; the animation decides nothing.
        if (id != 0) InventoryManager::Add(roll.UniqueId, id, 0);
        roll.OnEndAnim = engine::Callback<const FortuneWheelCraftData&>(&FortuneWheelManager::OnEndCraft);
    }
    // Raised before OnCraft: with the animation skipped, OnCraft can run the roll to its end and
    // raise both events again from within, so the window's buttons are refreshed for this roll
    // first.
    OnSomeCraft.Raise();
    OnCraft.Raise(roll);
}

// Costs nothing and does not open the gate; that waits for a roll that lands on gear.
void FortuneWheelManager::FreeCraft(const FortuneWheelCraftData& data) { RollCraft(NextRarity(data.RarityType)); }

void FortuneWheelManager::OnEndCraft(const FortuneWheelCraftData& data) {
    S().canStartNewCraft = true;
    Analytics::CustomEvent("FortuneWheelRollEnd",
                           {{"Type", CategoryName(data.Category)}, {"Rarity", RarityName(data.RarityType)}});
}

void FortuneWheelManager::Save() { SaveLoadDataManager::SaveValue(FortuneWheelSave::SaveKey, S().save); }

void FortuneWheelManager::ResetForTests() {
    delete state;
    state = nullptr;
    OnSomeCraft.Clear();
    OnCraft.Clear();
}

} // namespace game
