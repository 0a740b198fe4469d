/*
 * Keeps the shop's saved record and an index of the catalogue, answers lookups against both, and
 * hands out what each purchase grants. All of it sits in one State, which S() returns after
 * starting the manager if needed. A purchase adds goods to the stock or inventory, marks any used
 * bonus in the record and raises OnPurchaseUpdate. Writing the record is a separate step:
 * SaveGameAfterPurchase raises the application's save event, and Save, subscribed to it at start,
 * stores the record. Stock and quest events work through two waiting lists to announce products
 * that have just opened.
 */
#include "game/shop/ShopWindowManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/scene/Transform.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/device/ServerRefreshTimer.h"
#include "game/core/save/EasySerializer.h"
#include "game/core/save/JsonText.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/classes/PlayerClassShop.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/shop/ShopOfferWindow.h"
#include "game/shop/ShopOfferWindowManager.h"
#include "game/shop/ShopPurchaseAnimation.h"
#include "game/shop/ShopWindow.h"
#include "game/shop/TransferToShopWindow.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

/// The four resources that a day's free cards may give.
constexpr int kDailyResources[] = {StaticIds::Gem, StaticIds::Gold, StaticIds::Wood, StaticIds::Crystal};

// Created by Initialization and deleted in ResetForTests alone, so references into it stay good
// for the whole run of the game.
struct State {
    ShopWindowSave save;
    // Null without a catalogue. The index and the scale table then stay empty, so lookups find
    // nothing and scales come out as 0.
    const ShopWindowDataManager* data = nullptr;
    /// Tab kind to every product id sold under it, in first-met order.
    engine::OrderedMap<ShopWindowTabType, std::vector<int>> idsByTab;
    /// The default scale table, ordered by scale.
    engine::OrderedMap<int, float> sortedDefaultScales;
    // Product ids that open by being owned and were not in the stock at start. An id leaves the
    // list when the stock receives it.
    std::vector<int> openByContainsInform;
    // Quest ids, not product ids: quests that open a product and were not complete at start.
    std::vector<int> openByQuestsInform;
    bool isInitialization = false;
};

State* state = nullptr;

// Never returns a null state. Initialization assigns the pointer before doing anything else, so a
// call to S() made during start-up finds the state and does not start the manager again.
State& S() {
    if (!state) ShopWindowManager::Initialization();
    return *state;
}

// The result relies on OrderedMap keeping insertion order. The sort is stable, so quests with
// equal scales stay in the order of the source table.
engine::OrderedMap<int, float> SortedByScale(const engine::OrderedMap<int, float>& table) {
    std::vector<std::pair<int, float>> entries(table.begin(), table.end());
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    engine::OrderedMap<int, float> sorted;
    for (const auto& [quest, scale] : entries) sorted.InsertOrAssign(quest, scale);
    return sorted;
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// What the class windows ask of the shop: whether it sells a class where it shows now, the way there, and the way
// to the gem packs for a price that cannot be paid.
bool IsClassSold(int classId) { return ShopWindowManager::IsContainsShopCurrentTabById(classId); }

void OpenShopForClass(int classId) { ShopWindow::OpenWindowData(ShopWindowManager::GetTabTypeById(classId)); }

void OpenShop() { WindowManager::OpenWindow(WindowType::ShopWindow); }

// Without a panel instance the request is dropped. Otherwise the panel gets OpenShop as the way to
// the shop.
void OfferShopFor(int resourceId, int count) {
    if (TransferToShopWindow* panel = TransferToShopWindow::Instance())
        panel->ShowTransferToShop(&OpenShop, {}, resourceId, count);
}

} // namespace

ENGINE_REGISTER(ShopWindowSave);

// These names are the keys of the saved record. WithRenamedProducts looks up two of them by the
// same text, so a key changed here must be changed there too.
void ShopWindowSave::Describe(engine::Type<ShopWindowSave>& type) {
    type.Field("ShopFreeDailyRewards", &ShopWindowSave::ShopFreeDailyRewards);
    type.Field("OnlyOnePurchases", &ShopWindowSave::OnlyOnePurchases);
    type.Field("FirstX2BonusPurchases", &ShopWindowSave::FirstX2BonusPurchases);
    type.Field("NoAds", &ShopWindowSave::NoAds);
}

