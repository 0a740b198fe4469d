/*
 * Lists the hero's characteristics as rows built from a template and shows a description when one
 * is tapped. The window only forwards: Initialization starts the content's listening and
 * OpenWindow has it read fresh values before showing. The content takes the hero anew from each
 * WorldManager::OnInitialization, while its rows, kept by characteristic id, stay from one world
 * to the next. Row creation also measures the template, and UpdateContentSize relies on that
 * height.
 */
#include "game/equipment/windows/PersonageCharacteristicsWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/widgets/CharacteristicItem.h"
#include "game/equipment/windows/BagItemPanel.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/notifications/WindowTip.h"

namespace game {

ENGINE_REGISTER(PersonageCharacteristicsContent);
ENGINE_REGISTER(PersonageCharacteristicsWindow);

void PersonageCharacteristicsContent::Describe(engine::Type<PersonageCharacteristicsContent>& type) {
    type.Field("personageCharacteristicsItems", &PersonageCharacteristicsContent::personageCharacteristicsItems);
    type.Field("additionalPercentCharacteristics", &PersonageCharacteristicsContent::additionalPercentCharacteristics);
    type.Field("contentTransform", &PersonageCharacteristicsContent::contentTransform).Required();
    type.Field("itemTemplate", &PersonageCharacteristicsContent::itemTemplate).Required();
}

void PersonageCharacteristicsContent::Init() {
    // The flag keeps a second Init from subscribing twice, and tells WhenDestroyed whether there
    // is a subscription to remove.
    if (listening) return;
    listening = true;
    WorldManager::OnInitialization.Add({this, &PersonageCharacteristicsContent::OnInitWorld});
}

void PersonageCharacteristicsContent::WhenDestroyed() {
    if (listening) WorldManager::OnInitialization.Remove({this, &PersonageCharacteristicsContent::OnInitWorld});
}

void PersonageCharacteristicsContent::OnInitWorld() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    auto* characteristics = hero ? hero->GetObject().Get<Characteristics>() : nullptr;
    // Without a hero, or without Characteristics on it, the reference is emptied, so values of an
    // earlier world's hero are not shown by mistake.
    playerCharacteristics =
        characteristics ? engine::Ref<Characteristics>(*characteristics) : engine::Ref<Characteristics>();
    if (items.Empty()) CreateItems();
    UpdateContentSize();
}

void PersonageCharacteristicsContent::CreateItems() {
    for (int id : personageCharacteristicsItems) {
        // An id listed twice gets one row; the check comes before Instantiate, so no spare object
        // is made.
        if (items.Contains(id)) continue;
        engine::Object& made = itemTemplate.Instantiate(contentTransform ? &contentTransform->GetObject() : nullptr);
        // Measured from the first made object that has a RectTransform with a height; later rows
        // skip the lookup.
        if (templateHeight == 0)
            if (auto* rect = made.Get<engine::RectTransform>()) templateHeight = rect->sizeDelta.y;
        CharacteristicItem* row = made.Get<CharacteristicItem>();
        if (!row) continue;
        row->CurrId = id;
        row->Init(engine::Callback<int>{this, &PersonageCharacteristicsContent::OnItemButtonClick});
        items.InsertOrAssign(id, engine::Ref<CharacteristicItem>(*row));
    }
}

void PersonageCharacteristicsContent::UpdateContentSize() {
    // Rows are counted two to a line, with an odd last one taking a line of its own. The 11
    // default ids give ceil(5.5) = 6 lines, so a template 60 high makes the content 6 * (60 + 4) =
    // 384 high.
    if (engine::RectTransform* content = contentTransform.Get())
        content->sizeDelta.y = std::ceil(static_cast<float>(items.Size()) * 0.5f) * (templateHeight + kRowGap);
}

void PersonageCharacteristicsContent::UpdateItems() {
    // A window opened before any world has started still finds the hero, if there is one.
    if (!playerCharacteristics || items.Empty()) OnInitWorld();
    // This can still be null after the attempt above; the rows are then filled with 0 instead of
    // being skipped.
    Characteristics* hero = playerCharacteristics.Get();
    for (const auto& [id, ref] : items) {
        CharacteristicItem* row = ref.Get();
        if (!row) continue;
        // Either source is enough: the characteristic's own data marks it as a percentage, or its
        // id is in additionalPercentCharacteristics. The list can only add percent signs, never
        // take one away.
        const bool percent = EntitiesDataManager::GetComponent<CharacteristicInfo>(id).IsPercent ||
                             std::find(additionalPercentCharacteristics.begin(), additionalPercentCharacteristics.end(),
                                       id) != additionalPercentCharacteristics.end();
        row->UpdateItem(id, NameOf(id), hero ? hero->GetCharacteristic(id) : 0, SpriteOf(id), percent, false);
    }
}

void PersonageCharacteristicsContent::OnItemButtonClick(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    const engine::Ref<CharacteristicItem>* row = items.Find(id);
    // The map entry can exist while its reference is empty, so both are checked before the row is
    // dereferenced for the tip's position.
    if (!entity || !row || !*row) return;
    if (WindowTip* tip = WindowTip::Instance())
        tip->ShowTip(LocalesManager::LocaleDescriptionEntity(id).value_or(entity->ItemDescrition), CanvasCentre(**row),
                     3);
}

void PersonageCharacteristicsWindow::Describe(engine::Type<PersonageCharacteristicsWindow>& type) {
    type.Base<WindowBase>();
    type.Field("content", &PersonageCharacteristicsWindow::content).Required();
    type.Field("backTapCloseButton", &PersonageCharacteristicsWindow::backTapCloseButton);
}

void PersonageCharacteristicsWindow::Initialization(WindowType type) {
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    // content must be set by now, since it is used without a check here and in OpenWindow;
    // Describe marks it Required.
    content->Init();
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &PersonageCharacteristicsWindow::OnBackTap});
}

void PersonageCharacteristicsWindow::OpenWindow() {
    content->UpdateItems();
    Show();
}

void PersonageCharacteristicsWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

} // namespace game
