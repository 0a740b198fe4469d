/*
 * Launches a row of icons for a shop grant and steers each through a rise, a punch and a final
 * move to its target. Play picks the target once, a visible counter or else the shop's bag, and
 * schedules one LaunchPiece per icon. Each piece looks its target up again at launch and at
 * landing, since windows can change in between. The shared State counts open bag flights, so the
 * bag is hidden when the last piece of the last flight is done, and remembers which side the
 * previous icon went to.
 */
#include "game/shop/ShopPurchaseAnimation.h"

#include <array>
#include <cstdlib>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/shop/ShopAnimItem.h"
#include "game/shop/ShopWindow.h"
#include "game/shop/ShopWindowManager.h"
#include "game/ui/resources/NeedResourceItem.h"
#include "game/ui/resources/WindowsNeedResourcePanel.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

struct State {
    // Counts calls of Play that go to the bag, not single icons; the last piece of each call takes
    // its one off.
    int bagFlights = 0;
    bool lastPositive = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Where the target's middle lies, as an offset from the middle of `parent`, in the parent's own units.
engine::Vec3 OffsetIn(const engine::RectTransform& parent, const engine::RectTransform& target) {
    const engine::UiPlacement place = parent.Place();
    const engine::Vec2 canvas = target.CanvasRect().Center();
    // A zero scale, as on a collapsed parent, would divide by zero, so it is treated as 1.
    const engine::Vec2 scale{place.scale.x == 0 ? 1 : place.scale.x, place.scale.y == 0 ? 1 : place.scale.y};
    // Example: origin (100, 50), scale 2 and target middle (300, 250) give (100, 100) in the
    // parent's units; with the parent's own middle at (0, 20) the offset is (100, 80).
    const engine::Vec2 local = (canvas - place.origin) / scale - place.local.Center();
    return {local.x, local.y, 0};
}

ShopWindow* Shop() { return WindowManager::GetWindow<ShopWindow>(WindowType::ShopWindow); }

NeedResourceItem* Counter(int id) {
    WindowsNeedResourcePanel* strip = WindowsNeedResourcePanel::Instance();
    // A hidden strip counts as no counter, which sends the icons to the bag instead.
    if (!strip || !strip->IsShown()) return nullptr;
    return strip->GetItem(id);
}

} // namespace

int ShopPurchaseAnimation::BagFlights() { return S().bagFlights; }

void ShopPurchaseAnimation::ResetForTests() {
    delete state;
    state = nullptr;
}

void ShopPurchaseAnimation::Play(int id, int count) {
    const int pieces = ShopWindowManager::AnimationPieces(count);
    if (pieces <= 0) return;
    NeedResourceItem* counter = Counter(id);
    ShopWindow* shop = counter ? nullptr : Shop();
    if (!counter && (!shop || !shop->Bag())) return;
    const bool toBag = !counter;
    // Raised before any piece is launched, so an earlier flight that lands meanwhile does not hide
    // the bag.
    if (toBag) ++S().bagFlights;
    for (int i = 0; i < pieces; ++i) {
        engine::Component& owner = toBag ? static_cast<engine::Component&>(*shop) : *counter;
        // The target kind travels with each piece, so one flight does not split between counter
        // and bag. Starts are kPieceGap apart: the fourth piece leaves after 0.3 s.
        DelayCallManager::DelayCall({&owner, [id, i, pieces, toBag] { LaunchPiece(id, i, pieces, toBag); }},
                                    kPieceGap * static_cast<float>(i));
    }
}

