/*
 * Gives testers scene components that act on the stock, the inventory, quests, the train, effects
 * and world cells through the game's managers. Components are registered with the engine and name
 * their fields and actions in Describe. The number fields share a single focus, so typed digits go
 * to one field at a time, and the test panel turns their text into an id and a count. Drops, rage
 * and quest steps are moved on by events such as deaths and paid sites, while the frame methods
 * handle keys, timers and labels. Components that need the world either start at once or wait for
 * its event.
 */
#include "game/devtools/DevTools.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/delivery/AuraHolder.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/world/OptimizationCellManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/quests/engine/QuestSave.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/ui/markers/TargetLocationManager.h"

namespace game {
namespace {

// The one field that takes typed keys, shared by every DevTextField and empty when none has the
// cursor. A static inside a function is built on first use, so it does not depend on the start-up
// order of other globals.
engine::Ref<DevTextField>& Focused() {
    static engine::Ref<DevTextField> focused;
    return focused;
}

// The keys a developer types into a field: digits only, since every field holds a number and letters are other
// developer keys (P, F, D...), which must not fire while typing into a field.
constexpr std::string_view kTypedKeys = "0123456789";

bool WorldAwake() {
    WorldManager* world = WorldManager::Instance();
    return world && world->IsInitialization();
}

// Gives null when there is no backpack, so callers must cope with a missing hero.
Health* HeroHealth() {
    PlayerBackPack* backPack = PlayerBackPack::GetPlayerBackPack();
    return backPack ? backPack->GetObject().Get<Health>() : nullptr;
}

} // namespace

// Exactly four touches count, so a fifth finger makes it false. It holds on every frame the
// fingers stay down, so whatever it sets off must bear being repeated.
bool DeveloperFourFingerTouch() { return engine::Device::DeveloperMode() && engine::Input::Touches().size() == 4; }

// --- DevTextField ---

ENGINE_REGISTER(DevTextField);

void DevTextField::Describe(engine::Type<DevTextField>& type) {
    type.Field("label", &DevTextField::label);
    type.Field("button", &DevTextField::button);
    type.Field("text", &DevTextField::text);
}

// Text set here is not filtered: the digits-only rule applies to typed keys, so readers of the
// field must still expect other characters.
void DevTextField::SetValue(std::string value) {
    text = std::move(value);
    Refresh();
}

bool DevTextField::IsFocused() const { return Focused().Get() == this; }

void DevTextField::ClearFocus() {
    DevTextField* before = Focused().Get();
    // Emptied before the redraw, because Refresh asks IsFocused; in the other order the old field
    // would keep its cursor.
    Focused() = {};
    if (before) before->Refresh();
}

void DevTextField::WhenStarted() {
    if (button) button->OnClick.Add({this, &DevTextField::OnClick});
    Refresh();
}

void DevTextField::WhenDestroyed() {
    if (button) button->OnClick.Remove({this, &DevTextField::OnClick});
}

// Moves the focus here, then redraws the field that had it so that its cursor goes. Tapping the
// focused field again only redraws it once.
void DevTextField::OnClick() {
    DevTextField* before = Focused().Get();
    Focused() = engine::Ref<DevTextField>(this);
    if (before && before != this) before->Refresh();
    Refresh();
}

void DevTextField::EveryFrame() {
    if (!IsFocused()) return;
    bool changed = false;
    // Backspace comes before the digits: with 12 in the field, Backspace and 5 pressed in the same
    // frame give 15.
    if (engine::Input::KeyPressedThisFrame("Backspace") && !text.empty()) {
        text.pop_back();
        changed = true;
    }
    // Digits pressed in the same frame are added in the order of kTypedKeys, not of the fingers: 3
    // and 1 together give 13.
    for (char key : kTypedKeys) {
        if (!engine::Input::KeyPressedThisFrame(std::string_view(&key, 1))) continue;
        text.push_back(key);
        changed = true;
    }
    if (changed) Refresh();
}

void DevTextField::Refresh() {
    // The bar goes into the label and never into the text, so a focused 25 is drawn as 25| and
    // still reads as 25.
    if (label) label->SetText(IsFocused() ? text + "|" : text);
}

// --- TestPanel ---

ENGINE_REGISTER(TestPanel);

void TestPanel::Describe(engine::Type<TestPanel>& type) {
    type.Field("addButton", &TestPanel::addButton);
    type.Field("takeButton", &TestPanel::takeButton);
    type.Field("closeButton", &TestPanel::closeButton);
    type.Field("iDInputField", &TestPanel::iDInputField);
    type.Field("countInputField", &TestPanel::countInputField);
    type.Field("canvasGroup", &TestPanel::canvasGroup);
    type.Action("Show", &TestPanel::Show);
    type.Action("Hide", &TestPanel::Hide);
}

void TestPanel::WhenStarted() {
    if (addButton) addButton->OnClick.Add({this, &TestPanel::OnAddButtonClick});
    if (takeButton) takeButton->OnClick.Add({this, &TestPanel::OnTakeButtonClick});
    if (closeButton) closeButton->OnClick.Add({this, &TestPanel::Hide});
}

void TestPanel::EveryFrame() {
    // Keys reach the game only in developer mode; the four fingers are held back here.
    bool key = engine::Input::KeyPressedThisFrame("P") && !engine::Input::KeyHeld("Right Ctrl");
    // P only opens the panel and does not close it. Show sets the same values again on an open
    // panel, so four fingers held for many frames change nothing more.
    if (DeveloperFourFingerTouch() || key) Show();
}

// Showing and hiding work through the canvas group alone. The object is not switched off, so
// EveryFrame can still hear the key while the panel is hidden.
void TestPanel::Show() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    canvasGroup->blocksTouches = true;
}