void ShopWindowManager::Initialization() {
    if (state) return;
    state = new State();
    // The record is loaded before Save is subscribed, so a save event can't overwrite the stored
    // record with an empty one.
    LoadSave();
    ApplicationLoader::SaveEvent.Add(&ShopWindowManager::Save);
    ServerRefreshTimer::OnRefreshTime.Add(&ShopWindowManager::OnRefreshTime);
    InitDataManager();
    // Set once the index is built. Until then IsShopContainsId answers false, although S() already
    // returns the state. It is set without a catalogue as well.
    state->isInitialization = true;
    PlayerClassShop::isClassSold = &IsClassSold;
    PlayerClassShop::openShopForClass = &OpenShopForClass;
    PlayerClassShop::offerShopFor = &OfferShopFor;
}

bool ShopWindowManager::IsInitialized() { return state && state->isInitialization; }

const ShopWindowDataManager* ShopWindowManager::Data() { return S().data; }

// The live record, not a copy: a change made through it counts at once but reaches storage only
// when Save runs.
ShopWindowSave& ShopWindowManager::GetSave() { return S().save; }

const engine::OrderedMap<int, float>& ShopWindowManager::GetSortedDefaultScales() { return S().sortedDefaultScales; }

ShopWindowSave ShopWindowManager::CreateDefaultSave() {
    ShopWindowSave save;
    // The counters must exist from the start, because PurchaseFree grants nothing for a resource
    // that has no counter.
    for (int id : kDailyResources) save.ShopFreeDailyRewards.InsertOrAssign(id, 0);
    return save;
}

// Works on the raw text, since the names have to be replaced before the record is read into its
// typed fields. Text that does not parse to a map comes back as it was, and so does a record with
// nothing to rename.
std::string ShopWindowManager::WithRenamedProducts(std::string_view text) {
    std::optional<engine::Value> record = JsonText::Parse(text);
    if (!record || !record->IsMap()) return std::string(text);
    bool renamed = false;
    for (const char* field : {"OnlyOnePurchases", "FirstX2BonusPurchases"}) {
        engine::Value* list = record->Find(field);
        if (!list || !list->IsList()) continue;
        for (engine::Value& entry : list->AsList()) {
            if (!entry.IsText()) continue;
            // The loop goes on after a match, so a later pair is compared with the name just
            // written. A chain of renames therefore works only if the table lists the older step
            // first.
            for (const auto& [before, now] : kRenamedProducts)
                if (entry.AsText() == before) {
                    entry = engine::Value(now);
                    renamed = true;
                }
        }
    }
    return renamed ? JsonText::Print(*record) : std::string(text);
}

// A record that cannot be read is as good as none: nothing bought, the day's claims fresh. The rest of the save is
// left alone.
void ShopWindowManager::LoadSave() {
    auto loaded = EasyDeserializer::TryDeserialize<ShopWindowSave>(
        WithRenamedProducts(SaveLoadDataManager::Load(ShopWindowSave::SaveKey)));
    state->save = loaded ? std::move(*loaded) : CreateDefaultSave();
}

void ShopWindowManager::Save() { SaveLoadDataManager::SaveValue(ShopWindowSave::SaveKey, S().save); }

