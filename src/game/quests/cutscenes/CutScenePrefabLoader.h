// The figures cut-scenes borrow: templates of the personages spawned into their places and taken away again, and
// the marks on live personages of a level that a cut-scene takes over.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/quests/cutscenes/CutSceneViewPrefab.h"

namespace engine {
class Object;
} // namespace engine

namespace game {

class TileEnemy;

/// One per scene. A type without a template gets no figure.
class CutScenePrefabLoader final : public engine::Component {
public:
    static void Describe(engine::Type<CutScenePrefabLoader>& type);

    /// Spawns the figure into the place's container, at its origin.
    void SpawnView(CutSceneViewPrefab& place);
    /// Hands the container's first child back.
    void DestroyView(CutSceneViewPrefab* place);
    /// The template key of a type, or null.
    const std::string* TemplateOf(CutSceneViewPrefabType type) const;

private:
    void WhenCreated() override;
    engine::OrderedMap<CutSceneViewPrefabType, std::string> prefabComponents;
};

/// On a personage of the level that plays a part in cut-scene `cutSceneId`. Its objects in `go` stay hidden until
/// it plays; nothing hides them again.
class CutSceneIngameView final : public engine::Component {
public:
    static void Describe(engine::Type<CutSceneIngameView>& type);

    int cutSceneId = 0;
    std::vector<engine::Ref<engine::Object>> go;

    /// The cut-scene id and the personage's unit id, "id_unit".
    std::string WorldUnitId() const;
    void StartWork();
    void StopWork();
    bool IsWork() const { return isWork; }

private:
    void WhenCreated() override;
    bool isWork = false;
};

/// A developer's action on the hero: he lies down, gets up, and has the stick back.
class SpiderCreoPlayerAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<SpiderCreoPlayerAnimation>& type);

    float LayingTime = 1;

    void StartLying();

private:
    engine::Routine Lying();
};

} // namespace game
