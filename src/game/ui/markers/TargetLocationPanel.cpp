/*
 * Turns quest and building-site events into calls on TargetLocationManager, and fades the layer
 * its markers lie in. The handlers are held from creation to destruction. After a frame the boxes
 * the markers claimed are passed to LabelKeepOut under this panel's address, and they are
 * withdrawn when the layer is as good as invisible, has no markers placed, is disabled or is
 * destroyed. Show and Hide drive the alpha of one CanvasGroup, each stopping the fade in progress
 * before it starts its own.
 */
#include "game/ui/markers/TargetLocationPanel.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/base/delivery/NeedResources.h"
#include "game/quests/guidance/QuestGuidance.h"
#include "game/ui/markers/TargetLocationItem.h"
#include "game/ui/markers/TargetLocationManager.h"

namespace game {

ENGINE_REGISTER(TargetLocationPanel);

namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.25f;
// A layer faded out this far keeps nothing out.
constexpr float kUnseenAlpha = 0.01f;
// Canvas units round a badge that the world's labels keep clear of.
constexpr float kLabelMargin = 12;

struct State {
    // Held as a Ref, so Instance() turns null once the panel is gone and WhenDestroyed need not
    // clear it.
    engine::Ref<TargetLocationPanel> instance;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State;
    return *state;
}

} // namespace

void TargetLocationPanel::Describe(engine::Type<TargetLocationPanel>& type) {
    type.Action("Show", &TargetLocationPanel::Show);
    type.Action("Hide", &TargetLocationPanel::Hide);
}

TargetLocationPanel* TargetLocationPanel::Instance() { return S().instance.Get(); }

void TargetLocationPanel::WhenCreated() {
    // A later panel replaces an earlier one here, and the manager puts the markers it makes from
    // then on under the later one.
    S().instance = this;
    QuestGuidance::OnMarker.Add({this, &TargetLocationPanel::OnQuestMarker});
    NeedResources::OnShowMarker.Add({this, &TargetLocationPanel::OnSiteMarker});
    NeedResources::OnHideMarker.Add({this, &TargetLocationPanel::OnSiteMarkerGone});
    QuestGuidance::OnPunchMarker.Add({this, &TargetLocationPanel::OnPunchQuestMarker});
}

void TargetLocationPanel::WhenDestroyed() {
    engine::LabelKeepOut::Clear(reinterpret_cast<std::uintptr_t>(this));
    // Each pair of object and method must match one added in WhenCreated; a handler added there
    // needs its line here too.
    QuestGuidance::OnMarker.Remove({this, &TargetLocationPanel::OnQuestMarker});
    NeedResources::OnShowMarker.Remove({this, &TargetLocationPanel::OnSiteMarker});
    NeedResources::OnHideMarker.Remove({this, &TargetLocationPanel::OnSiteMarkerGone});
    QuestGuidance::OnPunchMarker.Remove({this, &TargetLocationPanel::OnPunchQuestMarker});
}

// The current quest's target has one marker, kept under one id so that a new quest moves it rather than adding one.
void TargetLocationPanel::OnQuestMarker(engine::Object* target) {
    if (target)
        TargetLocationManager::CreateItem(kQuestMarkerId, TargetLocationType::Quest, target);
    else
        TargetLocationManager::DestroyItem(kQuestMarkerId);
}

// A site that asks for its price to be brought points at where its pieces land.
void TargetLocationPanel::OnSiteMarker(const std::string& id, engine::Object& target) {
    // Site ids share the manager's map with kQuestMarkerId, so a site must not use that id: it
    // would retarget the quest's marker instead of getting its own.
    TargetLocationManager::CreateItem(id, TargetLocationType::Building, &target);
}

void TargetLocationPanel::OnSiteMarkerGone(const std::string& id) { TargetLocationManager::DestroyItem(id); }

void TargetLocationPanel::OnPunchQuestMarker(int loops) {
    // With no quest marker registered the punch is dropped, not kept for the next one.
    if (TargetLocationItem* item = TargetLocationManager::GetItem(kQuestMarkerId)) item->PunchItem(loops);
}

void TargetLocationPanel::AfterFrame() {
    const auto self = reinterpret_cast<std::uintptr_t>(this);
    const std::span<const engine::PixelRect> placed = TargetLocationManager::TakenPlaces();
    // Alpha is tested as well as the list, because markers may still claim places while the layer
    // is faded out, and labels should not give way to badges nobody sees.
    if (Group().alpha <= kUnseenAlpha || placed.empty()) {
        engine::LabelKeepOut::Clear(self);
        return;
    }
    // With a margin round each, as round the HUD's panels, so that a price fades before it touches a badge.
    const auto* rect = GetObject().Get<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    // The margin is in canvas units but the boxes are in screen pixels. At a scale of 2 the 12
    // units become 24 pixels, so a box from (100, 100) to (150, 150) grows to (76, 76) to (174,
    // 174). Without a canvas the scale counts as 1.
    const engine::Vec2 margin(kLabelMargin * (canvas ? canvas->ScaleFactor() : 1.0f));
    std::vector<engine::PixelRect> boxes;
    boxes.reserve(placed.size());
    for (const engine::PixelRect& box : placed) boxes.push_back({box.min - margin, box.max + margin});
    engine::LabelKeepOut::Set(self, std::move(boxes), engine::KeepOutStay::Marker);
}

// The boxes set last would otherwise stay on file while the panel is off.
void TargetLocationPanel::WhenDisabled() { engine::LabelKeepOut::Clear(reinterpret_cast<std::uintptr_t>(this)); }

// Found or added on first use and then remembered; should the remembered group be destroyed, the
// next call fetches one again.
engine::CanvasGroup& TargetLocationPanel::Group() {
    if (!canvasGroup) canvasGroup = &GetObject().GetOrAdd<engine::CanvasGroup>();
    return *canvasGroup;
}

void TargetLocationPanel::Show() {
    // The flag flips when a fade starts, not when it ends, so IsShow() is already true while the
    // layer is still fading in.
    if (isShow) return;
    isShow = true;
    engine::CanvasGroup& group = Group();
    engine::tween::Kill(group);
    engine::tween::Field(group, &engine::CanvasGroup::alpha, 1.0f, kShowSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

void TargetLocationPanel::Hide() {
    engine::CanvasGroup& group = Group();
    // Both conditions are needed: `isShow` starts false even if the group starts visible, so a
    // Hide before any Show must still fade it. A repeated Hide halfway through, at alpha 0.5 say,
    // starts the fade anew.
    if (!isShow && group.alpha == 0) return;
    isShow = false;
    engine::tween::Kill(group);
    engine::tween::Field(group, &engine::CanvasGroup::alpha, 0.0f, kHideSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

} // namespace game
