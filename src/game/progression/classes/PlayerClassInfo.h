// The class window's details: name, picture or turning model, level, skills and what the form gives.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class Button;
class Camera;
class Image;
class Text;
} // namespace engine

namespace game {

class CharacteristicItem;

/// One skill icon; a tap tells what the spell does.
class PlayerClassInfoSpell final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassInfoSpell>& type);

    void Init(engine::Callback<int> onItemButtonClick, int index);
    /// 0 hides the icon.
    void UpdateItem(int spellId);
    void OnClick();

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    int CurrId = 0;

private:
    engine::Callback<int> onClick;
    int index = 0;
};

/// One class's model on the stage the window's camera films; it turns slowly while shown.
class PlayerClassViewCameraItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassViewCameraItem>& type);

    /// Degrees a second.
    static constexpr float kTurnSpeed = 40;

    int Id = 0;

private:
    void EveryFrame() override;
};

/// The stage of class models and the camera that draws them into the window.
class PlayerClassViewCamera final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassViewCamera>& type);

    /// The stage of the loaded scenes, or null.
    static PlayerClassViewCamera* Find();

    /// Only a registered class has a model to show.
    void ShowView(int classId);
    void HideView();
    void CameraWork(bool active);
    bool IsShowing(int classId) const;

    engine::Ref<engine::Camera> camera;

private:
    void WhenCreated() override;
    void Register();

    engine::OrderedMap<int, engine::Ref<PlayerClassViewCameraItem>> items;
    bool registered = false;
};

class PlayerClassInfo final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassInfo>& type);

    static constexpr float kTipSeconds = 3;
    static constexpr float kTipAbove = 100;

    void Init();
    void UpdateInfo(int classId);
    void Cleanup();

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> ultimateImage;
    engine::Ref<engine::Image> classImage;
    /// Where the camera's picture of the model is shown, in the large picture's place.
    engine::Ref<engine::Object> modelImage;
    std::vector<engine::Ref<PlayerClassInfoSpell>> skillImages;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Image> expBarFillImage;
    std::vector<engine::Ref<CharacteristicItem>> characteristicItems;

private:
    void WhenDestroyed() override;
    void FindCamera();
    void OnSkillClick(int index);
    PlayerClassViewCamera* Camera();

    engine::Ref<PlayerClassViewCamera> viewCamera;
};

} // namespace game
