/*
 * Fills the class window for one class id: texts, skill icons, level, experience and boosts, with
 * either a flat picture or a turning model filmed by a stage camera. Init wires the icons and rows
 * once, UpdateInfo redraws everything for the class given, and Cleanup hides the models and stops
 * the camera. The stage is a separate component found in the loaded scenes, so PlayerClassInfo
 * looks it up at world initialisation or on first need and works without it. A tapped icon reports
 * its index, which OnSkillClick turns into a tip about that icon's current spell.
 */
#include "game/progression/classes/PlayerClassInfo.h"

#include <string>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/widgets/CharacteristicItem.h"
#include "game/progression/classes/ClassExperienceShown.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/ui/notifications/WindowTip.h"

namespace game {
namespace {

// The localised name comes first, then the entity's own short name; an unknown id gives an empty
// string.
std::string NameOf(int id) {
    if (auto name = LocalesManager::LocaleNameEntity(id)) return *name;
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    return entity ? entity->ItemNameShort : std::string();
}

} // namespace

ENGINE_REGISTER(PlayerClassInfoSpell);
ENGINE_REGISTER(PlayerClassViewCameraItem);
ENGINE_REGISTER(PlayerClassViewCamera);
ENGINE_REGISTER(PlayerClassInfo);

void PlayerClassInfoSpell::Describe(engine::Type<PlayerClassInfoSpell>& type) {
    type.Field("image", &PlayerClassInfoSpell::image).Required();
    type.Field("button", &PlayerClassInfoSpell::button);
}

void PlayerClassInfoSpell::Init(engine::Callback<int> onItemButtonClick, int at) {
    onClick = std::move(onItemButtonClick);
    index = at;
    if (button) {
        // Removing first keeps a single handler however often Init runs, so one tap never reports
        // twice.
        button->OnClick.Remove({this, &PlayerClassInfoSpell::OnClick});
        button->OnClick.Add({this, &PlayerClassInfoSpell::OnClick});
    }
}

void PlayerClassInfoSpell::OnClick() {
    // An empty slot has no spell to describe, so its tap is dropped before it reaches the window.
    if (CurrId != 0) onClick(index);
}

void PlayerClassInfoSpell::UpdateItem(int spellId) {
    CurrId = spellId;
    GetObject().SetActive(spellId != 0);
    const EntityData* spell = EntitiesDataManager::GetEntity(spellId);
    if (image && spell) image->SetSprite(spell->Sprite);
}

void PlayerClassViewCameraItem::Describe(engine::Type<PlayerClassViewCameraItem>& type) {
    type.Field("Id", &PlayerClassViewCameraItem::Id);
}

void PlayerClassViewCameraItem::EveryFrame() {
    engine::Transform& turned = GetTransform();
    engine::Vec3 euler = turned.LocalEulerAngles();
    // Unscaled time keeps the model turning at the same speed while the game is slowed or paused.
    // At 40 degrees a second a full turn takes 9 seconds.
    euler.y += kTurnSpeed * engine::Time::UnscaledDelta();
    turned.SetLocalEulerAngles(euler);
}

void PlayerClassViewCamera::Describe(engine::Type<PlayerClassViewCamera>& type) {
    type.Field("camera", &PlayerClassViewCamera::camera).Required();
}

PlayerClassViewCamera* PlayerClassViewCamera::Find() { return engine::FindAny<PlayerClassViewCamera>(true); }

void PlayerClassViewCamera::WhenCreated() { Register(); }

// ShowView calls this too, so the models are collected even if it comes before WhenCreated; the
// flag makes the later call do nothing. When two items share an Id, the one found later is kept.
void PlayerClassViewCamera::Register() {
    if (registered) return;
    registered = true;
    for (PlayerClassViewCameraItem* item : GetObject().GetAllInChildren<PlayerClassViewCameraItem>(true))
        items.InsertOrAssign(item->Id, engine::Ref<PlayerClassViewCameraItem>(*item));
    HideView();
    CameraWork(false);
}

// Switches one model on and leaves the others as they are, so HideView has to come first when the
// class changes. An id without a model changes nothing.
void PlayerClassViewCamera::ShowView(int classId) {
    Register();
    if (const engine::Ref<PlayerClassViewCameraItem>* item = items.Find(classId); item && *item)
        (*item)->GetObject().SetActive(true);
}

void PlayerClassViewCamera::HideView() {
    for (const auto& [id, item] : items)
        if (item) item->GetObject().SetActive(false);
}

bool PlayerClassViewCamera::IsShowing(int classId) const {
    const engine::Ref<PlayerClassViewCameraItem>* item = items.Find(classId);
    // Asks for the whole hierarchy, so a model switched on under an inactive parent does not count
    // as showing.
    return item && *item && (*item)->GetObject().ActiveInHierarchy();
}

void PlayerClassViewCamera::CameraWork(bool active) {
    if (camera) camera->SetEnabled(active);
}

void PlayerClassInfo::Describe(engine::Type<PlayerClassInfo>& type) {
    type.Field("nameText", &PlayerClassInfo::nameText);
    type.Field("descriptionText", &PlayerClassInfo::descriptionText);
    type.Field("ultimateImage", &PlayerClassInfo::ultimateImage);
    type.Field("classImage", &PlayerClassInfo::classImage);
    type.Field("modelImage", &PlayerClassInfo::modelImage);
    type.Field("skillImages", &PlayerClassInfo::skillImages);
    type.Field("levelText", &PlayerClassInfo::levelText);
    type.Field("expText", &PlayerClassInfo::expText);
    type.Field("expBarFillImage", &PlayerClassInfo::expBarFillImage);
    type.Field("characteristicItems", &PlayerClassInfo::characteristicItems);
}

// Has to run before the icons are tapped, as it gives each one its callback and its place in
// skillImages. An empty entry is skipped but still takes up its index, so the later icons keep
// matching their skills.
void PlayerClassInfo::Init() {
    for (std::size_t i = 0; i < skillImages.size(); ++i)
        if (PlayerClassInfoSpell* skill = skillImages[i].Get())
            skill->Init({this, &PlayerClassInfo::OnSkillClick}, static_cast<int>(i));
    for (const auto& row : characteristicItems)
        if (row) row->GetObject().SetActive(false);
    WorldManager::OnInitialization.Add({this, &PlayerClassInfo::FindCamera});
}

// Takes back the subscription made in Init, so the event cannot call a destroyed window.
void PlayerClassInfo::WhenDestroyed() { WorldManager::OnInitialization.Remove({this, &PlayerClassInfo::FindCamera}); }

void PlayerClassInfo::FindCamera() { viewCamera = PlayerClassViewCamera::Find(); }

// Searches again whenever the reference is empty, so a window used before the world's event still
// gets its stage. The result may be null, and callers check for it.
PlayerClassViewCamera* PlayerClassInfo::Camera() {
    if (!viewCamera) FindCamera();
    return viewCamera.Get();
}

void PlayerClassInfo::UpdateInfo(int classId) {
    const EntityData* entity = EntitiesDataManager::GetEntity(classId);
    const auto* data = EntitiesDataManager::FindComponent<PersonageClassData>(classId);
    if (nameText) nameText->SetText(NameOf(classId));
    if (descriptionText)
        descriptionText->SetText(LocalesManager::LocaleDescriptionEntity(classId).value_or(std::string()));
    // Icons and skills pair up by position. With four icons and three skills the fourth icon gets
    // 0 and hides; without class data all of them do.
    for (std::size_t i = 0; i < skillImages.size(); ++i)
        if (PlayerClassInfoSpell* skill = skillImages[i].Get())
            skill->UpdateItem(data && i < data->SkillsInfo.size() ? data->SkillsInfo[i] : 0);

    PlayerClassViewCamera* stage = Camera();
    if (stage) {
        stage->CameraWork(true);
        // Clears the class shown before, since ShowView below does not hide it.
        stage->HideView();
    }
    const bool open = PlayerClassesManager::IsClassOpen(classId);
    // A closed class, or a scene without a stage, falls back to the flat picture. classImage and
    // modelImage get opposite states from this one value, so they never show together.
    const bool model = open && stage;
    if (classImage) {
        classImage->GetObject().SetActive(!model);
        if (data) classImage->SetSprite(data->ClassCharacterFullSprite);
    }
    if (modelImage) {
        modelImage->SetActive(model);
        // The camera belongs to the stage, so it is handed over at each update; a stage found anew
        // after a scene change brings its own.
        if (auto* picture = modelImage->Get<engine::CameraImage>(); picture && stage) picture->camera = stage->camera;
    }
    if (model) stage->ShowView(classId);
    if (ultimateImage && entity) ultimateImage->SetSprite(entity->Sprite);

    // Levels are counted from 0 and shown from 1, so a stored 4 reads as 5.
    if (levelText) levelText->SetText(std::to_string(PlayerClassesManager::GetLevel(classId) + 1));
    const ClassExperienceShown experience = ShowClassExperience(classId);
    if (expText) expText->SetText(experience.text);
    if (expBarFillImage) expBarFillImage->fillAmount = experience.fill;

    // Every row past the class's boosts is hidden, so a class with fewer never shows another's.
    const auto* boosts = EntitiesDataManager::FindComponent<CharacteristicBoostList>(classId);
    // With two boosts and five rows, rows 0 and 1 are filled and 2 to 4 are hidden. Boosts past
    // the last row are not shown.
    for (std::size_t i = 0; i < characteristicItems.size(); ++i) {
        CharacteristicItem* row = characteristicItems[i].Get();
        if (!row) continue;
        if (!boosts || i >= boosts->Boosts.size()) {
            row->GetObject().SetActive(false);
            continue;
        }
        const CharacteristicBoostValue& boost = boosts->Boosts[i];
        const auto* info = EntitiesDataManager::FindComponent<CharacteristicInfo>(boost.CharacteristicID);
        // A non-zero Value takes precedence and is shown as it is, marked as a percentage only if
        // the characteristic itself is one. Otherwise PercentValue is a fraction: 0.25 is shown as
        // 25 percent.
        const bool percent = boost.Value == 0 || (info && info->IsPercent);
        const float value = boost.Value != 0 ? boost.Value : boost.PercentValue * 100;
        const EntityData* characteristic = EntitiesDataManager::GetEntity(boost.CharacteristicID);
        row->UpdateItem(boost.CharacteristicID, NameOf(boost.CharacteristicID), value,
                        characteristic ? characteristic->Sprite : std::string(), percent, value >= 0);
        row->GetObject().SetActive(true);
    }
}

void PlayerClassInfo::OnSkillClick(int index) {
    // The index was handed out by Init, so it stays valid as long as skillImages is not shortened
    // afterwards; at() throws for one out of range.
    PlayerClassInfoSpell* skill = skillImages.at(static_cast<std::size_t>(index)).Get();
    WindowTip* tip = WindowTip::Instance();
    if (!skill || !tip) return;
    // The spell is read from the icon at the time of the tap, so the tip follows the class last
    // passed to UpdateInfo.
    const std::string text = LocalesManager::LocaleDescriptionEntity(skill->CurrId).value_or(std::string());
    const auto* rect = skill->GetObject().Get<engine::RectTransform>();
    // The tip is placed relative to the icon's centre on the canvas, or to the canvas origin if
    // the icon has no RectTransform.
    const engine::Vec2 at = rect ? rect->CanvasRect().Center() : engine::Vec2(0);
    tip->ShowTip(text, at + engine::Vec2(0, kTipAbove - WindowTip::kAbove), kTipSeconds);
}

// UpdateInfo only ever turns the camera on, so it keeps filming the stage until this is called.
void PlayerClassInfo::Cleanup() {
    if (PlayerClassViewCamera* stage = Camera()) {
        stage->HideView();
        stage->CameraWork(false);
    }
}

} // namespace game
