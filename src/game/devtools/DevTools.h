// Small tools for the game's own developers and testers, placed in scenes where they are wanted. Every touch and key
// of theirs reaches the game only with the developer switch on: a phone has no keyboard, and without the switch
// four fingers on the screen are just four fingers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Object;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class Aura;
class ActiveZonePlayerTrigger;
class AuraHolder;
class Effect;
class EffectReceiver;
class Health;
class NeedResources;
struct QuestData;

/// Whether four fingers are on the screen, for a developer only.
bool DeveloperFourFingerTouch();

/// A line of typed text for the developer panels: tapped, it takes the keyboard's digits and Backspace until another
/// field is tapped.
class DevTextField final : public engine::Component {
public:
    static void Describe(engine::Type<DevTextField>& type);

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button;
    std::string text;

    void SetValue(std::string value);
    const std::string& Value() const { return text; }
    bool IsFocused() const;
    /// No field takes the keys until one is tapped again.
    static void ClearFocus();

    void WhenStarted() override;
    void EveryFrame() override;
    void WhenDestroyed() override;

private:
    void OnClick();
    void Refresh();
};

/// The hidden add-and-take panel: a resource id or gear id and a count.
class TestPanel final : public engine::Component {
public:
    static void Describe(engine::Type<TestPanel>& type);

    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> takeButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<DevTextField> iDInputField;
    engine::Ref<DevTextField> countInputField;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Show();
    void Hide();
    bool IsShown() const;
    /// The leading digits of each field; nothing when either has none or they do not fit an int.
    std::optional<std::pair<int, int>> TextToIdAndCount() const;
    void OnAddButtonClick();
    void OnTakeButtonClick();

    /// What add and take do with a parsed id and count: a resource goes to or from the stock, gear goes to the bag
    /// `count` times at level 0, any other id does nothing.
    static void Add(int id, int count);
    static void Take(int id, int count);
    /// The leading run of decimal digits as an int; nothing when there is none or it overflows.
    static std::optional<int> LeadingNumber(std::string_view text);

    void WhenStarted() override;
    void EveryFrame() override;
};

/// Buttons of a developer scene: skip the current quest, add a thousand of a resource.
class DevPanel final : public engine::Component {
public:
    static void Describe(engine::Type<DevPanel>& type);

    void CompleteQuest();
    void AddStock(int resourceId);
};

/// Every DROP_PERIOD seconds the next enemy's death hands out the first of `dropList` that the bag lacks.
class TestDroper final : public engine::Component {
public:
    static void Describe(engine::Type<TestDroper>& type);

    static constexpr float DROP_PERIOD = 150;
    float randomDropTime = DROP_PERIOD;
    std::vector<int> dropList{2010, 2011, 2, 2012, 2013};

    void OnSomeOneDeath(Health& health, int entityId);

    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDestroyed() override;
};

/// Advances the quest chain by itself on a completion that nothing else moved on, without the reward, and shows
/// the progress. Placed in a scene that loads after the world woke, it hooks the chain at once.
class QuestTest final : public engine::Component {
public:
    static void Describe(engine::Type<QuestTest>& type);

    static constexpr float CheckDelay = 2;
    /// Where the progress line goes; nothing is shown without one.
    engine::Ref<engine::Text> label;

    void Initialization();
    void OnCompleteQuest(const QuestData& quest, int index);
    /// "id:count/target" of the current quest; empty without one.
    static std::string ProgressText();

    void WhenStarted() override;
    void EveryFrame() override;
    void WhenDestroyed() override;

private:
    bool subscribed = false;
};

/// Developer actions on the train's level and on where a test background stands.
class TrainTest final : public engine::Component {
public:
    static void Describe(engine::Type<TrainTest>& type);

    engine::Ref<engine::Object> testBackGround;
    float testBackGroundOffset = 0;

    void UpgradeTrainLevel();
    void DowngradeTrainLevel();
    void TestBackGround();
};

/// A burst of rage after every `needKillCount` kills, for trying the rage look and boosts.
class TestRage final : public engine::Component {
public:
    static void Describe(engine::Type<TestRage>& type);

    static constexpr int RageSpellId = 177;
    static constexpr const char* RageSource = "Rage";

    float rageTime = 15;
    int needKillCount = 15;
    int currentKillCount = 0;
    bool isRageNow = false;
    engine::Ref<engine::ParticleSystem> particle;

    void StartRage();
    void StopRage();
    void OnSomeOneDeath(Health& health, int entityId);
    void OnPlayerDeath(Health& health);

    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    DelayCallData delayedStopRage;
    engine::Ref<Health> hero;
};

/// Four fingers switch the distance culling off, showing every cell; a label says whether it works.
class CellTest final : public engine::Component {
public:
    static void Describe(engine::Type<CellTest>& type);

    engine::Ref<engine::Text> label;

    void EveryFrame() override;
};

/// Leads a tester from one delivery site to the next in the order the scene gives, with a quest marker, and keeps
/// the step across restarts. Started after the world woke (a scene loaded later), it sets up at once.
class TestQuestManager final : public engine::Component {
public:
    static void Describe(engine::Type<TestQuestManager>& type);

    static constexpr const char* ID = "TestQuestManager";

    std::vector<engine::Ref<NeedResources>> needResourcesQueue;
    int currentStep = 0;
    std::string iconSprite;
    /// The sites have no owner of their own (the developers' yard): each is prepared when the chain reaches it,
    /// with the hero's deliveries taken in the first player zone below it.
    bool setUpSites = false;

    void Initialization();
    void LoadSave();
    void Save();
    void SelectNextStep();
    void OnEnoughResources(NeedResources* site);

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void SetUpSite(NeedResources& site);
    void OnZoneEnter();
    void OnZoneExit();

    engine::Ref<NeedResources> watched;
    engine::Ref<ActiveZonePlayerTrigger> watchedZone;
    bool initialised = false;
};

/// Developer actions for trying a spell's effects and auras on the unit this sits on.
class EffectTest final : public engine::Component {
public:
    static void Describe(engine::Type<EffectTest>& type);

    static constexpr const char* EFFECT_SOURCE_ID = "10";
    static constexpr const char* AURA_SOURCE_ID = "100";

    engine::Ref<EffectReceiver> receiver;
    engine::Ref<AuraHolder> auraHolder;
    /// The aura being looked at: the one of spell `auraSpellId` that the holder is given at start.
    engine::Ref<Aura> currentAura;
    int spellId = 0;
    /// An aura spell the holder runs from the start under source AURA_SOURCE_ID; 0 for none.
    int auraSpellId = 0;
    /// The receiver's effects this frame, for looking at.
    std::vector<std::shared_ptr<Effect>> effects;

    void AddEffect();
    void AddAura();
    void MoveFromAura();
    void RemoveAura();
    void RemoveAuraSourceId();

    void WhenStarted() override;
    void EveryFrame() override;
};

/// An empty marker a developer may leave on a tile.
class TilesTest final : public engine::Component {
public:
    static void Describe(engine::Type<TilesTest>& type);
};

} // namespace game
