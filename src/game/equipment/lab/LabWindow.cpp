/*
 * Drives the lab's research window together with its level bar, tab marks and info panel.
 * Initialization loads the small save and wires the buttons once; each opening then pulls fresh
 * values through Refresh, shows the window and subscribes to stock and notification changes.
 * Closing drops those subscriptions, so a closed window goes stale until the next opening
 * refreshes it. The widgets hold almost no state and read the managers when told to update.
 * References to scene parts may be unset, and code that uses them checks first.
 */
#include "game/equipment/lab/LabWindow.h"

#include <algorithm>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/StaticIds.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/lab/LabNotifications.h"
#include "game/equipment/lab/LabOfferItem.h"
#include "game/equipment/lab/LabResearchManager.h"
#include "game/equipment/lab/LabUpgradeWindow.h"
#include "game/equipment/lab/LabUpgradesManager.h"
#include "game/ui/resources/NeedResourceItem.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(LabWindowSave);
ENGINE_REGISTER(LabLevel);
ENGINE_REGISTER(LabTabs);
ENGINE_REGISTER(LabWindowInfo);
ENGINE_REGISTER(LabWindow);

void LabWindowSave::Describe(engine::Type<LabWindowSave>& type) { type.Field("FirstOpen", &LabWindowSave::FirstOpen); }

void LabLevel::Describe(engine::Type<LabLevel>& type) {
    type.Field("levelText", &LabLevel::levelText);
    type.Field("barImage", &LabLevel::barImage);
    type.Field("barText", &LabLevel::barText);
    type.Field("dnaShowable", &LabLevel::dnaShowable);
    type.Field("dnaAddCountText", &LabLevel::dnaAddCountText);
}

// Takes the present level as already seen, so the first UpdateLevel does not celebrate levels
// gained in earlier sessions.
void LabLevel::Init() { currLvl = LabUpgradesManager::LabLevel(); }

void LabLevel::UpdateLevel() {
    const int labLevel = LabUpgradesManager::LabLevel();
    // Compared with the level last shown, so a rise of several levels at once plays a single pump.
    if (labLevel > currLvl) {
        PlayPumpAnim();
        currLvl = labLevel;
    }
    // Levels are stored from 0 but shown from 1: a stored level 0 is passed to the text as 1.
    if (levelText) levelText->SetText(LocalesManager::Locale("DNA Lv.&", {std::to_string(labLevel + 1)}));
    const auto [experience, need] = LabUpgradesManager::LabExperience();
    // A need of 0 shows a full bar and avoids dividing by zero. Otherwise 200 of 800 fills 0.25,
    // and the clamp holds experience above the need at 1.
    const float fill = need > 0 ? std::clamp(static_cast<float>(experience) / static_cast<float>(need), 0.0f, 1.0f) : 1;
    if (engine::Image* bar = barImage.Get())
        engine::tween::Field(*bar, &engine::Image::fillAmount, fill, kFillSeconds)
            .Ease(engine::Easing::Linear)
            .SetRealTime();
    if (barText) barText->SetText(std::to_string(experience) + "/" + std::to_string(need));
}

void LabLevel::PlayPumpAnim() {
    // The label's parent is what moves, so everything grouped under it wobbles along.
    engine::Object* parent = levelText ? levelText->GetObject().Parent() : nullptr;
    if (!parent) return;
    engine::Transform& transform = parent->GetTransform();
    engine::tween::Kill(transform);
    // A killed tween can leave the scale part way, and the new punch would then wobble around that
    // wrong size. The completion handler also puts it back to 1.
    transform.SetLocalScale(engine::Vec3(1));
    engine::tween::Punch(transform, engine::tween::Wobble::Scale, engine::Vec3(kPumpPunch), kPumpSeconds, 1, 1)
        .SetRealTime()
        .OnComplete({this, [parent] { parent->GetTransform().SetLocalScale(engine::Vec3(1)); }});
}

// Each call replaces the number instead of adding to it: +5 followed quickly by +3 reads "+3". The
// animation restarts too, and HideAddDNA takes over when it completes.
void LabLevel::ShowAddDNA(int count) {
    ShowableComponent* popUp = dnaShowable.Get();
    if (!popUp) return;
    if (dnaAddCountText) dnaAddCountText->SetText("+" + std::to_string(count));
    engine::Transform& transform = popUp->GetTransform();
    engine::tween::Kill(transform);
    popUp->Show();
    transform.SetLocalScale(engine::Vec3(1));
    engine::tween::Punch(transform, engine::tween::Wobble::Scale, engine::Vec3(kPumpPunch), kPumpSeconds, 1, 1)
        .Delay(kAddDelay)
        .SetRealTime()
        .OnComplete({this, &LabLevel::HideAddDNA});
}