void TestPanel::Hide() {
    // A hidden panel's fields take no keys: P must not type into the field that had the cursor.
    DevTextField::ClearFocus();
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksTouches = false;
}

// Reads the flag that Show and Hide switch together with the alpha; without a canvas group the
// panel counts as hidden.
bool TestPanel::IsShown() const { return canvasGroup && canvasGroup->interactable; }

// Reads the digits at the start and ignores what follows: 12a gives 12. An empty text, a12 and -5
// give nothing, since none of them starts with a digit.
std::optional<int> TestPanel::LeadingNumber(std::string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + digits, value);
    // A number too big for an int, such as 99999999999, is reported as an error and leaves value
    // at 0. Without this test it would come back as a real 0.
    if (error != std::errc() || end != text.data() + digits) return std::nullopt;
    return value;
}

// The id comes first and the count second. One unreadable field voids the pair, so the buttons
// then do nothing.
std::optional<std::pair<int, int>> TestPanel::TextToIdAndCount() const {
    if (!iDInputField || !countInputField) return std::nullopt;
    std::optional<int> id = LeadingNumber(iDInputField->Value());
    std::optional<int> count = LeadingNumber(countInputField->Value());
    if (!id || !count) return std::nullopt;
    return std::pair{*id, *count};
}

// An unknown id or a count of zero or less does nothing, and so does an entity that is neither a
// resource nor equipment. A resource goes in as a single addition. Equipment is added piece by
// piece, each with a unique id of its own, so a count of 3 makes three inventory items and three
// calls.
void TestPanel::Add(int id, int count) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    if (!entity || count <= 0) return;
    if (entity->Type == EntityType::Resource) {
        Stock::Add(id, count, GameAnalResType::None, {}, true);
    } else if (entity->Type == EntityType::Equipment) {
        for (int i = 0; i < count; ++i) InventoryManager::Add(InventoryManager::GenerateUniqueItemId(), id, 0);
    }
}

void TestPanel::Take(int id, int count) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    if (!entity || count <= 0) return;
    // Unlike Add, this deals with resources only; for a piece of equipment nothing happens.
    if (entity->Type == EntityType::Resource) Stock::Take(id, count, GameAnalResType::None, {}, true);
}

void TestPanel::OnAddButtonClick() {
    if (auto parsed = TextToIdAndCount()) Add(parsed->first, parsed->second);
}

void TestPanel::OnTakeButtonClick() {
    if (auto parsed = TextToIdAndCount()) Take(parsed->first, parsed->second);
}

// --- DevPanel ---

ENGINE_REGISTER(DevPanel);

void DevPanel::Describe(engine::Type<DevPanel>& type) {
    type.Action("CompleteQuest", &DevPanel::CompleteQuest);
    type.Action("AddStock", &DevPanel::AddStock);
}

void DevPanel::CompleteQuest() {
    // The flag is up only during the call, so code that runs inside CompleteQuest can tell a skip
    // from an earned completion. Left up, it would mark later completions as skipped too.
    QuestPanel::LastQuestSkipped = true;
    QuestManager::CompleteQuest();
    QuestPanel::LastQuestSkipped = false;
}

