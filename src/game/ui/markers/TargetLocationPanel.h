// The HUD layer that holds the off-screen markers.
#pragma once

#include <string>

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

/// One in the HUD, stretched over the whole screen; needs a CanvasGroup on its object. Fades on real time.
class TargetLocationPanel final : public engine::Component {
public:
    static void Describe(engine::Type<TargetLocationPanel>& type);

    /// The marker the current quest's target gets.
    static constexpr std::string_view kQuestMarkerId = "Quest";

    /// The latest created; null when the HUD has none.
    static TargetLocationPanel* Instance();

    /// Fades in over 0.5 s; nothing when already shown.
    void Show();
    /// Fades out over 0.25 s; nothing when already hidden and clear.
    void Hide();
    bool IsShow() const { return isShow; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    /// The world's labels fade under the markers placed this frame, as under the HUD's other panels.
    void AfterFrame() override;
    void WhenDisabled() override;

private:
    void OnQuestMarker(engine::Object* target);
    void OnSiteMarker(const std::string& id, engine::Object& target);
    void OnSiteMarkerGone(const std::string& id);
    void OnPunchQuestMarker(int loops);
    engine::CanvasGroup& Group();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isShow = false;
};

} // namespace game
