/*
 * Draws the current class's level and experience, and animates the moment a level is gained.
 * PlayerClassesManager's events lead to Refresh, which writes the texts, stores currLvl and slides
 * the bar; OnLevelUp then plays a fade, a punch and a refill over that result. The panel stays
 * hidden until PlayerClassInform reports that classes work, either at start or through a one-time
 * event. LevelGameData stands apart from this: it turns a stock of points into a level by its own
 * list, and the panel does not use it.
 */
#include "game/progression/classes/LevelPanel.h"

#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/classes/ClassExperienceShown.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {
namespace {

// Set by WhenCreated, or by the search in Instance when that is asked first.
engine::Ref<LevelPanel> instance;

} // namespace

ENGINE_REGISTER(LevelPanel);
ENGINE_REGISTER(LevelGameData);

void LevelGameData::Describe(engine::Type<LevelGameData>& type) {
    type.Base<IEManagerData>();
    type.Field("levelUpPoints", &LevelGameData::levelUpPoints);
}

// Points must rise, since the loop stops at the first one above the stock. With points 0, 10, 30,
// a stock of 5 reaches one point and gives level 0, 10 reaches two and gives 1, and 30 reaches all
// three and gives 2. An empty list gives 0.
int LevelGameData::GetLevel(int stock) const {
    int reached = 0;
    for (int point : levelUpPoints) {
        if (point > stock) break;
        ++reached;
    }
    if (reached == static_cast<int>(levelUpPoints.size())) return MaxLevel();
    return reached > 0 ? reached - 1 : 0;
}

// With points 0, 10, 30, level 0 gives {0, 10}, level 1 gives {10, 30}, and level 2 or more gives
// {30, 30}. A negative level counts as 0, and an empty list gives {0, 0}.
std::pair<int, int> LevelGameData::GetLevelUpValues(int level) const {
    if (levelUpPoints.empty()) return {0, 0};
    if (level < 0) level = 0;
    const auto at = [this](int index) { return levelUpPoints.at(static_cast<std::size_t>(index)); };
    // Answered apart because the last level has no next point: level + 1 would be past the end of
    // the list.
    if (level >= MaxLevel()) return {at(MaxLevel()), at(MaxLevel())};
    return {at(level), at(level + 1)};
}

void LevelPanel::Describe(engine::Type<LevelPanel>& type) {
    type.Field("levelText", &LevelPanel::levelText).Required();
    type.Field("levelButton", &LevelPanel::levelButton);
    type.Field("barImage", &LevelPanel::barImage).Required();
    type.Field("barGroup", &LevelPanel::barGroup);
    type.Field("expText", &LevelPanel::expText);
    type.Field("showable", &LevelPanel::showable);
    type.Action("Refresh", &LevelPanel::Refresh);
}

LevelPanel* LevelPanel::Instance() {
    // What the search finds is kept, so it runs again only while the reference is empty.
    if (!instance) instance = engine::FindAny<LevelPanel>(true);
    return instance.Get();
}

void LevelPanel::WhenCreated() {
    instance = *this;
    if (!barGroup && barImage) barGroup = barImage->GetObject().Get<engine::CanvasGroup>();
    if (levelButton) levelButton->OnClick.Add({this, &LevelPanel::OnLevelButton});
    PlayerClassesManager::OnInitialization.Add({this, &LevelPanel::Refresh});
    PlayerClassesManager::OnSetClass.Add({this, &LevelPanel::Refresh});
    PlayerClassesManager::OnAddExperience.Add({this, &LevelPanel::OnAddExperience});
    PlayerClassesManager::OnLevelUp.Add({this, &LevelPanel::OnLevelUp});
    // The events report later changes only, so what is already known is drawn once here.
    Refresh();
}

// Hidden until the class system works; it then shows in the running scene.
void LevelPanel::WhenStarted() {
    // Classes may already work by now; the event is awaited only if they do not.
    if (PlayerClassInform::IsPlayerClassWork()) {
        Show();
        return;
    }
    if (showable) showable->HideImmediately();
    PlayerClassInform::OnPlayerClassWork.Add({this, &LevelPanel::OnPlayerClassWork});
}

void LevelPanel::OnPlayerClassWork() {
    // A one-time handler: it takes itself off before the panel is redrawn and shown.
    PlayerClassInform::OnPlayerClassWork.Remove({this, &LevelPanel::OnPlayerClassWork});
    Refresh();
    Show();
}

// The events are static and outlive the panel, so what WhenCreated and WhenStarted added is taken
// off here. The last removal also runs when that handler was not added or has already gone.
void LevelPanel::WhenDestroyed() {
    PlayerClassesManager::OnInitialization.Remove({this, &LevelPanel::Refresh});
    PlayerClassesManager::OnSetClass.Remove({this, &LevelPanel::Refresh});
    PlayerClassesManager::OnAddExperience.Remove({this, &LevelPanel::OnAddExperience});
    PlayerClassesManager::OnLevelUp.Remove({this, &LevelPanel::OnLevelUp});
    PlayerClassInform::OnPlayerClassWork.Remove({this, &LevelPanel::OnPlayerClassWork});
}

