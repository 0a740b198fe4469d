/*
 * Checks scenes for respawning enemies posted too close to a camp fire. Each scene file is walked
 * once as a tree, collecting fires and guards in world coordinates, and the two lists are compared
 * only afterwards, because a fire may stand later in the file than the guard it concerns. Scalar
 * fields are looked up on the object and then along its chain of templates. Findings are appended
 * to the caller's list, and numbers that cannot be read fall back to defaults.
 */
#include "game/base/campfire/RestingPlaceCheck.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"

namespace game {
namespace {

// As the components read them when content leaves them out.
constexpr float kDefaultSearchRadius = 6;
constexpr float kDefaultPatrolRadius = 5;
// Bounds the template chain: templates that use each other in a circle end the search after eight
// objects, the placed one included.
constexpr int kTemplateDepth = 8;

// `post` holds world x and z, and `sight` includes the patrol radius where there is one. `object`
// points into the scene's value, which must outlive the guard.
struct Guard {
    const engine::Value* object;
    engine::Vec2 post;
    float sight;
};

struct Placed {
    std::vector<engine::Vec2> fires;
    std::vector<Guard> guards;
};

// A `use` of `Wolf` reads Templates/Wolf.yaml. A missing name, a missing or broken file and a file
// that is not a map all give null, which ends the caller's chain.
const engine::Value* Template(const engine::Value& object) {
    const engine::Value* use = object.Find("use");
    if (!use || !use->IsScalar()) return nullptr;
    const std::string path = "Templates/" + use->AsText() + ".yaml";
    if (!engine::Content::Exists(path)) return nullptr;
    try {
        const engine::Value& file = engine::Content::File(path);
        return file.IsMap() ? &file : nullptr;
    } catch (const engine::ContentError&) {
        return nullptr; // reported by the check that reads templates
    }
}

const engine::Value* Component(const engine::Value& object, std::string_view type) {
    const engine::Value* components = object.Find("components");
    return components && components->IsMap() ? components->Find(type) : nullptr;
}

/// The field as the object has it, else as its nearest template does.
const engine::Value* FieldOf(const engine::Value& object, std::string_view type, std::string_view field) {
    const engine::Value* at = &object;
    for (int depth = 0; at && depth < kTemplateDepth; ++depth, at = Template(*at)) {
        const engine::Value* component = Component(*at, type);
        // The nearest scalar wins: a component that lacks the field, or holds it as a list or map,
        // passes the search on to the next template.
        if (const engine::Value* value = component && component->IsMap() ? component->Find(field) : nullptr;
            value && value->IsScalar())
            return value;
    }
    return nullptr;
}

bool HasComponent(const engine::Value& object, std::string_view type) {
    const engine::Value* at = &object;
    for (int depth = 0; at && depth < kTemplateDepth; ++depth, at = Template(*at))
        if (Component(*at, type)) return true;
    return false;
}

// Falls back for a missing value and also for one that is not a number, so a bad field does not
// end the walk.
float Number(const engine::Value* value, float otherwise) {
    try {
        return value ? value->AsFloat() : otherwise;
    } catch (const engine::ContentError&) {
        return otherwise;
    }
}

std::optional<engine::Vec3> Vector(const engine::Value* value) {
    if (!value || !value->IsList() || value->AsList().size() != 3) return std::nullopt;
    const auto& list = value->AsList();
    return engine::Vec3(Number(&list[0], 0), Number(&list[1], 0), Number(&list[2], 0));
}

// The sight of a guard: the scan compares squared distances with the radius, the trigger sphere plain ones.
float Sight(const engine::Value& object) {
    const float radius = Number(FieldOf(object, "SearchTarget", "defaultSearchRadius"), kDefaultSearchRadius);
    const engine::Value* scan = FieldOf(object, "SearchTarget", "onlyAvailableTargets");
    const bool scanned = scan && scan->AsText() == "true";
    // With the default radius of 6 a scan reaches sqrt(6), about 2.45 m, and the trigger the full
    // 6 m. The clamp keeps a negative radius from giving NaN.
    return scanned ? std::sqrt(std::max(radius, 0.0f)) : radius;
}

// `origin` and `turn` are the parent's world position and rotation. Without rotations, a child at
// 2, 0, 1 under a root at 10, 0, 5 stands at 12, 0, 6.
void Walk(const engine::Value& object, engine::Vec3 origin, engine::Quat turn, Placed& placed) {
    if (!object.IsMap()) return;
    const engine::Vec3 position = origin + turn * Vector(object.Find("at")).value_or(engine::Vec3(0));
    const engine::Quat turned = turn * engine::Euler(Vector(object.Find("rotation")).value_or(engine::Vec3(0)));

    if (Component(object, "CampFireBuilding")) placed.fires.emplace_back(position.x, position.z);
    // A missing respawn time reads as 0 and leaves the enemy out.
    if (HasComponent(object, "TileEnemy") && Number(FieldOf(object, "TileEnemy", "respawnTime"), 0) > 0) {
        Guard guard{&object, {position.x, position.z}, Sight(object)};
        if (HasComponent(object, "UnitPatrolling")) {
            const engine::Value* aroundUnit = FieldOf(object, "UnitPatrolling", "PatrollingAroundUnit");
            if (!(aroundUnit && aroundUnit->AsText() == "true")) {
                const engine::Value* patrol = Component(object, "UnitPatrolling");
                const auto point = patrol ? Vector(patrol->Find("PatrollingAroundPoint")) : std::nullopt;
                guard.post = point ? engine::Vec2(point->x, point->z) : engine::Vec2(0);
            }
            const float beat = Number(FieldOf(object, "UnitPatrolling", "PatrollingRadius"), 0);
            // From the edge of its beat the guard sees this much further from the centre: a sight
            // of 6 with the default beat of 5 reaches 11 m.
            guard.sight += beat > 0 ? beat : kDefaultPatrolRadius;
        }
        placed.guards.push_back(guard);
    }
    if (const engine::Value* children = object.Find("children"); children && children->IsList())
        for (const engine::Value& child : children->AsList()) Walk(child, position, turned, placed);
}

// Rounds to tenths: 10.46 becomes 105 tenths and prints as "10.5 m".
std::string Metres(float value) {
    const int tenths = int(std::lround(value * 10));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " m";
}

void CheckAll(std::vector<engine::ContentError>& errors) {
    for (const std::string& path : engine::Content::List("Scenes")) {
        try {
            CheckRestingPlaces(engine::Content::File(path), errors);
        } catch (const engine::ContentError&) {
            // A scene that does not parse is reported by the check that reads it.
        }
    }
}

} // namespace

void CheckRestingPlaces(const engine::Value& scene, std::vector<engine::ContentError>& errors) {
    Placed placed;
    if (scene.IsList())
        for (const engine::Value& root : scene.AsList()) Walk(root, engine::Vec3(0), engine::Quat(1, 0, 0, 0), placed);
    else
        Walk(scene, engine::Vec3(0), engine::Quat(1, 0, 0, 0), placed);
    for (const Guard& guard : placed.guards) {
        for (const engine::Vec2 fire : placed.fires) {
            const float distance = glm::length(guard.post - fire);
            const float needed = guard.sight + kRestingSpotReach;
            // The distance is flat, height left out. A sight of 6 needs 6 + 2 = 8 m: 7.9 is
            // reported, exactly 8 passes.
            if (distance >= needed) continue;
            errors.emplace_back(guard.object->Spot(), "expected a guard that comes back at least " + Metres(needed) +
                                                          " from the camp fire, its sight and a resting hero's seat, "
                                                          "found " +
                                                          Metres(distance));
            // One report per guard; near two fires it names the first in scene order, not the
            // nearest.
            break;
        }
    }
}

ENGINE_CONTENT_CHECK("RestingPlaces", &CheckAll);

} // namespace game
