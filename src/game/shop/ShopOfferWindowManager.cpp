/*
 * Decides when a shop offer may go on the HUD and keeps the record of its showings. A finished
 * quest registers a product in the save and tries to show it; ShowOfferItem then either fills a
 * free icon, starting or resuming a showing, or puts the product in a queue. The queue is walked
 * again when an icon is hidden and on a periodic check, which also goes through the registered
 * products that have no icon. The functions share one State, created on first use by S(), and the
 * save record inside it decides what may be shown after a restart.
 */
#include "game/shop/ShopOfferWindowManager.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/CacheComponents.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/core/time/UnixTime.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/shop/ShopOfferWindow.h"
#include "game/shop/ShopWindowManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

// Of these fields just the save is loaded back; after a restart the periodic check puts icons back
// from it.
struct State {
    ShopOfferWindowSave save;
    const ShopWindowDataManager* data = nullptr;
    engine::Ref<ShopOfferPanel> panel;
    /// Product id to the icon that shows it; an offer is on the HUD while it is here.
    engine::OrderedMap<std::string, engine::Ref<ShopOfferHUDItem>> offers;
    /// Offers waiting to be shown, in arrival order.
    std::vector<std::string> offersOrder;
    /// The one window-only offer waiting for the windows to close.
    std::string offersOrderOnlyShowWindow;
    bool listensToWindows = false;
    float sinceCheck = 0;
};

State* state = nullptr;

State& S() {
    if (!state) ShopOfferWindowManager::Initialization();
    return *state;
}

// Showings and cooldowns are measured on the wall clock, so they run on while the game is closed,
// unlike the check in Tick.
double Now() { return UnixTime::TimeSecondsUtc(); }

void Tick() {
    State& s = S();
    s.sinceCheck += FrameUpdateEvent::kSecondPeriod;
    if (s.sinceCheck < ShopOfferWindowManager::kCheckSeconds) return;
    // The counter restarts from zero instead of keeping the excess, so two checks are at least
    // kCheckSeconds of ticks apart.
    s.sinceCheck = 0;
    ShopOfferWindowManager::CheckShowOffersAfterCooldown();
}

} // namespace

ENGINE_REGISTER(ShopOfferWindowSaveData);
ENGINE_REGISTER(ShopOfferWindowSave);

void ShopOfferWindowSaveData::Describe(engine::Type<ShopOfferWindowSaveData>& type) {
    type.Field("StartTime", &ShopOfferWindowSaveData::StartTime);
    type.Field("ShowCount", &ShopOfferWindowSaveData::ShowCount);
    type.Field("Purchased", &ShopOfferWindowSaveData::Purchased);
}

void ShopOfferWindowSave::Describe(engine::Type<ShopOfferWindowSave>& type) {
    type.Field("StartShopOffers", &ShopOfferWindowSave::StartShopOffers);
}

void ShopOfferWindowManager::Initialization() {
    // Makes repeated calls harmless, so the boot and S() can both call this and the handlers are
    // still added once.
    if (state) return;
    // The state must exist before LoadSave, which writes into it directly, and before anything
    // here reaches S(), which would otherwise call back into this function.
    state = new State();
    LoadSave();
    // The cast picks the overload without arguments; the other Save starts a showing.
    ApplicationLoader::SaveEvent.Add(static_cast<void (*)()>(&ShopOfferWindowManager::Save));
    state->data = EntitiesDataManager::GetManagerData<ShopWindowDataManager>();
    OnInitialization();
}

bool ShopOfferWindowManager::IsInitialized() { return state != nullptr; }

void ShopOfferWindowManager::LoadSave() {
    auto loaded = SaveLoadDataManager::TryLoadValue<ShopOfferWindowSave>(ShopOfferWindowSave::SaveKey);
    // With nothing loaded the record starts empty, so no offer counts as registered until a quest
    // adds it.
    state->save = loaded ? std::move(*loaded) : ShopOfferWindowSave{};
}

void ShopOfferWindowManager::Save() { SaveLoadDataManager::SaveValue(ShopOfferWindowSave::SaveKey, S().save); }

ShopOfferWindowSave& ShopOfferWindowManager::GetSave() { return S().save; }

void ShopOfferWindowManager::OnInitialization() {
    ShopWindowManager::OnPurchaseSuccess.Add(&ShopOfferWindowManager::OnPurchaseSuccess);
    QuestManager::OnCompleteQuest.Add(&ShopOfferWindowManager::OnCompleteQuest);
    Panel();
    // The check runs on game time: it waits while the game is paused, as the offers' icons do.
    FrameUpdateEvent::OnSecondTick.Add(&Tick);
}

// Dereferences the state without creating it, so callers go through S() or Initialization first.
// Until a panel is found, each call searches again and returns null, which callers treat as having
// no free icon.
ShopOfferPanel* ShopOfferWindowManager::Panel() {
    State& s = *state;
    if (s.panel) return s.panel.Get();
    // The strip is the HUD's, which may come after the manager; its icons are all freed when it is first found.
    if (auto* found = engine::FindAny<ShopOfferPanel>(true)) {
        s.panel = *found;
        found->Init();
    }
    return s.panel.Get();
}