// The id goes to the stock without a lookup, so it must be that of a resource.
void DevPanel::AddStock(int resourceId) { Stock::Add(resourceId, 1000, GameAnalResType::None); }

// --- TestDroper ---

ENGINE_REGISTER(TestDroper);

void TestDroper::Describe(engine::Type<TestDroper>& type) {
    type.Field("randomDropTime", &TestDroper::randomDropTime);
    type.Field("dropList", &TestDroper::dropList);
}

void TestDroper::WhenCreated() {
    Health::OnSomeDeath.Add({this, &TestDroper::OnSomeOneDeath});
    // The wait starts full, so the first drop comes no sooner than one DROP_PERIOD after creation.
    randomDropTime = DROP_PERIOD;
}

void TestDroper::WhenDestroyed() { Health::OnSomeDeath.Remove({this, &TestDroper::OnSomeOneDeath}); }

// Runs on below zero: once the wait is over, the drop stays due until an enemy dies.
void TestDroper::EveryFrame() { randomDropTime -= engine::Time::Delta(); }

// Gives the first piece of dropList the player does not own, at most one per period. With 5, 7 and
// 9 listed and 5 owned, the next drop is 7.
void TestDroper::OnSomeOneDeath(Health& health, int) {
    if (health.HealthType != HealthType::Enemy || randomDropTime > 0) return;
    // Restarted before the search, so when everything is owned the next look also waits a whole
    // period.
    randomDropTime = DROP_PERIOD;
    auto& items = InventoryManager::GetInventoryItems();
    for (int id : dropList) {
        bool owned = false;
        // The inventory is keyed by unique item id while dropList holds entity ids, so each key is
        // turned into its entity id before the two are compared.
        for (const auto& [uniqueId, item] : items)
            if (InventoryManager::GetInventoryItemId(uniqueId) == id) owned = true;
        if (owned) continue;
        InventoryManager::Add(InventoryManager::GenerateUniqueItemId(), id, 0);
        return;
    }
}

// --- QuestTest ---

ENGINE_REGISTER(QuestTest);

void QuestTest::Describe(engine::Type<QuestTest>& type) { type.Field("label", &QuestTest::label); }

void QuestTest::WhenStarted() {
    // A scene loaded after the world woke never hears the event.
    if (WorldAwake())
        Initialization();
    else
        WorldManager::OnInitialization.Add({this, &QuestTest::Initialization});
}

void QuestTest::WhenDestroyed() {
    WorldManager::OnInitialization.Remove({this, &QuestTest::Initialization});
    // The handler is added only in Initialization, which may not have run before the component
    // goes.
    if (subscribed) QuestManager::OnCompleteQuest.Remove({this, &QuestTest::OnCompleteQuest});
}

void QuestTest::Initialization() {
    WorldManager::OnInitialization.Remove({this, &QuestTest::Initialization});
    // Guards against a second subscription, with which one completion would be handled twice.
    if (!subscribed) QuestManager::OnCompleteQuest.Add({this, &QuestTest::OnCompleteQuest});
    subscribed = true;
    // The delayed function is static, so the pending call does not need this component to be alive
    // when it comes.
    DelayCallManager::DelayCall(&QuestManager::CheckQuestComplete, CheckDelay);
}

void QuestTest::OnCompleteQuest(const QuestData&, int index) {
    // The quest panel may already have taken the reward and moved the chain on: moving again would skip a quest.
    if (index != QuestManager::GetCurrentQuestIndex() || !QuestManager::IsNextQuestExists()) return;
    QuestManager::MoveToNextQuest();
    // The new quest is checked at once, so one whose goal is already met need not wait for further
    // progress.
    QuestManager::CheckQuestComplete();
}

// Builds id:count/needed, so quest 12 with 3 of 5 done reads 12:3/5. A quest without a save counts
// as 0, and without a current quest the text is empty.
std::string QuestTest::ProgressText() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    if (!quest) return {};
    const QuestSaveData* save = QuestManager::GetCurrentQuestSave();
    return std::to_string(QuestManager::GetCurrentQuestId()) + ":" + std::to_string(save ? save->Count : 0) + "/" +
           std::to_string(quest->Count);
}

void QuestTest::EveryFrame() {
    if (label) label->SetText(ProgressText());
}

