// The author of a damage, heal or effect, with the power and critical-hit values it had when it acted.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/combat/health/HealthType.h"

namespace engine {
class Object;
}

namespace game {

class Health;
class Modificators;

/// A value: copied wherever it goes; the author may be gone by the time a copy is read.
struct SourceData {
    SourceData() = default;
    /// `additionalPower` is in whole percent. Without an author the power stays 0.
    SourceData(std::string sourceId, Health* health, bool canCrit = false, int additionalPower = 0);

    /// Effects are grouped by it.
    std::string SourceId;
    engine::Ref<Health> SourceHealth;
    /// The author's side when this was made; None without one.
    HealthType HealthType = HealthType::None;
    /// Damage and heal multiplier.
    float Power = 0;
    bool CanCrit = false;
    /// Percent.
    float CritChance = 0;
    /// Extra damage of a critical hit, in percent.
    float CritPower = 0;
    /// A fraction added to Power.
    float AdditionalPower = 0;

    /// Reads the author's stats again; nothing without an author.
    void UpdatePower();
    /// Null without a live author.
    engine::Object* SourceObject() const;
    /// The author's spell modifiers, or null.
    Modificators* GetModificators() const;
};

} // namespace game