void ShopWindowManager::InitDataManager() {
    State& s = *state;
    s.data = EntitiesDataManager::GetManagerData<ShopWindowDataManager>();
    if (!s.data) return;
    for (const ShopWindowData& page : s.data->ShopWindowDatas)
        for (const ShopWindowTabData& section : page.TabDatas) {
            // Sections of the same kind share one list, even across pages, and a product sold in
            // several of them is listed once.
            std::vector<int>& ids = s.idsByTab[section.TabType];
            for (const ShopWindowTabItemData& item : section.TabItemDatas) {
                if (!Contains(ids, item.Id)) ids.push_back(item.Id);
                // A product waits here only if owning it is its sole condition. One that also
                // names a quest goes into neither waiting list.
                if (item.OpenByContains && item.OpenByQuestComplete == 0 &&
                    !Contains(s.openByContainsInform, item.Id) && !Stock::Contains(item.Id))
                    s.openByContainsInform.push_back(item.Id);
                if (item.OpenByQuestComplete != 0 && !item.OpenByContains &&
                    !QuestManager::IsCompleteQuest(item.OpenByQuestComplete))
                    s.openByQuestsInform.push_back(item.OpenByQuestComplete);
            }
        }
    // Subscribed only when something waits. The lists are filled here and nowhere else, so an
    // empty one has nothing to announce later.
    if (!s.openByContainsInform.empty()) Stock::OnAddResource.Add(&ShopWindowManager::OnAddResource);
    if (!s.openByQuestsInform.empty()) QuestManager::OnCompleteQuest.Add(&ShopWindowManager::OnCompleteQuest);
    s.sortedDefaultScales = SortedByScale(s.data->DefaultScaleByQuest);
}

void ShopWindowManager::OnAddResource(int id, int) {
    std::vector<int>& pending = S().openByContainsInform;
    // Runs from the back so that erasing an entry does not shift the ones still to be visited.
    for (std::size_t i = pending.size(); i-- > 0;) {
        if (pending[i] != id) continue;
        OnShopInformNewTab.RaiseGuarded(GetTabTypeById(id));
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        OnShopInformNew.RaiseGuarded();
    }
}

void ShopWindowManager::OnCompleteQuest(const QuestData& quest, int) {
    std::vector<int>& pending = S().openByQuestsInform;
    // Backwards for the same reason as in OnAddResource. The list holds only quest ids, so no tab
    // can be named and just the general event is raised.
    for (std::size_t i = pending.size(); i-- > 0;) {
        if (pending[i] != quest.QuestId) continue;
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        OnShopInformNew.RaiseGuarded();
    }
}

void ShopWindowManager::OnRefreshTime() {
    ShopWindowSave& save = S().save;
    // The whole map is replaced, so a counter for a resource outside the four daily ones is gone
    // after a refresh.
    save.ShopFreeDailyRewards = {};
    for (int id : kDailyResources) save.ShopFreeDailyRewards.InsertOrAssign(id, 0);
}

// --- lookups ------------------------------------------------------------------------------------------------------

ShopWindowTabType ShopWindowManager::GetTabTypeById(int id) {
    // A product sold under several kinds is reported under the kind that the catalogue lists
    // first.
    for (const auto& [tab, ids] : S().idsByTab)
        if (Contains(ids, id)) return tab;
    // This answer looks the same as a real find. A caller that must tell them apart asks
    // IsShopContainsId first, as IsContainsShopCurrentTabById does.
    return ShopWindowTabType::StarterPack;
}

bool ShopWindowManager::IsShopContainsId(int id) {
    if (!S().isInitialization) return false;
    for (const auto& [tab, ids] : S().idsByTab)
        if (Contains(ids, id)) return true;
    return false;
}

// True only for a product that is both sold here and already in the stock.
bool ShopWindowManager::ContainsShopItemId(int id) { return IsShopContainsId(id) && Stock::Contains(id); }

bool ShopWindowManager::IsContainsShopCurrentTab(ShopWindowTabType tab) {
    auto* window = WindowManager::GetWindow<ShopWindow>(WindowType::ShopWindow);
    return window && window->IsCurrentTabTypeIsActive(tab);
}

bool ShopWindowManager::IsContainsShopCurrentTabById(int id) {
    return IsShopContainsId(id) && IsContainsShopCurrentTab(GetTabTypeById(id));
}

// Tests for the counter itself, not its value, so a resource with 0 claims counts as correct.
bool ShopWindowManager::IsCorrectResourceId(int id) { return S().save.ShopFreeDailyRewards.Contains(id); }

