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
    // Kept, but nothing in the game reads them.
    {"JoystickOld", "the first joystick; only the current one steers the hero"},
    {"TriggerSpellSystem", "its table of trigger kinds is never filled"},
    {"OldObjectPool", "world views come from the template pool; nothing asks this one"},
    {"ResourcesPool", "the resource pieces come from the template pool; nothing asks this one"},
    {"ResourcePoolObject", "only tags pieces for the unused resource pool"},
    {"PlayerUpgradeIgnoreItem", "no mount keeps its model through upgrades: only the axe and pick follow them"},
};

} // namespace

std::span<const UnplacedType> UnplacedComponentTypes() { return kUnplaced; }

PlacementReport CheckPlacement(const std::set<std::string>& used, std::span<const UnplacedType> exempt) {
    PlacementReport report;
    const auto excused = [&](std::string_view name) {
        return std::any_of(exempt.begin(), exempt.end(), [&](const UnplacedType& type) { return type.name == name; });
    };
    for (const engine::TypeInfo* type : engine::Types::All()) {
        if (!type->isComponent || !type->create || used.contains(type->name)) continue;
        if (excused(type->name))
            ++report.exempted;
        else
            report.unused.push_back(type->name);
    }
    for (const UnplacedType& type : exempt) {
        const engine::TypeInfo* info = engine::Types::Find(type.name);
        if (!info || !info->isComponent || !info->create) report.unknownExemptions.emplace_back(type.name);
    }
    std::sort(report.unused.begin(), report.unused.end());
    return report;
}

} // namespace game
