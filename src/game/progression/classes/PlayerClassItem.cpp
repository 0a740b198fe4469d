/*
 * Builds and refreshes the list of class cards. The content component waits for
 * PlayerClassesManager, then makes a card for each listed class and some closed places after them,
 * all from one template. A click goes from the card's button through the card's callback to the
 * one given to the content's Init. The highlight is moved separately by SelectItem, so a click
 * alone does not change it. Level, lock and current-class marks are read from the manager only
 * when UpdateItem runs.
 */
#include "game/progression/classes/PlayerClassItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/locale/LocalesManager.h"
#include "game/progression/classes/PlayerClassesManager.h"

namespace game {

ENGINE_REGISTER(PlayerClassItem);
ENGINE_REGISTER(PlayerClassItemContent);

void PlayerClassItem::Describe(engine::Type<PlayerClassItem>& type) {
    type.Field("iconImage", &PlayerClassItem::iconImage);
    type.Field("levelText", &PlayerClassItem::levelText);
    type.Field("selectButton", &PlayerClassItem::selectButton);
    type.Field("lockImage", &PlayerClassItem::lockImage);
    type.Field("selectImage", &PlayerClassItem::selectImage);
    type.Field("frontImage", &PlayerClassItem::frontImage);
    type.Field("borderImage", &PlayerClassItem::borderImage);
    type.Field("selected", &PlayerClassItem::selected);
    type.Field("borderColor", &PlayerClassItem::borderColor);
    type.Field("frontColor", &PlayerClassItem::frontColor);
    type.Field("lockBorderColor", &PlayerClassItem::lockBorderColor);
    type.Field("lockFrontColor", &PlayerClassItem::lockFrontColor);
}

// Binds the card to a class and clears its highlight. The picture and level are not drawn here;
// UpdateItem or ClosedItem has to follow.
void PlayerClassItem::Init(engine::Callback<int> onSelectClassItem, int id) {
    onSelect = std::move(onSelectClassItem);
    Id = id;
    if (selectButton) {
        // Removing first keeps a single handler when Init is called again on the same card;
        // otherwise one click would report the class twice.
        selectButton->OnClick.Remove({this, &PlayerClassItem::OnClick});
        selectButton->OnClick.Add({this, &PlayerClassItem::OnClick});
    }
    SelectItem(false);
}

void PlayerClassItem::OnClick() {
    // Id 0 marks a closed place, whose callback is empty, so it must not be called.
    if (Id != 0) onSelect(Id);
}

void PlayerClassItem::UpdateItem() {
    const auto* data = EntitiesDataManager::FindComponent<PersonageClassData>(Id);
    if (iconImage) {
        // ClosedItem hides the picture and the level panel, so both are switched on again here in
        // case the card was closed before.
        iconImage->GetObject().SetActive(true);
        iconImage->SetSprite(data ? data->ClassCharacterShortSprite : std::string());
    }
    if (levelText) {
        if (engine::Object* panel = levelText->GetObject().Parent()) panel->SetActive(true);
        // Levels are stored from 0 and shown from 1: a stored level of 4 reads as 5.
        levelText->SetText(LocalesManager::Locale("Lv.&", {std::to_string(PlayerClassesManager::GetLevel(Id) + 1)}));
    }
    if (lockImage) lockImage->SetActive(!PlayerClassesManager::IsClassOpen(Id));
    if (borderImage) borderImage->color = borderColor;
    if (frontImage) frontImage->color = frontColor;
    if (selected) selected->SetActive(PlayerClassesManager::CurrentClassId() == Id);
}

void PlayerClassItem::ClosedItem() {
    // Zeroing the id is what makes OnClick ignore this card, even though its button keeps its
    // handler.
    Id = 0;
    if (levelText)
        if (engine::Object* panel = levelText->GetObject().Parent()) panel->SetActive(false);
    if (lockImage) lockImage->SetActive(true);
    if (borderImage) borderImage->color = lockBorderColor;
    if (frontImage) frontImage->color = lockFrontColor;
    if (iconImage) iconImage->GetObject().SetActive(false);
    if (selected) selected->SetActive(false);
}

void PlayerClassItem::SelectItem(bool on) {
    if (selectImage) selectImage->SetActive(on);
}

void PlayerClassItemContent::Describe(engine::Type<PlayerClassItemContent>& type) {
    type.Field("viewportContent", &PlayerClassItemContent::viewportContent).Required();
    type.Field("container", &PlayerClassItemContent::container).Required();
    type.Field("itemTemplate", &PlayerClassItemContent::itemTemplate).Required();
}

void PlayerClassItemContent::Init(engine::Callback<int> onSelectPlayerClass) {
    onSelectPlayerClassAction = std::move(onSelectPlayerClass);
    // The cards need levels and open states for their order, so creation waits for the manager if
    // it is not up yet.
    if (PlayerClassesManager::Initialized())
        CreateItems();
    else
        PlayerClassesManager::OnInitialization.Add({this, &PlayerClassItemContent::CreateItems});
}

void PlayerClassItemContent::WhenDestroyed() {
    // The content may be destroyed while still waiting for the manager; the callback must not
    // outlive it.
    PlayerClassesManager::OnInitialization.Remove({this, &PlayerClassItemContent::CreateItems});
}

PlayerClassItem* PlayerClassItemContent::MakeCard() {
    engine::Object& made = itemTemplate.Instantiate(&container->GetObject());
    // The height is taken from the first card that has a RectTransform and kept for
    // UpdateContentSize.
    if (cardHeight == 0)
        if (auto* rect = made.Get<engine::RectTransform>()) cardHeight = rect->sizeDelta.y;
    return made.Get<PlayerClassItem>();
}

// Open classes first, then the higher levels; equal ones keep the order they were authored in.
void PlayerClassItemContent::CreateItems() {
    PlayerClassesManager::OnInitialization.Remove({this, &PlayerClassItemContent::CreateItems});
    // A second call, by hand or from the event, would otherwise double the cards.
    if (created) return;
    created = true;
    std::vector<int> ids;
    if (const std::vector<int>* all = EntitiesDataManager::GetEntitiesByTypeIds(EntityType::PersonageClass))
        for (int id : *all)
            if (id != kHiddenClassId) ids.push_back(id);
    // For example, a closed class at level 5, an open one at level 0 and an open one at level 3
    // come out as open 3, open 0, closed 5.
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) {
        const bool openA = PlayerClassesManager::IsClassOpen(a), openB = PlayerClassesManager::IsClassOpen(b);
        if (openA != openB) return openA;
        return PlayerClassesManager::GetLevel(a) > PlayerClassesManager::GetLevel(b);
    });
    for (int id : ids)
        if (PlayerClassItem* card = MakeCard()) {
            card->GetObject().SetName("Class " + std::to_string(id));
            // The lambda looks up onSelectPlayerClassAction at the time of the click, so the cards
            // use whatever callback the content holds then.
            card->Init({this, [this](int classId) { onSelectPlayerClassAction(classId); }}, id);
            items.InsertOrAssign(id, engine::Ref<PlayerClassItem>(*card));
        }
    for (int i = 0; i < kPlaceholders; ++i)
        if (PlayerClassItem* card = MakeCard()) {
            card->GetObject().SetName("Class to come " + std::to_string(i + 1));
            // Placeholders get an empty callback and id 0, and stay out of items, so UpdateItems
            // and ItemOf never reach them.
            card->Init({}, 0);
            card->ClosedItem();
            placeholders.emplace_back(*card);
        }
    // The size comes after the cards because it needs both their number and the height MakeCard
    // measured.
    UpdateContentSize();
    UpdateItems();
}