bool ShopWindowManager::IsTakeFreeDailyReward(int id) {
    const int* claims = S().save.ShopFreeDailyRewards.Find(id);
    return claims && *claims > 0;
}

int ShopWindowManager::GetWatchCountFreeDailyReward(int id) {
    const int* claims = S().save.ShopFreeDailyRewards.Find(id);
    return claims ? *claims : 0;
}

bool ShopWindowManager::AlreadyPurchase(std::string_view productId) {
    const auto& bought = S().save.OnlyOnePurchases;
    return std::find(bought.begin(), bought.end(), productId) != bought.end();
}

// The bonus is tracked by tab kind: using it on one product uses it up for every product of that
// kind.
bool ShopWindowManager::AlreadyGetX2Bonus(ShopWindowTabType tab) {
    const auto& used = S().save.FirstX2BonusPurchases;
    return std::find(used.begin(), used.end(), tab) != used.end();
}

float ShopWindowManager::ScaleOf(const engine::OrderedMap<int, float>& table) {
    const engine::OrderedMap<int, float> sorted = SortedByScale(table);
    if (sorted.Size() == 0) return 0;
    float scale = 0;
    // The entries run from the smallest scale to the largest, so the last completed quest wins.
    // With scales 1, 1.5 and 2, and the first two quests complete, the result is 1.5.
    for (const auto& [quest, value] : sorted)
        if (QuestManager::IsCompleteQuest(quest)) scale = value;
    // 0 stands for no completed quest and gives the smallest scale, 1 in that example.
    return scale == 0 ? sorted.begin()->second : scale;
}

float ShopWindowManager::GetQuestScale(const ShopWindowTabItemData& item) {
    // The product's own table replaces the default one entirely. If it is present but empty the
    // scale is 0, with no return to the defaults.
    if (item.ScaleByQuest) return ScaleOf(*item.ScaleByQuest);
    return ScaleOf(S().sortedDefaultScales);
}

// At scale 1.25 a count of 10 gives 12.5, raised to 13, while 10 of Gem stays 10.
int ShopWindowManager::PackAmount(int id, int count, float scale) {
    if (id == StaticIds::Gem) return count;
    return engine::CeilToInt(static_cast<float>(count) * scale);
}

// --- purchases ----------------------------------------------------------------------------------------------------

void ShopWindowManager::PurchaseFree(int resourceId, int count) {
    ShopWindowSave& save = S().save;
    int* claims = save.ShopFreeDailyRewards.Find(resourceId);
    // A resource without a daily counter is refused before anything is counted or granted, and no
    // event is raised.
    if (!claims) return;
    ++*claims;
    Stock::Add(resourceId, count, GameAnalResType::InAppPurchase, "", true);
    PlayPurchaseAnimation(resourceId, count);
    OnPurchaseUpdate.RaiseGuarded();
}

void ShopWindowManager::PurchaseCost(ShopWindowTabType tab, const std::string&, int resourceId, int count,
                                     int costResourceId, int costCount, bool firstX2Bonus) {
    if (!Stock::IsEnough(costResourceId, costCount)) return;
    // Must come before FirstX2BonusPurchase, which marks the tab as used. The first purchase of
    // 100 grants 200, the next one 100.
    if (firstX2Bonus && !AlreadyGetX2Bonus(tab)) count *= 2;
    Stock::Add(resourceId, count, GameAnalResType::InAppPurchase, "", true);
    Stock::Take(costResourceId, costCount, GameAnalResType::InAppPurchase, "", true);
    if (firstX2Bonus) FirstX2BonusPurchase(tab);
    // The count is already doubled here, so the animation shows what was really granted.
    PlayPurchaseAnimation(resourceId, count);
    OnPurchaseUpdate.RaiseGuarded();
}