// --- TrainTest ---

ENGINE_REGISTER(TrainTest);

void TrainTest::Describe(engine::Type<TrainTest>& type) {
    type.Field("testBackGround", &TrainTest::testBackGround);
    type.Field("testBackGroundOffset", &TrainTest::testBackGroundOffset);
    type.Action("UpgradeTrainLevel", &TrainTest::UpgradeTrainLevel);
    type.Action("DowngradeTrainLevel", &TrainTest::DowngradeTrainLevel);
    type.Action("TestBackGround", &TrainTest::TestBackGround);
}

void TrainTest::UpgradeTrainLevel() { TrainBaseManager::UpgradeLevel(1); }

void TrainTest::DowngradeTrainLevel() { TrainBaseManager::DownGradeLevel(1); }

void TrainTest::TestBackGround() {
    if (!testBackGround) return;
    engine::Transform& own = GetTransform();
    // Measured from this object along its own right side, not from where the background stands
    // now, so repeated calls do not push it further. Turning the object changes the side on which
    // the background lands.
    testBackGround->GetTransform().SetPosition(own.Position() + own.Right() * testBackGroundOffset);
}

// --- TestRage ---

ENGINE_REGISTER(TestRage);

void TestRage::Describe(engine::Type<TestRage>& type) {
    type.Field("rageTime", &TestRage::rageTime);
    type.Field("needKillCount", &TestRage::needKillCount);
    type.Field("particle", &TestRage::particle);
    type.Action("StartRage", &TestRage::StartRage);
    type.Action("StopRage", &TestRage::StopRage);
}

void TestRage::WhenStarted() {
    Health::OnSomeDeath.Add({this, &TestRage::OnSomeOneDeath});
    // The hero is looked up once, here. If there is none, kills still count and a rage still runs,
    // but nobody gets the boost.
    hero = engine::Ref<Health>(HeroHealth());
    if (hero) hero->OnDeath.Add({this, &TestRage::OnPlayerDeath});
}

void TestRage::WhenDestroyed() {
    Health::OnSomeDeath.Remove({this, &TestRage::OnSomeOneDeath});
    if (hero) hero->OnDeath.Remove({this, &TestRage::OnPlayerDeath});
    // Unloaded with its station during a rage: the surviving hero must not keep the boost.
    if (isRageNow) StopRage();
}

// Counts every death but the hero's, whatever kind of creature it was, and none while a rage is
// on. With needKillCount at 3, the third death starts the rage.
void TestRage::OnSomeOneDeath(Health& health, int) {
    if (isRageNow || &health == hero.Get()) return;
    if (++currentKillCount >= needKillCount) StartRage();
}

void TestRage::OnPlayerDeath(Health&) {
    if (isRageNow) StopRage();
}

void TestRage::StartRage() {
    // StartRage is also an action and may come during a rage. The earlier stop is cancelled so
    // that it cannot cut the new one short, and the full rageTime runs again.
    delayedStopRage.Cancel();
    currentKillCount = 0;
    isRageNow = true;
    const SpellData* spell = EntitiesDataManager::FindComponent<SpellData>(RageSpellId);
    Characteristics* characteristics = hero ? hero->GetObject().Get<Characteristics>() : nullptr;
    // Boosts come from the spell's first effect only, and there from the first component that is a
    // CharacteristicBoostList. If the spell, the hero's characteristics or such a list is lacking,
    // the rage still lasts its time and plays its particle.
    if (spell && characteristics && !spell->Effects.empty())
        for (const auto& component : spell->Effects.front().AdditionalComponents)
            if (auto* boosts = dynamic_cast<const CharacteristicBoostList*>(component.Get())) {
                // RageSource is the key by which StopRage takes the boost off, so both places must
                // use the same one.
                characteristics->AddBoost(RageSource, boosts->Boosts);
                break;
            }
    delayedStopRage = DelayCallManager::DelayCall({this, &TestRage::StopRage}, rageTime);
    if (particle) particle->Play();
}

void TestRage::StopRage() {
    isRageNow = false;
    // Needed when the rage ends before its time, as at the hero's death: the delayed stop would
    // otherwise still come and could end a later rage.
    delayedStopRage.Cancel();
    if (hero)
        if (Characteristics* characteristics = hero->GetObject().Get<Characteristics>())
            characteristics->RemoveBoost(RageSource);
    if (particle) particle->Stop();
}

// --- CellTest ---