void LabLevel::HideAddDNA() {
    if (ShowableComponent* popUp = dnaShowable.Get()) {
        popUp->GetTransform().SetLocalScale(engine::Vec3(1));
        popUp->Hide(kAddHold);
    }
}

void LabTabs::Describe(engine::Type<LabTabs>& type) {
    type.Field("researchNotificationImage", &LabTabs::researchNotificationImage);
    type.Field("upgradeNotificationImage", &LabTabs::upgradeNotificationImage);
}

// The marks are not kept current by themselves; their owner calls this when the window refreshes
// or LabNotifications reports a change.
void LabTabs::UpdateTabs() {
    if (researchNotificationImage) researchNotificationImage->SetActive(LabNotifications::CanResearch());
    if (upgradeNotificationImage) upgradeNotificationImage->SetActive(LabNotifications::CanUpgrade());
}

void LabWindowInfo::Describe(engine::Type<LabWindowInfo>& type) {
    type.Field("showable", &LabWindowInfo::showable);
    type.Field("descriptionText", &LabWindowInfo::descriptionText);
    type.Field("backTapCloseButton", &LabWindowInfo::backTapCloseButton);
    type.Field("closeButton", &LabWindowInfo::closeButton);
}

void LabWindowInfo::WhenCreated() {
    if (descriptionText) descriptionText->SetText(LocalesManager::Locale(kTextKey));
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &LabWindowInfo::Hide});
    if (closeButton) closeButton->OnClick.Add({this, &LabWindowInfo::Hide});
}

// Mirrors WhenCreated: each listener is removed with the same object and method pair it was added
// with.
void LabWindowInfo::WhenDestroyed() {
    if (backTapCloseButton) backTapCloseButton->OnClick.Remove({this, &LabWindowInfo::Hide});
    if (closeButton) closeButton->OnClick.Remove({this, &LabWindowInfo::Hide});
}

// The panel stays switched off while hidden, so that nothing under it is covered for a finger.
void LabWindowInfo::Show() {
    // The object is switched on first, since Hide leaves it off. The text is set again so that a
    // change of language since creation shows.
    GetObject().SetActive(true);
    if (descriptionText) descriptionText->SetText(LocalesManager::Locale(kTextKey));
    if (showable) showable->Show();
}

void LabWindowInfo::Hide() {
    if (!showable) {
        GetObject().SetActive(false);
        return;
    }
    showable->Hide({this, [this] {
                        // Show may have been called while the panel was still hiding; the check
                        // then leaves the object on instead of switching off a panel that is
                        // wanted again.
                        if (showable && !showable->IsShow()) GetObject().SetActive(false);
                    }});
}

void LabWindow::Describe(engine::Type<LabWindow>& type) {
    type.Base<WindowBase>();
    type.Field("content", &LabWindow::content);
    type.Field("level", &LabWindow::level);
    type.Field("labButton", &LabWindow::labButton);
    type.Field("p", &LabWindow::p);
    type.Field("infoButton", &LabWindow::infoButton);
    type.Field("upgradesWindowButton", &LabWindow::upgradesWindowButton);
    type.Field("infoWindow", &LabWindow::infoWindow);
    type.Field("tabs", &LabWindow::tabs);
    type.Field("needResourceItems", &LabWindow::needResourceItems);
}

void LabWindow::Initialization(WindowType type) {
    // A second call would add the button and save listeners twice.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    save = SaveLoadDataManager::TryLoadValue<LabWindowSave>(LabWindowSave::SaveKey).value_or(LabWindowSave{});
    ApplicationLoader::SaveEvent.Add({this, &LabWindow::Save});
    if (infoButton) infoButton->OnClick.Add({this, &LabWindow::OnInfoButtonClick});
    if (labButton) labButton->OnClick.Add({this, &LabWindow::OnLabButton});
    if (level) level->Init();
    if (content) content->Init(*this);
    // Must be filled before the panel update below, which pairs the slots with these ids. The list
    // also decides which stock changes refresh the panel.
    labResources = LabResearchManager::Data().Samples;
    UpdateNeedResourcesPanel();
}

// Ends both kinds of subscription: the save handler, held since Initialization, and the ones held
// only while open. The latter call does nothing if the window was closed before.
void LabWindow::Cleanup() {
    ApplicationLoader::SaveEvent.Remove({this, &LabWindow::Save});
    Subscribe(false);
}

