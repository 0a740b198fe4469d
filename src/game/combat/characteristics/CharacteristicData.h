// The authored records of stats: one boost, a list of boosts, and how a characteristic clamps and combines.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

/// How the negative percents of one stat combine.
ENGINE_ENUM(CharacteristicDebuffPercentBehaviour, int, RemainingPercent = 0, MaxPercent = 1);

/// One boost of one stat: a flat amount and a fraction (0.1 is +10 %, -0.25 is -25 %).
struct CharacteristicBoostValue {
    static constexpr std::string_view ENTITIES_PATH = "Data/Entities/Characteristic";

    int CharacteristicID = 0;
    float Value = 0;
    float PercentValue = 0;

    static void Describe(engine::Type<CharacteristicBoostValue>& type);
};

/// An object's default stats on its own entity; the same list rides on effects, equipment and upgrades.
struct CharacteristicBoostList final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 3;
    std::vector<CharacteristicBoostValue> Boosts;

    static void Describe(engine::Type<CharacteristicBoostList>& type);
};

/// A characteristic's limits; a definition without one reads as all zero: minimum 0, no maximum.
struct CharacteristicInfo final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 1;
    /// Display only.
    bool IsPercent = false;
    /// Display only.
    bool RoundedOnly = false;
    float MinimumValue = 0;
    /// 0 is no upper limit.
    float MaximumValue = 0;
    CharacteristicDebuffPercentBehaviour CharacteristicDebuffPercentBehaviour =
        CharacteristicDebuffPercentBehaviour::RemainingPercent;

    static void Describe(engine::Type<CharacteristicInfo>& type);
};

/// The characteristic ids that code reads by number; every other id only passes through data.
struct CharacteristicIds {
    static constexpr int MaxHealth = 1;
    static constexpr int Power = 3;
    static constexpr int HealthRegeneration = 4;
    static constexpr int MaxMana = 8;
    static constexpr int ManaRegeneration = 10;
    static constexpr int AttackSpeed = 11;
    static constexpr int MagicResistance = 15;
    static constexpr int PhysicResistance = 16;
    static constexpr int MiningRadius = 17;
    static constexpr int MiningPower = 24;
    static constexpr int CritChance = 50;
    static constexpr int CritPower = 51;
    static constexpr int NetWorth = 72;
    static constexpr int ZoneNetWorthMultiplier = 73;
    static constexpr int ResourceCoefficient = 85;
    static constexpr int MaxTools = 119;
    static constexpr int CooldownReduction = 167;
    static constexpr int PushPower = 281;
    static constexpr int Rage = 297;
    static constexpr int ClassEnergyPerKill = 382;
    static constexpr int ClassFormDurationPerKill = 383;
    static constexpr int MovementSpeed = 2002;
};

} // namespace game
