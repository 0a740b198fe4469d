// Spells the hero casts when something happens to it; the fire bottle at the start of rage mode is the one kind
// that works.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/data/EntityData.h"

namespace game {

class TriggerSpellBase;

ENGINE_ENUM(TriggerSpellType, int, None = 0, RageModeStart = 1, OnHit = 2, OnTakeDamage = 3);

/// A spell entity's trigger: authored, read by nothing but content checks yet.
struct TriggerSpellDataComponent final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 33;
    TriggerSpellType TriggerType = TriggerSpellType::None;
    /// 0..1.
    float Chance = 0;

    static void Describe(engine::Type<TriggerSpellDataComponent>& type);
};

/// On the hero: casts the fire bottle at every rage-mode start unless the lab has its upgrade at level 0.
class TriggerSpellComponent final : public engine::Component {
public:
    static void Describe(engine::Type<TriggerSpellComponent>& type);

    static constexpr int FIRE_BOTTLE_SPELL_ID = 296;
    static constexpr int FIRE_BOTTLE_UPGRADE_ID = 305;
    static constexpr std::string_view SOURCE_PREFIX = "Molotov_";

    /// Raised by the hero's rage mode as it starts.
    static inline engine::Event<> OnRageModeStart;
    /// The level of a lab upgrade, or -1 when there is none; the lab answers. Unanswered, nothing blocks the cast.
    static inline engine::Callback<int&, int> LabUpgradeLevel;

    /// Puts the trigger of the spell's kind on this object, once a kind; a spell without trigger data, or of
    /// a kind nobody registered, adds nothing.
    void AddSpellTrigger(int spellId);
    /// Forgets the spell; the kind's trigger goes once no spell of that kind is left.
    void RemoveSpellTrigger(int spellId);
    /// Null when the kind has no trigger here.
    TriggerSpellBase* TriggerOf(TriggerSpellType kind) const;
    /// The spells added under a kind, by id.
    std::set<int> SpellsOf(TriggerSpellType kind) const;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnRageStart();

    struct Slot {
        TriggerSpellType kind = TriggerSpellType::None;
        engine::Ref<TriggerSpellBase> trigger;
        std::set<int> spells;
    };
    std::vector<Slot> triggers;
};

} // namespace game
