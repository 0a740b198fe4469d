/*
 * Runs one boss fight from start to end and puts back what it changed on the way. StartBossFight
 * records the boss and his health, shuts the doors, subscribes to deaths and the half-second tick,
 * and hands over to ShowPanel for the HUD. The death and tick handlers end the fight through
 * StopBossFight, which undoes those steps and reports the outcome. The static flags guard against
 * a second start or stop, while the object behind S() holds the references that the handlers and
 * the HUD helpers share.
 */
#include "game/travel/bosses/BossFightManager.h"

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/combat/health/Health.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/progression/classes/LevelPanel.h"
#include "game/quests/QuestManager.h"
#include "game/travel/bosses/BlockDoor.h"
#include "game/travel/bosses/BossFightComponent.h"
#include "game/travel/bosses/BossFightPanel.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/visuals/HealthBarCanvas.h"
#include "game/units/visuals/HealthBarColor.h"

namespace game {
namespace {

struct State {
    engine::Ref<BossFightComponent> current;
    engine::Ref<BossFightPanel> panel;
    /// The boss's health, held apart from the component so that a boss destroyed mid-fight is let go cleanly.
    engine::Ref<Health> health;
    /// The boss's floating bars this fight hid; only those come back.
    std::vector<engine::Ref<engine::Object>> hiddenBars;
    /// The level panel this fight hid.
    engine::Ref<engine::Object> hiddenLevelPanel;
};

// Null until the first S() call, and again after Reset.
State* state = nullptr;

// The reference dangles once Reset deletes the state, so don't keep it across a call that could
// reach Reset.
State& S() {
    if (!state) state = new State();
    return *state;
}

// An object without an IDComponent yields 0, which then serves as the id for the entity lookup and
// for analytics.
int EntityIdOf(const engine::Object& object) {
    const IDComponent* id = object.Get<IDComponent>();
    return id ? id->ID : 0;
}

} // namespace

BossFightComponent* BossFightManager::CurrentBossFightComponent() { return S().current.Get(); }

// Works directly on the state and doesn't go through StopBossFight, so the doors, the music and
// the hidden HUD parts stay as they are.
void BossFightManager::Reset() {
    Unsubscribe();
    delete state;
    state = nullptr;
    isBossFightNow = false;
    panelShown = false;
    OnStartBossFight.Clear();
    OnEndBossFight.Clear();
}

// The scene search runs only while the reference is empty; a panel once found is reused until
// Reset drops the state. Callers must still expect null.
BossFightPanel* BossFightManager::Panel() {
    State& s = S();
    if (!s.panel) s.panel = engine::FindAny<BossFightPanel>(true);
    return s.panel.Get();
}

Health* BossFightManager::BossHealth() { return S().health.Get(); }

// The boss, the flag and the health are stored first because ShowPanel and the handlers read them
// from the shared state. A boss without a unit still gets his doors and music, but his health
// stays null and ShowPanel turns back early.
void BossFightManager::StartBossFight(BossFightComponent& boss) {
    if (isBossFightNow) return;
    State& s = S();
    s.current = boss;
    isBossFightNow = true;
    BattleUnitBase* unit = boss.GetBattleUnitBase();
    s.health = unit ? unit->GetObject().Get<Health>() : nullptr;

    // False shuts a door and true opens it; references that have gone empty are skipped.
    for (const engine::Ref<BlockDoor>& door : boss.Doors)
        if (BlockDoor* shut = door.Get()) shut->SetState(false);

    // Removing before adding keeps each handler registered once, whatever was subscribed earlier.
    Unsubscribe();
    Health::OnSomeDeath.Add({&BossFightManager::OnSomeDeath});
    FrameUpdateEvent::OnHalfSecondTick.Add({&BossFightManager::CheckStatusTick});

    SoundManager::PlayMusic(boss.Music(), true, 1, true);

    ShowPanel(boss);
    boss.OnStartFight();
    // Raised last, so listeners find the doors, the HUD and CurrentBossFightComponent already set
    // for this fight.
    OnStartBossFight.Raise(boss);
}

void BossFightManager::ShowPanel(BossFightComponent& boss) {
    const EntityData* data = EntitiesDataManager::GetEntity(EntityIdOf(boss.GetObject()));
    Health* health = BossHealth();
    // Without entity data or health nothing in the HUD is touched: the floating bars stay, and
    // panelShown remains false.
    if (!data || !health) return;
    SetFloatingBarShown(false);
    if (BossFightPanel* panel = Panel()) {
        panel->SetBossIcon(data->Sprite);
        panel->SetBossName(LocalesManager::Locale(data->ItemNameShort));
        panel->UpdateHealthView(health->CurrentHealth(), health->MaxHealth());
        panel->Show();
        // Set only when a panel was really found, so StopBossFight hides just what this fight
        // showed.
        panelShown = true;
    }
    SetLevelPanelShown(false);
    health->OnChangeHealth.Remove({&BossFightManager::OnBossHealthChange});
    health->OnChangeHealth.Add({&BossFightManager::OnBossHealthChange});
}

void BossFightManager::StopBossFight() {
    if (!isBossFightNow) return;
    // Cleared before anything else, so that a death or tick arriving from the calls below meets
    // the guard and can't end the fight twice.
    isBossFightNow = false;
    State& s = S();
    Unsubscribe();
    Health* health = BossHealth();
    if (health) health->OnChangeHealth.Remove({&BossFightManager::OnBossHealthChange});
    SetFloatingBarShown(true);

    BossFightComponent* boss = s.current.Get();
    // Decided once, before the boss can be reset, so analytics, OnEndFight and the end event all
    // get the same outcome. Health that is already gone counts as not killed.
    const bool bossKilled = health && health->IsDeath();
    if (boss && !bossKilled) boss->ResetBoss();

    if (boss)
        for (const engine::Ref<BlockDoor>& door : boss->Doors)
            if (BlockDoor* open = door.Get()) open->SetState(true);

    SoundManager::StopMusic(true);

    Analytics::CustomEvent("BossFight", {{"BossId", boss ? EntityIdOf(boss->GetObject()) : 0},
                                         {"Win", bossKilled},
                                         {"QuestIndex", QuestManager::GetCurrentQuestIndex()}});

    if (panelShown)
        if (BossFightPanel* panel = Panel()) panel->Hide();
    panelShown = false;
    SetLevelPanelShown(true);

    if (boss) boss->OnEndFight(bossKilled);
    // Both references are dropped before the event: a listener sees no current boss and may start
    // the next fight at once, since nothing after the event touches the state.
    s.current = nullptr;
    s.health = nullptr;
    if (boss) OnEndBossFight.Raise(*boss, bossKilled);
}

// Covers the two global events only; the health handler sits on the boss's own Health and is
// removed in StopBossFight.
void BossFightManager::Unsubscribe() {
    Health::OnSomeDeath.Remove({&BossFightManager::OnSomeDeath});
    FrameUpdateEvent::OnHalfSecondTick.Remove({&BossFightManager::CheckStatusTick});
}

void BossFightManager::CheckStatusTick() {
    if (!isBossFightNow) return;
    BossFightComponent* boss = S().current.Get();
    BattleUnitBase* unit = boss ? boss->GetBattleUnitBase() : nullptr;
    // A boss who leaves the Battle state while alive ends the fight as a loss, and StopBossFight
    // then resets him.
    if (unit && unit->CurrentUnitState() != BattleUnitState::Battle) StopBossFight();
}

void BossFightManager::OnSomeDeath(Health& dead, int) {
    if (!isBossFightNow) return;
    // The boss is recognised by the address of his Health, so other units' deaths pass by. When
    // the player dies, the result still comes from the boss's health and normally reads as not
    // killed.
    if (dead.IsPlayer() || &dead == BossHealth()) StopBossFight();
}

// Reads the totals afresh instead of adding up changes, so the view can't drift from the real
// health.
void BossFightManager::OnBossHealthChange(float, engine::Object&, engine::Object*) {
    Health* health = BossHealth();
    BossFightPanel* panel = Panel();
    if (health && panel) panel->UpdateHealthView(health->CurrentHealth(), health->MaxHealth());
}

void BossFightManager::SetFloatingBarShown(bool shown) {
    State& s = S();
    if (shown) {
        for (const engine::Ref<engine::Object>& bar : s.hiddenBars)
            if (bar) bar->SetActive(true);
        s.hiddenBars.clear();
        return;
    }
    Health* health = BossHealth();
    if (!health) return;
    auto hide = [&s](engine::Object& bar) {
        // A bar that was already off is not recorded and so stays off after the fight. This also
        // keeps an object reached by both searches below from being listed twice.
        if (!bar.ActiveSelf()) return;
        bar.SetActive(false);
        s.hiddenBars.emplace_back(bar);
    };
    if (HealthBarColor* bar = health->HealthBar()) hide(bar->GetObject());
    // A boss may carry his life on a banner of his own instead of the common bar.
    for (HealthBarCanvas* banner : health->GetObject().GetAllInChildren<HealthBarCanvas>())
        if (banner->health.Get() == health) hide(banner->GetObject());
}

void BossFightManager::SetLevelPanelShown(bool shown) {
    State& s = S();
    // The class's level panel comes back on its own terms: only once the class system works.
    if (LevelPanel* classLevel = LevelPanel::Instance()) {
        if (shown)
            classLevel->Show();
        else
            classLevel->Hide();
    }
    if (shown) {
        if (s.hiddenLevelPanel) s.hiddenLevelPanel->SetActive(true);
        s.hiddenLevelPanel = nullptr;
        return;
    }
    HUDComponent* hud = HUDComponent::Instance();
    engine::Object* level = hud ? hud->levelPanel.Get() : nullptr;
    // Likewise, a level panel that is already off is not remembered and won't be switched on at
    // the end.
    if (!level || !level->ActiveSelf()) return;
    level->SetActive(false);
    s.hiddenLevelPanel = *level;
}

} // namespace game