void LabWindow::Save() {
    // Before Initialization the save in memory has not been loaded, and writing it would replace
    // the stored one.
    if (IsInitialized()) SaveLoadDataManager::SaveValue(LabWindowSave::SaveKey, save);
}

void LabWindow::Refresh() {
    UpdateNeedResourcesPanel();
    if (level) level->UpdateLevel();
    if (content) content->UpdateItems();
    if (tabs) tabs->UpdateTabs();
}

void LabWindow::OpenWindow() {
    // The flag means "has been opened", so the info panel appears on the first opening only. It
    // reaches the store when SaveEvent next fires.
    if (!save.FirstOpen) {
        if (infoWindow) infoWindow->Show();
        save.FirstOpen = true;
    }
    // Refreshing before showing means the window does not appear with values from its last
    // opening.
    Refresh();
    Show();
    Subscribe(true);
}

// The instant way in: it skips the show animation and the first-time info panel, and calls
// OnShowComplete itself so that the content appears in the same call.
void LabWindow::OpenWindowData() {
    Refresh();
    ShowImmediately();
    Subscribe(true);
    OnShowComplete();
}

void LabWindow::OnShowComplete() {
    if (content)
        if (auto* shown = content->Get<ShowableComponent>()) shown->ShowImmediately();
}

void LabWindow::CloseWindow() {
    Subscribe(false);
    if (content)
        if (auto* shown = content->Get<ShowableComponent>()) shown->HideImmediately();
    Hide();
}

void LabWindow::Subscribe(bool on) {
    // Makes repeated calls harmless: opening twice does not double the handlers, and Cleanup after
    // CloseWindow finds nothing left to remove.
    if (on == subscribed) return;
    subscribed = on;
    if (on) {
        Stock::OnTakeResource.Add({this, &LabWindow::OnTakeResource});
        Stock::OnAddResource.Add({this, &LabWindow::OnTakeResource});
        LabNotifications::OnChanged.Add({this, &LabWindow::OnLabNotified});
    } else {
        Stock::OnTakeResource.Remove({this, &LabWindow::OnTakeResource});
        Stock::OnAddResource.Remove({this, &LabWindow::OnTakeResource});
        LabNotifications::OnChanged.Remove({this, &LabWindow::OnLabNotified});
    }
}

void LabWindow::OnTakeResource(int id, int count) {
    if (id == StaticIds::DNA && level) level->ShowAddDNA(count);
    if (std::find(labResources.begin(), labResources.end(), id) != labResources.end()) UpdateNeedResourcesPanel();
}

// Slots and resources are paired by index up to the shorter list. With five slots and three
// samples, the last two slots are left as they were.
void LabWindow::UpdateNeedResourcesPanel() {
    for (std::size_t i = 0; i < needResourceItems.size() && i < labResources.size(); ++i)
        if (NeedResourceItem* item = needResourceItems[i].Get())
            item->UpdateItem(labResources[i], Stock::GetCount(labResources[i]));
}

void LabWindow::OnLabNotified() {
    if (tabs) tabs->UpdateTabs();
}

// Lighter than Refresh: it leaves the content items and the resource panel untouched.
void LabWindow::UpdateWindow() {
    if (level) level->UpdateLevel();
    if (tabs) tabs->UpdateTabs();
}

void LabWindow::PlayPump() {
    if (!labButton) return;
    engine::Transform& transform = labButton->GetTransform();
    // An unfinished pump is dropped and the scale reset, so rapid calls each start from the normal
    // size and do not build on one another.
    engine::tween::Kill(transform);
    transform.SetLocalScale(engine::Vec3(1));
    engine::tween::Sequence()
        .Append(engine::tween::Scale(transform, kPumpScale, kPumpUpSeconds).Ease(engine::Easing::Linear))
        .Append(engine::tween::Scale(transform, 1.0f, kPumpDownSeconds).Ease(engine::Easing::Linear))
        .SetRealTime();
}

// The offset from this window's centre to that of p, in canvas units: centres at (0, 50) and (300,
// -200) give (300, -250, 0). If either rectangle is missing the result is zero, which looks the
// same as coinciding centres.
engine::Vec3 LabWindow::GetTabPos() const {
    const auto* own = Get<engine::RectTransform>();
    if (!own || !p) return engine::Vec3(0);
    const engine::Vec2 offset = p->CanvasRect().Center() - own->CanvasRect().Center();
    return {offset.x, offset.y, 0};
}

void LabWindow::OnInfoButtonClick() {
    if (infoWindow) infoWindow->Show();
}

void LabWindow::OnLabButton() {
    WindowManager::CloseWindow(*this);
    WindowManager::OpenWindow(WindowType::LabUpgradeWindow);
}

} // namespace game