ENGINE_REGISTER(CellTest);

void CellTest::Describe(engine::Type<CellTest>& type) { type.Field("label", &CellTest::label); }

// Four fingers only stop the cell manager, and nothing in this component starts it again. The
// label is set after the stop and so shows its result in the same frame. The same gesture opens
// TestPanel when one is in the scene.
void CellTest::EveryFrame() {
    if (DeveloperFourFingerTouch()) OptimizationCellManager::StopWork();
    if (label) label->SetText(std::string("IsWork:") + (OptimizationCellManager::IsWork() ? "True" : "False"));
}

// --- TestQuestManager ---

ENGINE_REGISTER(TestQuestManager);

void TestQuestManager::Describe(engine::Type<TestQuestManager>& type) {
    type.Field("needResourcesQueue", &TestQuestManager::needResourcesQueue);
    type.Field("iconSprite", &TestQuestManager::iconSprite);
    type.Field("setUpSites", &TestQuestManager::setUpSites);
}

// Subscribed at creation, while WhenStarted covers a world that is already awake. Both ways may
// lead to Initialization, where the initialised flag lets only the first through.
void TestQuestManager::WhenCreated() {
    WorldManager::OnAfterAllInitialization.Add({this, &TestQuestManager::Initialization});
}

void TestQuestManager::WhenStarted() {
    // A scene loaded after the world woke never hears the event.
    if (WorldAwake()) Initialization();
}

void TestQuestManager::WhenDestroyed() {
    WorldManager::OnAfterAllInitialization.Remove({this, &TestQuestManager::Initialization});
    if (initialised) ApplicationLoader::SaveEvent.Remove({this, &TestQuestManager::Save});
    if (watched) watched->OnEnoughResources.Remove({this, &TestQuestManager::OnEnoughResources});
    // The marker was given a site's transform and is kept by TargetLocationManager, so it has to
    // be taken down by its ID here.
    TargetLocationManager::DestroyItem(ID);
}

void TestQuestManager::Initialization() {
    WorldManager::OnAfterAllInitialization.Remove({this, &TestQuestManager::Initialization});
    if (initialised) return;
    LoadSave();
    // Subscribed after the load, so a save cannot write the starting step over the stored one.
    ApplicationLoader::SaveEvent.Add({this, &TestQuestManager::Save});
    initialised = true;
    SelectNextStep();
}

// Nothing stored gives step 0, and a negative value is raised to 0 because the step is used as an
// index. A value past the end is kept, and SelectNextStep treats the queue as finished.
void TestQuestManager::LoadSave() { currentStep = std::max(0, SaveLoadDataManager::TryLoadValue<int>(ID).value_or(0)); }

void TestQuestManager::Save() { SaveLoadDataManager::SaveValue(ID, currentStep); }

// Lets go of the current site, walks to the first one still unpaid, then marks and watches it. A
// payment does not raise the step by itself: the walk relies on IsOpened being true by the time
// the site raises its event. With the first site paid and the second gone, the step goes from 0 to
// 2.
void TestQuestManager::SelectNextStep() {
    // Dropped before a new site is chosen, since the walk may end on the same site and a second
    // subscription would handle one payment twice.
    if (watched) watched->OnEnoughResources.Remove({this, &TestQuestManager::OnEnoughResources});
    watched = {};
    // The site left behind takes no more deliveries, even with the hero still standing on it.
    if (ActiveZonePlayerTrigger* zone = watchedZone.Get()) zone->Deactivate();
    watchedZone = {};
    const int count = static_cast<int>(needResourcesQueue.size());
    // A site that is gone or already paid is passed over at once.
    while (currentStep < count) {
        NeedResources* site = needResourcesQueue[currentStep].Get();
        // Without setUpSites, the sites have to be initialised elsewhere. The set-up comes before
        // the IsOpened test, so that test is asked of an initialised site.
        if (site && setUpSites && !site->Initialized()) SetUpSite(*site);
        if (site && !site->IsOpened()) break;
        ++currentStep;
        TargetLocationManager::DestroyItem(ID);
    }
    // The whole queue is done, or the stored step lies beyond a queue that has become shorter. The
    // marker goes and no site is watched.
    if (currentStep >= count) {
        TargetLocationManager::DestroyItem(ID);
        return;
    }
    // The walk stops only at a site that exists, so the reference needs no null test.
    NeedResources& site = *needResourcesQueue[currentStep];
    TargetLocationManager::CreateItem(ID, TargetLocationType::Quest, &site.ResourceDropTransform());
    watched = engine::Ref<NeedResources>(&site);
    site.OnEnoughResources.Add({this, &TestQuestManager::OnEnoughResources});
}