void LevelPanel::Show() {
    // The condition is asked again here because Show is public: a caller that hid the panel for a
    // while cannot bring it up before classes work.
    if (showable && PlayerClassInform::IsPlayerClassWork()) showable->Show();
}

void LevelPanel::Hide() {
    if (showable) showable->Hide(engine::Callback<>{}, ShowableComponent::kFadeSeconds, 0);
}

void LevelPanel::OnLevelButton() {
    QuestPanel* quests = engine::FindAny<QuestPanel>();
    if (!quests) return;
    if (quests->IsShow())
        quests->Hide();
    else
        quests->Show();
}

float LevelPanel::CurrentFill() const { return ShowClassExperience(0).fill; }

void LevelPanel::OnAddExperience(int) { Refresh(); }

// Levels count from 0 and are shown from 1, so a stored level 3 reads "4". Class id 0 stands for
// no class: it is drawn as level 0, which reads "1", without asking for a level.
void LevelPanel::Refresh() {
    const int classId = PlayerClassesManager::CurrentClassId();
    const int level = classId ? PlayerClassesManager::GetLevel(classId) : 0;
    // Kept for OnLevelUp, whose delayed step writes the number from this field.
    currLvl = level;
    if (levelText) levelText->SetText(std::to_string(level + 1));
    const ClassExperienceShown experience = ShowClassExperience(0);
    if (expText) expText->SetText(experience.text);
    // The texts are done by now, so a panel without a bar still shows them. With class id 0 the
    // bar's parent stays active whatever atTop says.
    if (!barImage) return;
    // At the top level there is nothing left to fill.
    if (engine::Object* parent = barImage->GetObject().Parent()) parent->SetActive(!experience.atTop || classId == 0);
    // A slide still running from the last refresh is dropped, so two tweens do not drive the same
    // fillAmount; the new one goes on from where the bar stands.
    engine::tween::Kill(*barImage);
    engine::tween::Field(*barImage, &engine::Image::fillAmount, CurrentFill(), kFillSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime();
}

// After the refresh of the same gain: the bar empties out, the level number jumps, and the bar refills.
void LevelPanel::OnLevelUp() {
    // Taken now and carried by value through both callbacks as the amount to refill to. The steps
    // run 0.1 s of delay, 0.15 s of fading out, 0.1 s of fading in and 0.2 s of filling, 0.55 s in
    // all.
    const float fill = CurrentFill();
    engine::CanvasGroup* group = barGroup.Get();
    if (!group || !barImage) return;
    // Drops a fade left from an earlier level-up, so that two do not pull the alpha in different
    // directions.
    engine::tween::Kill(*group);
    engine::tween::Field(*group, &engine::CanvasGroup::alpha, 0.0f, kBarOutSeconds)
        .Delay(kBarOutDelay)
        .Ease(engine::Easing::Linear)
        .SetRealTime()
        .OnComplete({this, [this, fill] {
                         // This runs about a quarter of a second after the call, so the references
                         // are tested again before use.
                         if (levelText) {
                             engine::Transform& punched = levelText->GetObject().Parent()
                                                              ? levelText->GetObject().Parent()->GetTransform()
                                                              : levelText->GetObject().GetTransform();
                             // A punch cut short can leave the scale off its rest value. It is put
                             // back to 1 first, so that repeated level-ups do not add up to a
                             // lasting change of size.
                             engine::tween::Kill(punched);
                             punched.SetLocalScale(engine::Vec3(1));
                             engine::tween::Punch(punched, engine::tween::Wobble::Scale, engine::Vec3(kPunch),
                                                  kPunchSeconds, 1, 1)
                                 .SetRealTime()
                                 .OnComplete({this, [&punched] { punched.SetLocalScale(engine::Vec3(1)); }});
                             // Reads currLvl at this moment rather than a captured copy, so a
                             // refresh made during the fade is reflected.
                             levelText->SetText(std::to_string(currLvl + 1));
                         }
                         if (!barImage || !barGroup) return;
                         // Emptied while the group is at alpha 0, so the drop is not seen. The
                         // slide begun by Refresh is then stopped, or it would go on filling the
                         // bar before its time.
                         barImage->fillAmount = 0;
                         engine::tween::Kill(*barImage);
                         engine::tween::Field(*barGroup, &engine::CanvasGroup::alpha, 1.0f, kBarInSeconds)
                             .Ease(engine::Easing::Linear)
                             .SetRealTime()
                             .OnComplete({this, [this, fill] {
                                              // The fade-in takes time as well, so the bar is
                                              // tested once more before the refill.
                                              if (!barImage) return;
                                              engine::tween::Field(*barImage, &engine::Image::fillAmount, fill,
                                                                   kFillSeconds)
                                                  .Ease(engine::Easing::Linear)
                                                  .SetRealTime();
                                          }});
                     }});
}

} // namespace game
