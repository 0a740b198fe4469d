/*
 * Supplies the figures of cut-scenes and shows or hides the objects of live personages. The loader
 * fills its table of template keys on creation, and both spawning and destroying look a place's
 * type up there first, so a type outside the table is left alone. CutSceneIngameView switches its
 * listed objects on and off and builds the text key by which a place finds it. The last component
 * runs a timed lie-down and stand-up on the hero with his controller disabled.
 */
#include "game/quests/cutscenes/CutScenePrefabLoader.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/movement/PlayerController.h"
#include "game/units/enemies/TileEnemy.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(CutScenePrefabLoader);
ENGINE_REGISTER(CutSceneIngameView);
ENGINE_REGISTER(SpiderCreoPlayerAnimation);

void CutScenePrefabLoader::Describe(engine::Type<CutScenePrefabLoader>&) {}

void CutScenePrefabLoader::WhenCreated() {
    prefabComponents.InsertOrAssign(CutSceneViewPrefabType::Player, "651683730560");
    prefabComponents.InsertOrAssign(CutSceneViewPrefabType::GhostFox, "521705525248");
    prefabComponents.InsertOrAssign(CutSceneViewPrefabType::OldMan, "1841705525504");
    prefabComponents.InsertOrAssign(CutSceneViewPrefabType::Cedric, "2041705525504");
    prefabComponents.InsertOrAssign(CutSceneViewPrefabType::Cultist, "861705524992");
}

const std::string* CutScenePrefabLoader::TemplateOf(CutSceneViewPrefabType type) const {
    return prefabComponents.Find(type);
}

void CutScenePrefabLoader::SpawnView(CutSceneViewPrefab& place) {
    const std::string* key = TemplateOf(place.ViewPrefabType);
    // Each of these leaves the container empty without an error: a type outside the table, no
    // container, or a key with no template.
    if (!key || !place.Container || !engine::Templates::Exists(*key)) return;
    PrefabComponent* view = PrefabsManager::Instantiate(*key, &place.Container->GetObject());
    if (!view) return;
    engine::Transform& transform = view->GetTransform();
    // The figure is a child of the container, so clearing its local placement makes it stand where
    // the container stands.
    transform.SetLocalPosition(engine::Vec3(0));
    transform.SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void CutScenePrefabLoader::DestroyView(CutSceneViewPrefab* place) {
    if (!place || !TemplateOf(place->ViewPrefabType) || !place->Container) return;
    // Takes whichever child is first, so the figure must stay first in its container. PlayerIngame
    // has no key in the table, so such a place returns above and keeps its child.
    engine::Object* first = place->Container->GetObject().Child(0);
    if (first) PrefabsManager::Destroy(first);
}

void CutSceneIngameView::Describe(engine::Type<CutSceneIngameView>& type) {
    type.Field("cutSceneId", &CutSceneIngameView::cutSceneId);
    type.Field("go", &CutSceneIngameView::go);
    type.Action("StartWork", &CutSceneIngameView::StartWork);
    type.Action("StopWork", &CutSceneIngameView::StopWork);
}

// A personage on land not yet open is created when the land opens, maybe after its cut-scene has played.
void CutSceneIngameView::WhenCreated() {
    // If StartWork has already run, isWork is true and the objects stay shown.
    if (!isWork) StopWork();
}

// Cut-scene 4 on unit 12 gives "4_12"; without a TileEnemy it gives "4_0". CutSceneViewPrefab
// compares this text whole with its UniqueTileUnitId, so a change of format breaks the match.
std::string CutSceneIngameView::WorldUnitId() const {
    const TileEnemy* enemy = Get<TileEnemy>();
    return std::to_string(cutSceneId) + "_" + std::to_string(enemy ? enemy->UnitId() : 0);
}

void CutSceneIngameView::StartWork() {
    isWork = true;
    for (const engine::Ref<engine::Object>& object : go)
        if (object) object->SetActive(true);
}

void CutSceneIngameView::StopWork() {
    isWork = false;
    for (const engine::Ref<engine::Object>& object : go)
        if (object) object->SetActive(false);
}

void SpiderCreoPlayerAnimation::Describe(engine::Type<SpiderCreoPlayerAnimation>& type) {
    type.Field("LayingTime", &SpiderCreoPlayerAnimation::LayingTime);
    type.Action("StartLying", &SpiderCreoPlayerAnimation::StartLying);
}

void SpiderCreoPlayerAnimation::StartLying() {
    // A second call starts over; an earlier routine left running would give the controller back in
    // the middle of the new one.
    StopAllRoutines();
    StartRoutine(Lying());
}

// LayingTime is waited twice, once lying and once getting up, so the default of 1 keeps the
// controller disabled for about two seconds.
engine::Routine SpiderCreoPlayerAnimation::Lying() {
    PlayerController* controller = GetObject().GetInChildren<PlayerController>();
    if (controller) controller->SetEnabled(false);
    AnimatorHolder* holder = GetObject().GetInChildren<AnimatorHolder>();
    engine::Animator* animator = holder ? holder->Animator() : GetObject().GetInChildren<engine::Animator>();
    if (animator) animator->Play("Laying");
    co_await engine::Seconds(LayingTime);
    if (animator) animator->Play("StandingUp");
    co_await engine::Seconds(LayingTime);
    if (controller) controller->SetEnabled(true);
}

} // namespace game
