/*
 * Repaints the pieces under its object when the level id changes, and during a ride fades fog and
 * horizon light toward the next station's haze. AfterFrame drives it: Paint tints the renderers
 * and gathers the landmarks into aheadLooks, which Near then switches on as the train moves. Each
 * fade starts from the ambient captured when the ride began. The last share applied is kept in
 * nearness, where -1 forces the next one through.
 */
#include "game/travel/train/LineCountryColours.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/boot/LevelsManager.h"
#include "game/travel/train/TrainMoveManager.h"

namespace game {
namespace {

template <class T>
T Pick(const std::vector<T>& list, int index, T fallback) {
    if (list.empty()) return fallback;
    // With four entries, index 9 gives the last and index -1 the first.
    return list[std::size_t(std::clamp(index, 0, int(list.size()) - 1))];
}

// A match is not searched further, so objects of the same name inside it are not listed.
void Gather(engine::Object& object, const std::string& name, std::vector<engine::Object*>& out) {
    for (engine::Object* child : object.Children()) {
        if (child->Name() == name)
            out.push_back(child);
        else
            Gather(*child, name, out);
    }
}

} // namespace

ENGINE_REGISTER(LineCountryColours);

void LineCountryColours::Describe(engine::Type<LineCountryColours>& type) {
    type.Field("tints", &LineCountryColours::tints);
    type.Field("glows", &LineCountryColours::glows);
    type.Field("looks", &LineCountryColours::looks);
    type.Field("hazes", &LineCountryColours::hazes);
    type.Field("nearing", &LineCountryColours::nearing);
    type.Field("sightAhead", &LineCountryColours::sightAhead);
    type.Field("train", &LineCountryColours::train);
}

// The level counter moves on as the train departs, so the station it names is the one ahead.
void LineCountryColours::AfterFrame() {
    const int levelId = LevelsManager::GetLevelId();
    if (levelId != shown) Paint(levelId);

    TrainMoveManager* mover = train.Get();
    const bool moving = mover && mover->IsMoving();
    // Taken only on the frame the ride begins, before Near changes the ambient; taken every frame,
    // the fade would build on its own result.
    if (moving && !rolling) left = engine::RenderSettings::GetAmbient();
    if (!moving && rolling) {
        // Arrived: the next station's ground and lighting take over.
        for (engine::Object* look : aheadLooks) look->SetActive(false);
        nearness = 0;
    }
    rolling = moving;
    if (!moving) return;
    const engine::Transform& at = mover->GetObject().GetTransform();
    // The distance is the position's part along the train's right axis, counted from the world
    // origin: at 25 metres with nearing 100 the share is 0.25.
    const float travelled = glm::dot(at.Position(), at.Right());
    Near(nearing > 0 ? std::clamp(travelled / nearing, 0.0f, 1.0f) : 1.0f, at);
}

bool LineCountryColours::InALook(const engine::Object& object) const {
    // Climbs the parents up to this component's object, which is not tested itself, so the nested
    // parts of a landmark count as well.
    for (const engine::Object* at = &object; at && at != &GetObject(); at = at->Parent())
        if (std::find(looks.begin(), looks.end(), at->Name()) != looks.end()) return true;
    return false;
}

void LineCountryColours::Paint(int levelId) {
    shown = levelId;
    const engine::Color tint = Pick(tints, levelId, engine::Color{});
    const engine::Color glow = Pick(glows, levelId, engine::Color{0, 0, 0, 0});
    for (engine::MeshRenderer* renderer : GetObject().GetAllInChildren<engine::MeshRenderer>(true)) {
        // A station's landmarks keep their own colours.
        if (InALook(renderer->GetObject())) continue;
        renderer->color = tint;
        renderer->emissionColor = glow;
    }
    // Past the end of the list no station has landmarks of its own: the last one's are not repeated.
    const std::string ahead = levelId >= 0 && levelId < int(looks.size()) ? looks[std::size_t(levelId)] : "";
    // Every station's landmarks are hidden, those ahead included; Near brings the latter back.
    for (const std::string& name : looks) {
        if (name.empty()) continue;
        std::vector<engine::Object*> found;
        Gather(GetObject(), name, found);
        for (engine::Object* look : found) look->SetActive(false);
    }
    aheadLooks.clear();
    if (!ahead.empty()) Gather(GetObject(), ahead, aheadLooks);
    nearness = -1;
}

void LineCountryColours::Near(float share, const engine::Transform& trainAt) {
    // Stands before the early return below, so landmarks are still tested after the share has
    // settled at 1.
    if (share >= 0.5f) {
        for (engine::Object* look : aheadLooks) {
            if (look->ActiveSelf()) continue;
            const float ahead = glm::dot(look->GetTransform().Position() - trainAt.Position(), trainAt.Right());
            if (ahead > sightAhead) look->SetActive(true);
        }
    }
    if (share == nearness) return;
    nearness = share;
    const engine::Color haze = Pick(hazes, shown, engine::Color{0, 0, 0, 0});
    // Alpha is only a switch: the blend below uses the haze at alpha 1, so a low alpha does not
    // weaken it.
    if (haze.a <= 0) return;
    // Starts from the current ambient so that only the fog colour and equator change.
    engine::Ambient ambient = engine::RenderSettings::GetAmbient();
    ambient.fogColor = engine::Lerp(left.fogColor, haze.WithAlpha(1), share);
    ambient.equator = engine::Lerp(left.equator, haze.WithAlpha(1), share);
    engine::RenderSettings::SetAmbient(ambient);
}

} // namespace game