void ShopPurchaseAnimation::LaunchPiece(int id, int index, int pieces, bool toBag) {
    const bool last = index == pieces - 1;
    NeedResourceItem* counter = toBag ? nullptr : Counter(id);
    ShopWindow* shop = toBag ? Shop() : nullptr;
    ShowableComponent* bag = shop ? shop->Bag() : nullptr;
    // A flight whose target went away lands nowhere, but still counts as landed.
    if ((toBag && !bag) || (!toBag && !counter)) {
        if (toBag && last && S().bagFlights > 0) --S().bagFlights;
        return;
    }
    // Repeated for each piece, so the bag comes back if it was hidden between two launches.
    if (bag) bag->Show();
    // A counter's icon is made beside the counter, under the same parent, and a bag's icon under
    // the window; the end point below is worked out in that parent's units.
    engine::Object& parentObject = toBag ? shop->GetObject() : *counter->GetObject().Parent();
    auto* parent = parentObject.Get<engine::RectTransform>();
    auto* target = toBag ? bag->Get<engine::RectTransform>() : counter->Get<engine::RectTransform>();
    PrefabComponent* made = PrefabsManager::Instantiate(ShopAnimItem::kTemplateKey, &parentObject);
    auto* item = made ? made->Get<ShopAnimItem>() : nullptr;
    if (!item || !parent || !target) {
        if (made) PrefabsManager::Destroy(made);
        // The last piece settles the flight even when it could not be made, otherwise the bag
        // would stay up.
        if (toBag && last && --S().bagFlights <= 0) {
            S().bagFlights = 0;
            shop->HideBag();
        }
        return;
    }
    item->UpdateItem(id);
    State& s = S();
    int power = engine::Random::Global().Range(kPowerMin, kPowerMax);
    // Sides alternate, also from one flight to the next: a first draw of 120 goes right, and a
    // following draw of 90 becomes -90 and goes left.
    if (s.lastPositive) power = -power;
    s.lastPositive = power > 0;
    engine::Transform& at = item->GetTransform();
    const engine::Vec3 start{0, kStartY, 0};
    // The peak rises with the sideways swing: 120 gives (120, 60) and -90 gives (-90, 45).
    const engine::Vec3 top{static_cast<float>(power), static_cast<float>(std::abs(power)) / 2, 0};
    // Taken once at launch, so a target that moves during the flight is not followed.
    const engine::Vec3 end = OffsetIn(*parent, *target);
    at.SetLocalPosition(start);
    at.SetLocalScale(engine::Vec3(1));
    const std::array<engine::Vec3, 1> path{top};
    // Rise, punch and arrival add up to about 1.95 s for each piece. With equal times the pieces
    // land in launch order, which is why the last one may close the flight.
    engine::tween::Path(at, path, kRiseSeconds, {.space = engine::tween::Space::Local})
        .Ease(engine::Easing::OutQuad)
        .OnComplete(
            {item, [item, end, toBag, last, id] {
                 engine::Transform& piece = item->GetTransform();
                 engine::tween::Kill(piece);
                 SoundManager::PlaySound("Pop2", false, false, 1, false, 0.5f, 0, 0.01f, engine::Vec3(0), {0.1f, 1});
                 engine::tween::Punch(piece, engine::tween::Wobble::Scale, engine::Vec3(kPunch), kPunchSeconds, 10, 1)
                     .OnComplete({item, [item, end, toBag, last, id] {
                                      engine::tween::Move(item->GetTransform(), end, kArriveSeconds,
                                                          engine::tween::Space::Local)
                                          .Ease(engine::Easing::InCubic)
                                          .OnComplete({item, [item, toBag, last, id] {
                                                           if (toBag) {
                                                               // The window is fetched anew, because the one seen
                                                               // at launch may be gone by now.
                                                               if (ShopWindow* window = Shop()) {
                                                                   window->PumpBag();
                                                                   if (last && --S().bagFlights <= 0) {
                                                                       S().bagFlights = 0;
                                                                       window->HideBag();
                                                                   }
                                                               }
                                                           } else if (NeedResourceItem* counter = Counter(id)) {
                                                               counter->PlayPumpAnim();
                                                           }
                                                           PrefabsManager::Destroy(&item->GetObject());
                                                       }});
                                  }});
             }});
}

} // namespace game
