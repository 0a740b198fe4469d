/*
 * Compares the registered component types with the names that content uses and reports those
 * placed nowhere. A fixed table of exemptions, each with its reason, keeps the expected ones out
 * of the report. The comparison runs both ways: types are looked up in the table, and the table's
 * names are looked up among the types, so an entry that has gone stale shows up as well.
 */
#include "game/devtools/UnplacedTypes.h"

#include <algorithm>

#include "engine/reflect/Type.h"

namespace game {

namespace {

// Keep each reason short: the content check prints how many it left out, and this is where to look why.
constexpr UnplacedType kUnplaced[] = {
    // Made by code while playing.
    {"AudioSource", "added by the sound manager for its effects and music"},
    {"CameraFollowCreo", "added to the camera by the recording keys"},
    {"CoroutineRunner", "made on first use, to run routines for objects that cannot"},
    {"DelayCallManager", "made on first use by the delayed calls"},
    {"FrameUpdateEvent", "made on first use by whoever listens for frames"},
    {"JumpToTargetAction", "added to a caster by the spell actions"},
    {"JumpTroughTargetAction", "added to a caster by the spell actions"},
    // Bases: content places their kinds.
    {"ActiveEventBase", "the base of the timed events"},
    {"ActiveEventReward", "the base of the timed events' rewards"},
    {"DungeonBase", "the base of the dungeons"},
    {"PlatformBase", "the base of the moving and enter platforms"},
    {"ShopWindowItemBase", "the base of the shop's cards"},
    {"ViewPoolObject", "the base of the pooled world views"},
    {"ResourceNode", "the base of the trees and stones; content places its kinds"},
    // Kept, but nothing in the game reads them.
    {"JoystickOld", "the first joystick; only the current one steers the hero"},
    {"TriggerSpellSystem", "its table of trigger kinds is never filled"},
    {"OldObjectPool", "world views come from the template pool; nothing asks this one"},
    {"ResourcesPool", "the resource pieces come from the template pool; nothing asks this one"},
    {"ResourcePoolObject", "only tags pieces for the unused resource pool"},
    {"PlayerUpgradeIgnoreItem", "marks a mount that keeps its model as the tools level up; no mount needs to"},
    // Left unplaced by choice: the game does the same thing another way, or has nothing for it to do.
    {"AddaptiveCamera", "the hero's own camera follows him in every scene; a second follower would fight it"},
    {"CameraFollow", "the hero's own camera follows him in every scene; a second follower would fight it"},
    {"AimConstraint", "the wizard is rigid parts and his body carries his feet: he turns whole toward his target"},
    {"AspectRationScaler", "the interface fits taller phones through its canvas; nothing grows with the height"},
    {"IgnoreRotate", "labels and bars face the camera themselves; nothing that turns carries a fixed child"},
    {"ZuravSkillCombinationItemsGrid", "the bench's rune slots stand in a row; nothing is laid out in a ring"},
    {"CopyBuildingOnQuest", "no quest hands one building's state to another: each station keeps its own"},
    {"EnterPlatform", "the raft is the only platform and it moves; nothing is boarded standing still"},
    {"GameObjectsRegistry", "holds a caster's extra spell objects, and no spell needs one"},
    {"SpellRegistryObjects", "no spell hands its effects an extra object"},
    {"PlayerActionMine", "the hero chops through his mining zone; a contact swing as well would pay twice"},
    {"PlayerActionMineOre", "the hero breaks stone through his mining zone; a contact swing as well would pay twice"},
    {"TransformMove", "every unit, pet and worker walks the navigation mesh; none glides"},
};

} // namespace

// The span looks into a constant table with static storage, so it stays valid for the whole run
// and callers need no copy.
std::span<const UnplacedType> UnplacedComponentTypes() { return kUnplaced; }

// With placeable types A, B and C, content using A, and exemptions for B and D, the report has C
// as unused, D as an unknown exemption and an `exempted` count of 1.
PlacementReport CheckPlacement(const std::set<std::string>& used, std::span<const UnplacedType> exempt) {
    PlacementReport report;
    // Names must match exactly, including case and odd spelling, because the table repeats the
    // names the types are registered under.
    const auto excused = [&](std::string_view name) {
        return std::any_of(exempt.begin(), exempt.end(), [&](const UnplacedType& type) { return type.name == name; });
    };
    for (const engine::TypeInfo* type : engine::Types::All()) {
        // Only components that can be created are judged. A type in use drops out here, before the
        // exemptions are asked, so one that is both used and exempt is not counted in `exempted`.
        if (!type->isComponent || !type->create || used.contains(type->name)) continue;
        if (excused(type->name))
            ++report.exempted;
        else
            report.unused.push_back(type->name);
    }
    // Whether content uses the type plays no part here: an entry is reported only when its name no
    // longer leads to a component that can be created.
    for (const UnplacedType& type : exempt) {
        const engine::TypeInfo* info = engine::Types::Find(type.name);
        if (!info || !info->isComponent || !info->create) report.unknownExemptions.emplace_back(type.name);
    }
    // Sorted by name, so the report does not depend on the order of registration. The unknown
    // exemptions keep the order of the table.
    std::sort(report.unused.begin(), report.unused.end());
    return report;
}

} // namespace game
