/*
 * Runs a cage that can be opened once. Initialization loads the record and either hides an already
 * opened cage or arms the progress bar, whose completion calls CageFree. Freeing plays the
 * effects, shrinks the cage, sets the flag and reports the quest event; the flag reaches storage
 * later, through the loader's save event. The same flag answers the quest queries and blocks a
 * second freeing.
 */
#include "game/base/campfire/BoberCage.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/quests/QuestEvent.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(BoberCageSave);
ENGINE_REGISTER(BoberCage);

void BoberCageSave::Describe(engine::Type<BoberCageSave>& type) { type.Field("Take", &BoberCageSave::Take); }

void BoberCage::Describe(engine::Type<BoberCage>& type) {
    type.Field("UnitId", &BoberCage::unitId);
    type.Field("IsUniqueIdByWorld", &BoberCage::isUniqueIdByWorld);
    type.Field("TileUnitType", &BoberCage::tileUnitType);
    type.Field("cage", &BoberCage::cage).Required();
    type.Field("fx", &BoberCage::fx);
    type.Field("actionProgressbarController", &BoberCage::actionProgressbarController).Required();
}

void BoberCage::LoadSave() {
    save = SaveLoadDataManager::LoadValue<BoberCageSave>(TileUnitSaveKey::GetSaveKey(*this, BoberCageSave::SaveKey));
    if (save.Take) return;
    // Removing first keeps a single subscription when Initialize runs again.
    ApplicationLoader::SaveEvent.Remove({this, &BoberCage::Save});
    ApplicationLoader::SaveEvent.Add({this, &BoberCage::Save});
}

void BoberCage::Initialize() {
    LoadSave();
    if (save.Take) {
        GetObject().SetActive(false);
        return;
    }
    if (actionProgressbarController) {
        actionProgressbarController->Initialization({this, &BoberCage::CageFree}, {this, &BoberCage::CanFree}, 0);
    }
}

void BoberCage::CageFree() {
    if (save.Take) return;
    if (fx) fx->SetActive(true);
    if (SoundManager::GetAudioClip(kFreeSound)) {
        engine::AudioSource& sound =
            SoundManager::PlaySound(kFreeSound, false, false, 1, false, 1, 0, 0, GetTransform().Position());
        sound.pitch = engine::Random::Global().Range(kPitchLow, kPitchHigh);
    }
    if (cage) {
        // Ends tweens already running on the cage, so that they do not compete with the shrink for
        // its scale.
        engine::tween::Kill(cage->GetTransform());
        // The tween finishes after this call has returned, so it holds a reference and tests it
        // before switching the object off.
        engine::Ref<engine::Object> whole = &GetObject();
        engine::tween::Scale(cage->GetTransform(), 0.0f, kVanishSeconds)
            .Ease(engine::Easing::Linear)
            .OnComplete({this, [whole] {
                             if (whole) whole->SetActive(false);
                         }});
    }
    // Set at once and not when the shrink ends: a save or a second completion within that half
    // second already finds the cage freed.
    save.Take = true;
    QuestEvent::Report("", "", EVENT_NAME, 1, &GetObject());
}

int BoberCage::GetEventValue(std::string_view) { return save.Take ? 1 : 0; }

bool BoberCage::CanComplete(std::string_view) { return !save.Take; }

void BoberCage::Save() {
    const Tile* tile = parentTile.Get();
    // A cage without a parent tile is not saved either.
    if (!tile || tile->State != TileState::Open) return;
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, BoberCageSave::SaveKey), save);
}

void BoberCage::WhenDestroyed() { ApplicationLoader::SaveEvent.Remove({this, &BoberCage::Save}); }

} // namespace game
