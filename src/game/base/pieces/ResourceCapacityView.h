// The small bar over a resource node that tells what it still holds, and the holder that brings it up.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

/// The bar itself, made from its template while shown.
class ResourceCapacityView final : public engine::Component {
public:
    static void Describe(engine::Type<ResourceCapacityView>& type);

    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.6f;

    /// Fades in with the node's icon; nothing when already shown.
    void SmoothShow(const std::string& sprite);
    /// Fades out and then calls `onHidden`; nothing (and no call) when not shown.
    void SmoothHide(engine::Callback<> onHidden);
    void UpdateValue(int count);
    /// The "max" mark: the hero cannot carry more of this resource.
    void UpdateMaxStatus(bool reached);
    bool IsShown() const { return isShowNow; }

    engine::Ref<engine::SpriteRenderer> resourceConSprite;
    engine::Ref<engine::WorldText> resourceCountText;
    engine::Ref<engine::Object> maxText;

private:
    void WhenDisabled() override;

    bool isShowNow = false;
};

/// On the node: spawns the bar when asked to show and hands it back once it has faded. Shows nothing until the
/// node has started.
class ResourceCapacityViewContaier final : public engine::Component {
public:
    static void Describe(engine::Type<ResourceCapacityViewContaier>& type);

    static constexpr const char* TemplateKey = "651708963200";

    void Initialization() { isInitialized = true; }
    void SmoothShow(const std::string& sprite);
    void SmoothHide();
    void UpdateValue(int count);
    void UpdateMaxStatus(bool reached);
    bool IsShown() const { return isShowNow; }

private:
    void Release();

    engine::Ref<ResourceCapacityView> resourceCapacityView;
    bool isShowNow = false;
    bool isInitialized = false;
};

} // namespace game