void TestQuestManager::SetUpSite(NeedResources& site) {
    ActiveZonePlayerTrigger* zone = site.GetObject().GetInChildren<ActiveZonePlayerTrigger>(true);
    // Remembered so that SelectNextStep can switch the zone off when the site is left. A site
    // without a zone gets null, and no enter or exit calls come for it.
    watchedZone = engine::Ref<ActiveZonePlayerTrigger>(zone);
    if (zone) zone->Initialization({this, &TestQuestManager::OnZoneEnter}, {this, &TestQuestManager::OnZoneExit});
    // The name is made from the step, Site0 for the first, so reordering the queue gives the sites
    // other names.
    site.Initialization({ID, "Site" + std::to_string(currentStep)}, {}, GameAnalResType::None, false, zone);
}

void TestQuestManager::OnZoneEnter() {
    // The zone's call does not say which site it belongs to, so both zone handlers act on the
    // watched one and do nothing while there is none.
    if (watched) watched->StartCheckPlayerBackPack();
}

void TestQuestManager::OnZoneExit() {
    if (watched) watched->StopCheckPlayerBackPack();
}

// The site passed in is not needed, as only one is watched at a time.
void TestQuestManager::OnEnoughResources(NeedResources*) { SelectNextStep(); }

// --- EffectTest ---

ENGINE_REGISTER(EffectTest);

void EffectTest::Describe(engine::Type<EffectTest>& type) {
    type.Field("spellId", &EffectTest::spellId);
    type.Field("auraSpellId", &EffectTest::auraSpellId);
    type.Action("AddEffect", &EffectTest::AddEffect);
    type.Action("AddAura", &EffectTest::AddAura);
    type.Action("MoveFromAura", &EffectTest::MoveFromAura);
    type.Action("RemoveAura", &EffectTest::RemoveAura);
    type.Action("RemoveAuraSourceId", &EffectTest::RemoveAuraSourceId);
}

void EffectTest::WhenStarted() {
    receiver = engine::Ref<EffectReceiver>(GetObject().Get<EffectReceiver>());
    engine::Object* parent = GetObject().Parent();
    // The holder is searched for from the parent down, so it may sit on a neighbouring object. The
    // receiver must be on this very object.
    auraHolder = engine::Ref<AuraHolder>(parent ? parent->GetInChildren<AuraHolder>(true) : nullptr);
    // An auraSpellId of 0 means no aura at the start; currentAura then stays empty and the actions
    // that need it do nothing.
    if (auraHolder && auraSpellId != 0) {
        SourceData source;
        // The same id is used by RemoveAuraSourceId, which finds the aura through it.
        source.SourceId = AURA_SOURCE_ID;
        currentAura = engine::Ref<Aura>(auraHolder->CreateAura(auraSpellId, source));
    }
}

void EffectTest::EveryFrame() {
    if (receiver) effects = receiver->GetAllEffects();
}

void EffectTest::AddEffect() {
    const SpellData* spell = EntitiesDataManager::FindComponent<SpellData>(spellId);
    if (!receiver || !spell) return;
    SourceData source;
    source.SourceId = EFFECT_SOURCE_ID;
    receiver->AddEffects(spell->Effects, source, spell->DontRemoveEffectOnEnd);
}

void EffectTest::AddAura() {}

// Takes the aura's effects off this receiver by the aura's id, while the aura itself stays with
// its holder.
void EffectTest::MoveFromAura() {
    if (receiver && currentAura) receiver->RemoveEffects(currentAura->AuraId);
}

void EffectTest::RemoveAura() {
    if (auraHolder && currentAura) auraHolder->RemoveAura(*currentAura);
}

// Goes by source id and not by currentAura, so it covers whatever auras the holder has under that
// id.
void EffectTest::RemoveAuraSourceId() {
    if (auraHolder) auraHolder->RemoveAurasBySourceId(AURA_SOURCE_ID);
}

// --- TilesTest ---

ENGINE_REGISTER(TilesTest);

// Names no fields or actions to the engine; the type is registered without them.
void TilesTest::Describe(engine::Type<TilesTest>&) {}

} // namespace game