// The same grant and bonus order as PurchaseCost, but with no resource check or charge: the caller
// has to be sure that the price was paid.
void ShopWindowManager::PurchasePrice(ShopWindowTabType tab, const std::string&, int resourceId, int count,
                                      bool firstX2Bonus) {
    if (firstX2Bonus && !AlreadyGetX2Bonus(tab)) count *= 2;
    Stock::Add(resourceId, count, GameAnalResType::InAppPurchase, "", true);
    if (firstX2Bonus) FirstX2BonusPurchase(tab);
    PlayPurchaseAnimation(resourceId, count);
    OnPurchaseUpdate.RaiseGuarded();
}

// Shows the goods in one of two ways: with offerAnim they drop at the player's position, without
// it the purchase animation plays. If offerAnim is set but there is no player, the goods are
// granted with no show. A null pack grants nothing and raises no event.
void ShopWindowManager::PurchaseBig(const engine::OrderedMap<int, int>* pack, float scaleCount, bool offerAnim) {
    if (!pack) return;
    PlayerBackPack* hero = offerAnim ? PlayerBackPack::GetPlayerBackPack() : nullptr;
    const engine::Vec3 at = hero ? hero->GetTransform().Position() : engine::Vec3(0);
    for (const auto& [id, count] : *pack) {
        if (EntitiesDataManager::HasComponent<EquipmentTypeComponent>(id)) {
            // Equipment is scaled and rounded up directly, without PackAmount and its exception
            // for Gem.
            const int n = engine::CeilToInt(static_cast<float>(count) * scaleCount);
            // Equipment goes into the inventory one piece at a time, not into the stock as a
            // number.
            for (int k = 0; k < n; ++k) InventoryManager::Add(id, 0);
            if (hero)
                DropObjectManager::SpawnDropObject(id, at, 0, true, n, false, false, 0, false, "", engine::Color{});
            else if (!offerAnim)
                PlayPurchaseAnimation(id, n);
            continue;
        }
        const int amount = PackAmount(id, count, scaleCount);
        Stock::Add(id, amount, GameAnalResType::InAppPurchase, "", true);
        // Only a show: the goods are in the stock already, and the pieces grant nothing when they land.
        if (hero)
            DropObjectManager::SpawnDropObject(id, at, 0, true, amount, true, true, 0, false, "", engine::Color{});
        else if (!offerAnim)
            PlayPurchaseAnimation(id, amount);
    }
    OnPurchaseUpdate.RaiseGuarded();
}

void ShopWindowManager::PurchaseBigCost(ShopWindowTabType tab, const std::string&,
                                        const engine::OrderedMap<int, int>& pack, int costResourceId, int costCount,
                                        float scaleCount, bool offerAnim) {
    // Checked before the pack is granted, as the price is taken only afterwards and nothing here
    // would undo the grant.
    if (!Stock::IsEnough(costResourceId, costCount)) return;
    PurchaseBig(&pack, scaleCount, offerAnim);
    Stock::Take(costResourceId, costCount, GameAnalResType::InAppPurchase, "", true);
    FirstX2BonusPurchase(tab);
    // PurchaseBig has already raised this event, but before the price was taken. Listeners need
    // this second one to see the final balance and the used bonus.
    OnPurchaseUpdate.RaiseGuarded();
}

void ShopWindowManager::PurchaseAdditional(AdditionalPurchaseType type, int id) {
    switch (type) {
    case AdditionalPurchaseType::None:
        // Returns rather than breaks, so that an empty extra raises no event.
        return;
    case AdditionalPurchaseType::NoAds:
        PurchaseNoAds();
        break;
    case AdditionalPurchaseType::OpenClass:
        PlayerClassesManager::OpenClass(id);
        PlayPurchaseAnimation(id, 1);
        break;
    }
    OnPurchaseUpdate.RaiseGuarded();
}

void ShopWindowManager::PurchaseAdditionals(const ShopWindowTabItemData& item) {
    for (const auto& [type, id] : item.AdditionalPurchaseId) PurchaseAdditional(type, id);
}

void ShopWindowManager::PurchaseNoAds() { S().save.NoAds = true; }