// --- conditions ---------------------------------------------------------------------------------------------------

double ShopOfferWindowManager::GetStartTimeOffer(std::string_view productId) {
    const auto* entry = S().save.StartShopOffers.Find(std::string(productId));
    return entry ? entry->StartTime : 0;
}

bool ShopOfferWindowManager::HasOffer(std::string_view productId) {
    return S().offers.Contains(std::string(productId));
}

const ShopOfferWindowData* ShopOfferWindowManager::GetOfferData(std::string_view productId) {
    const ShopWindowDataManager* data = S().data;
    return data ? data->ShopOfferWindowDatas.Find(std::string(productId)) : nullptr;
}

bool ShopOfferWindowManager::HasShowTime(std::string_view productId) {
    const auto* entry = S().save.StartShopOffers.Find(std::string(productId));
    const ShopOfferWindowData* data = GetOfferData(productId);
    // With StartTime 1000 and ShowTime 600 this holds at 1599 and ends at exactly 1600. A
    // registered offer that was not shown yet has StartTime 0, so its showing counts as long over.
    return entry && data && Now() - entry->StartTime - data->ShowTime < 0;
}

bool ShopOfferWindowManager::HasCooldown(std::string_view productId) {
    const auto* entry = S().save.StartShopOffers.Find(std::string(productId));
    const ShopOfferWindowData* data = GetOfferData(productId);
    if (!entry || !data) return false;
    // A showing that still runs and was not bought is not cooling down, which lets it be put back
    // on the HUD after a restart. A bought one goes on to the time test even while its show time
    // lasts.
    if (HasShowTime(productId) && !entry->Purchased) return false;
    return Now() - entry->StartTime + data->ShowTime - data->Cooldown < 0;
}

bool ShopOfferWindowManager::CanShow(std::string_view productId) {
    const auto* entry = S().save.StartShopOffers.Find(std::string(productId));
    const ShopOfferWindowData* data = GetOfferData(productId);
    if (!entry || !data || ShopWindowManager::AlreadyPurchase(productId)) return false;
    // Example with a limit of 3: counts 0 to 2 allow a new showing. At count 3 the last showing
    // has already been started, so it may be resumed while its time lasts and it is unbought, but
    // no fourth one begins.
    if (entry->ShowCount < data->ShowCount) return true;
    return entry->ShowCount == data->ShowCount && HasShowTime(productId) && !entry->Purchased;
}

// A window, a fight or a cut-scene: an offer waits. The hero is looked up anew, since travel makes another.
bool ShopOfferWindowManager::IsBusy() {
    if (WindowManager::IsSomeWindowOpen() || CutSceneManager::GetCurrCutScene()) return true;
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    auto* shooting = hero ? CacheComponents::GetCachedComponent<PlayerShooting>(&hero->GetObject()) : nullptr;
    return shooting && shooting->IsAttackTarget();
}

// --- showing ------------------------------------------------------------------------------------------------------

void ShopOfferWindowManager::Save(const std::string& productId) {
    ShopOfferWindowSaveData& entry = S().save.StartShopOffers[productId];
    entry.StartTime = Now();
    ++entry.ShowCount;
    entry.Purchased = false;
}

void ShopOfferWindowManager::ShowOfferItem(const std::string& productId, const ShopOfferWindowData& data) {
    State& s = S();
    // CanShow refuses a product without an entry, so a queued offer would stay stuck in
    // WalkWaiting if it were not registered here.
    if (!s.save.StartShopOffers.Contains(productId)) s.save.StartShopOffers.InsertOrAssign(productId, {});
    ShopOfferPanel* panel = Panel();
    ShopOfferHUDItem* item = panel ? panel->GetFreeItem() : nullptr;
    // No showing is started on this path, so waiting costs the offer neither time nor one of its
    // showings.
    if (!item || IsBusy()) {
        if (std::find(s.offersOrder.begin(), s.offersOrder.end(), productId) == s.offersOrder.end())
            s.offersOrder.push_back(productId);
        return;
    }
    std::erase(s.offersOrder, productId);
    // A showing still running is resumed with its old start time and count; otherwise a new one
    // begins. This comes before the icon and the window are set up, so both appear with the record
    // already up to date.
    if (!HasShowTime(productId)) Save(productId);
    item->UpdateItem(productId, data.Sprite, data.BackColor, data.TextColor, data.ShowTime);
    item->GetObject().SetActive(true);
    if (!s.offers.Contains(productId)) s.offers.InsertOrAssign(productId, engine::Ref<ShopOfferHUDItem>(item));
    if (!data.NotShowOfferWindow) ShopWindowManager::OpenShopOfferWindow(productId, data.ShowTime);
    OnAddNewOffer.RaiseGuarded(productId);
}

