// Timed offers: a quest of the chain puts a shop product on the HUD for a while, with a countdown and its window,
// and it comes back after a cooldown up to its number of showings, unless it was bought.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/shop/ShopWindowDataManager.h"

namespace game {

class ShopOfferHUDItem;
class ShopOfferPanel;
enum class WindowType;
struct QuestData;

struct ShopOfferWindowSaveData {
    /// UTC seconds when the current showing started.
    double StartTime = 0;
    /// Showings started so far.
    int ShowCount = 0;
    /// Bought during the current showing.
    bool Purchased = false;

    static void Describe(engine::Type<ShopOfferWindowSaveData>& type);
};

/// Saved under "ShopOfferWindowSave".
struct ShopOfferWindowSave {
    static constexpr std::string_view SaveKey = "ShopOfferWindowSave";

    engine::OrderedMap<std::string, ShopOfferWindowSaveData> StartShopOffers;

    static void Describe(engine::Type<ShopOfferWindowSave>& type);
};

/// Static; starts at the run's first world initialisation or first use, whichever comes first. An offer that cannot
/// show now (a window open, a fight, a cut-scene, no free icon) waits and is tried again every 5 s of game time.
class ShopOfferWindowManager {
public:
    static constexpr float kCheckSeconds = 5;

    /// When an offer's icon shows up.
    static inline engine::Event<const std::string&> OnAddNewOffer;

    /// Starts the manager; also hooked to the first world initialisation by the boot.
    static void Initialization();
    static bool IsInitialized();

    static double GetStartTimeOffer(std::string_view productId);
    /// The offer's icon is on the HUD.
    static bool HasOffer(std::string_view productId);
    /// Null for a product with no offer settings.
    static const ShopOfferWindowData* GetOfferData(std::string_view productId);
    /// The current showing still runs.
    static bool HasShowTime(std::string_view productId);
    static bool HasCooldown(std::string_view productId);
    static bool CanShow(std::string_view productId);

    static void ShowOfferItem(const std::string& productId, const ShopOfferWindowData& data);
    static void HideOfferItem(const std::string& productId);
    /// Starts a new showing.
    static void Save(const std::string& productId);
    static void Save();
    static ShopOfferWindowSave& GetSave();
    static void CheckShowOffersAfterCooldown();

    static void OnCompleteQuest(const QuestData& quest, int index);
    static void OnPurchaseSuccess(const std::string& productId);
    static void OnCloseWindow(WindowType type);

    /// Forgets everything; for tests.
    static void ResetForTests();

private:
    static void LoadSave();
    static void OnInitialization();
    static bool IsBusy();
    static void WalkWaiting();
    static void OpenOnlyWindow(const std::string& productId);
    static ShopOfferPanel* Panel();
};

} // namespace game