void ShopWindowManager::OnlyOnePurchase(const std::string& productId) {
    // The check keeps each id in the list once, however often the purchase is repeated.
    if (!AlreadyPurchase(productId)) S().save.OnlyOnePurchases.push_back(productId);
}

void ShopWindowManager::FirstX2BonusPurchase(ShopWindowTabType tab) {
    if (!AlreadyGetX2Bonus(tab)) S().save.FirstX2BonusPurchases.push_back(tab);
}

void ShopWindowManager::SaveGameAfterPurchase(const std::string& productId) {
    // Raised before the save so that whatever the listeners change in their own data can still be
    // part of it.
    if (!productId.empty()) OnPurchaseSuccess.RaiseGuarded(productId);
    ApplicationLoader::CallSaveEvent();
}

void ShopWindowManager::SendPurchaseEvent(const ShopWindowTabItemData& item, ShopWindowTabType tab, bool real,
                                          const char* window) {
    // The id depends on the kind of sale: the store's product id for real money, the numeric id in
    // the Resources tab, and otherwise the product id, or the title when that is empty.
    std::string id;
    if (real)
        id = item.AndroidProductId;
    else if (tab == ShopWindowTabType::Resources)
        id = std::to_string(item.Id);
    else
        id = item.ProductId.empty() ? item.Title : item.ProductId;
    Analytics::CustomEvent(kPurchaseEvent, {{"Currency", std::string(real ? "Real" : "Game")},
                                            {"Window", std::string(window)},
                                            {"Id", id},
                                            {"QuestId", QuestManager::GetCurrentQuestId()}});
}

// The steps meet without a jump: 899 gives 9, 900 gives 900 / 100 = 9, 2099 gives 20 and so does
// 2100. Zero or a negative count gives no icons.
int ShopWindowManager::AnimationPieces(int count) {
    if (count <= 9) return std::max(count, 0);
    if (count < 900) return 9;
    if (count < 2100) return count / 100;
    return 20;
}

void ShopWindowManager::PlayPurchaseAnimation(int id, int count) { ShopPurchaseAnimation::Play(id, count); }

void ShopWindowManager::OpenShopOfferWindow(const std::string& productId, float showTime) {
    const ShopWindowDataManager* data = S().data;
    if (!data) return;
    const ShopOfferWindowData* offer = data->ShopOfferWindowDatas.Find(productId);
    if (!offer) return;
    const ShopWindowTabData* section = nullptr;
    // FindProduct also reports the section that holds the product. It is used below only after the
    // product is known to be found.
    const ShopWindowTabItemData* product = data->FindProduct(productId, &section);
    if (!product) return;
    if (showTime == 0) showTime = offer->ShowTime;
    auto* window = WindowManager::GetWindow<ShopOfferWindow>(WindowType::ShopOfferWindow);
    if (!window) return;
    window->OpenWindowData(*product, *offer, section->TabType, showTime);
    // Sent last, so an offer that could not be shown is not counted.
    Analytics::CustomEvent(kOfferWindowName, {{"ProductId", product->ProductId}});
}

void ShopWindowManager::ResetForTests() {
    OnPurchaseUpdate.Clear();
    OnPurchaseSuccess.Clear();
    OnShopInformNew.Clear();
    OnShopInformNewTab.Clear();
    PlayerClassShop::isClassSold = nullptr;
    PlayerClassShop::openShopForClass = nullptr;
    PlayerClassShop::offerShopFor = nullptr;
    // Without a state these handlers were never subscribed. The check also avoids S(), which would
    // start the manager again.
    if (state) {
        ApplicationLoader::SaveEvent.Remove(&ShopWindowManager::Save);
        ServerRefreshTimer::OnRefreshTime.Remove(&ShopWindowManager::OnRefreshTime);
        Stock::OnAddResource.Remove(&ShopWindowManager::OnAddResource);
        QuestManager::OnCompleteQuest.Remove(&ShopWindowManager::OnCompleteQuest);
    }
    delete state;
    // Back to null, so the next call that needs the state starts from the stored record again.
    state = nullptr;
}

} // namespace game