void ShopOfferWindowManager::WalkWaiting() {
    // Works on a copy because ShowOfferItem removes shown products from offersOrder. Products that
    // may not be shown yet keep their place in the queue.
    const std::vector<std::string> waiting = S().offersOrder;
    for (const std::string& productId : waiting) {
        const ShopOfferWindowData* data = GetOfferData(productId);
        if (data && !HasCooldown(productId) && CanShow(productId)) ShowOfferItem(productId, *data);
    }
}

void ShopOfferWindowManager::HideOfferItem(const std::string& productId) {
    State& s = S();
    if (const auto* item = s.offers.Find(productId)) {
        if (*item) (*item)->GetObject().SetActive(false);
        s.offers.Erase(productId);
    }
    // The icon just released can serve the next waiting offer at once instead of at the next
    // check.
    WalkWaiting();
}

void ShopOfferWindowManager::CheckShowOffersAfterCooldown() {
    State& s = S();
    ShopOfferPanel* panel = Panel();
    if (!panel || !panel->GetFreeItem()) return;
    // Queued offers go first, so they get the free icons ahead of products found by the pass over
    // the save.
    WalkWaiting();
    std::vector<std::string> started;
    // The ids are copied out because showing an offer writes to this same map.
    for (const auto& [productId, entry] : s.save.StartShopOffers) started.push_back(productId);
    for (const std::string& productId : started) {
        const ShopOfferWindowData* data = GetOfferData(productId);
        if (data && !HasOffer(productId) && !HasCooldown(productId) && CanShow(productId))
            ShowOfferItem(productId, *data);
    }
}

// --- events -------------------------------------------------------------------------------------------------------

void ShopOfferWindowManager::OpenOnlyWindow(const std::string& productId) {
    // A one-time product bought meanwhile is not offered again.
    if (ShopWindowManager::AlreadyPurchase(productId)) return;
    ShopWindowManager::OpenShopOfferWindow(productId, 0);
}

void ShopOfferWindowManager::OnCompleteQuest(const QuestData& quest, int) {
    State& s = S();
    if (!s.data) return;
    for (const auto& [productId, data] : s.data->ShopOfferWindowDatas) {
        if (data.ShowAfterQuestId != quest.QuestId) continue;
        if (data.ShowOnlyWindow) {
            if (!WindowManager::IsSomeWindowOpen()) {
                OpenOnlyWindow(productId);
                continue;
            }
            // There is a single slot, so a later window-only offer replaces the one waiting here.
            s.offersOrderOnlyShowWindow = productId;
            // The flag keeps the handler from being added twice when several such quests finish
            // before the windows close.
            if (!s.listensToWindows) {
                s.listensToWindows = true;
                WindowManager::OnCloseWindow.Add(&ShopOfferWindowManager::OnCloseWindow);
            }
            continue;
        }
        // Registered even if it cannot be shown now, because CanShow needs the entry and the
        // periodic check looks through these entries.
        if (!s.save.StartShopOffers.Contains(productId)) s.save.StartShopOffers.InsertOrAssign(productId, {});
        if (!HasCooldown(productId) && CanShow(productId)) ShowOfferItem(productId, data);
    }
}

void ShopOfferWindowManager::OnCloseWindow(WindowType) {
    State& s = S();
    // Another window is still open, so the handler stays subscribed and waits for the next close.
    if (WindowManager::IsSomeWindowOpen()) return;
    const std::string productId = std::move(s.offersOrderOnlyShowWindow);
    // A moved-from string has no guaranteed content, so it is cleared explicitly. The slot and the
    // subscription are both reset before the window opens, leaving the state ready for another
    // offer.
    s.offersOrderOnlyShowWindow.clear();
    s.listensToWindows = false;
    WindowManager::OnCloseWindow.Remove(&ShopOfferWindowManager::OnCloseWindow);
    if (!productId.empty()) OpenOnlyWindow(productId);
}

void ShopOfferWindowManager::OnPurchaseSuccess(const std::string& productId) {
    State& s = S();
    // A product bought without its icon on the HUD leaves the offer record untouched.
    if (!s.offers.Contains(productId)) return;
    HideOfferItem(productId);
    s.offers.Erase(productId);
    if (auto* entry = s.save.StartShopOffers.Find(productId)) entry->Purchased = true;
}

void ShopOfferWindowManager::ResetForTests() {
    // The handlers go before the state does: a later Tick or event would call S() and bring a new
    // state to life.
    if (state) {
        ApplicationLoader::SaveEvent.Remove(static_cast<void (*)()>(&ShopOfferWindowManager::Save));
        ShopWindowManager::OnPurchaseSuccess.Remove(&ShopOfferWindowManager::OnPurchaseSuccess);
        QuestManager::OnCompleteQuest.Remove(&ShopOfferWindowManager::OnCompleteQuest);
        WindowManager::OnCloseWindow.Remove(&ShopOfferWindowManager::OnCloseWindow);
        FrameUpdateEvent::OnSecondTick.Remove(&Tick);
    }
    OnAddNewOffer.Clear();
    delete state;
    state = nullptr;
}

} // namespace game