void PlayerClassItemContent::UpdateContentSize() {
    if (!viewportContent) return;
    // The division is done in floats so that ceil can count a part-filled row: 9 cards at 4 per
    // row give 2.25, hence 3 rows. With a card height of 100 the content becomes 3 * 105 = 315
    // high.
    const int rows = static_cast<int>(std::ceil(static_cast<float>(items.Size()) / kPerRow));
    engine::Vec2 size = viewportContent->sizeDelta;
    size.y = static_cast<float>(rows) * (cardHeight + 5);
    viewportContent->sizeDelta = size;
}

void PlayerClassItemContent::UpdateItems() {
    for (const auto& [id, card] : items)
        if (card) card->UpdateItem();
}

void PlayerClassItemContent::SelectItem(int classId) {
    // The old highlight goes off before the new one comes on, so choosing the same card twice
    // leaves it lit. An id without a card only clears the old highlight, but is still remembered.
    if (PlayerClassItem* previous = ItemOf(currSelectItemId)) previous->SelectItem(false);
    if (PlayerClassItem* next = ItemOf(classId)) next->SelectItem(true);
    currSelectItemId = classId;
}

// Gives null both for an id that has no card and for a card that no longer exists.
PlayerClassItem* PlayerClassItemContent::ItemOf(int classId) const {
    const engine::Ref<PlayerClassItem>* found = items.Find(classId);
    return found ? found->Get() : nullptr;
}

} // namespace game
