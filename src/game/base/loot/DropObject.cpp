/*
 * Moves one loot piece from its fall to the hero, or from the hero to a place, and hands it back
 * to PrefabsManager at the end. Spawned resets a piece for a new life, then one Play method picks
 * its course through physics impulses, tweens and timed steps. The ground course waits for the
 * hero and ends in Take, which tells the listeners and may add to the Stock; the burst course ends
 * in OnBurstArrived, which only shows and sounds. The flags `taking` and `taken` keep a piece from
 * ending twice, and `life` keeps old timed steps off a reused piece.
 */
#include "game/base/loot/DropObject.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/base/pieces/ResourcePiece.h"
#include "game/base/pieces/ResourceView.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/ui/outline/Outline.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(DropObject);

namespace {

// The pop to full size as a piece falls out, and the flight into the hero: the piece shrinks as it goes, heads
// for his chest, and rides with him for the last moment so that it never lags behind a walking hero.
constexpr float kPopSeconds = 0.25f;
constexpr float kShrinkDelay = 0.15f;
constexpr float kTakeShrinkSeconds = 0.6f;
constexpr float kBurstShrinkSeconds = 0.4f;
constexpr float kFlySeconds = 0.3f;
constexpr float kRideSeconds = 0.1f;
constexpr engine::Vec3 kChest{0, 1, 0};
// A burst piece hangs in the air this long before it heads off, plus a step per piece so that they stream in.
constexpr float kBurstWait = 0.5f;
// Piece 0 sets off after 0.5 seconds and piece 10 after 0.5 + 10 * 0.025 = 0.75.
constexpr float kBurstStep = 0.025f;
constexpr engine::Vec3 kBurstLift{0, 2, 0};
constexpr float kMaxSpin = 10;
// Torque impulses are given as the spin they start; this turns the authored numbers into radians a second.
constexpr float kSpinPerTorque = 0.05f;

constexpr float kDropVolume = 0.8f;
constexpr float kTakeVolume = 0.9f;
constexpr float kBurstVolume = 0.7f;
constexpr float kBurstCooldown = 0.02f;
constexpr float kPitchLow = 0.9f;
constexpr float kPitchHigh = 1.1f;
constexpr const char* kDropSound = "DropItem";
constexpr const char* kTakeSound = "PickUpItem";
constexpr const char* kBurstSound = "PickUpRes4";

// The resources whose gains the HUD's resource panel counts itself.
constexpr int kPanelResources[] = {StaticIds::Gold,         StaticIds::Scrap,         StaticIds::TrophyGreen,
                                   StaticIds::TrophyYellow, StaticIds::TrophyBlue,    StaticIds::TrophyRed,
                                   StaticIds::TrophyGreen2, StaticIds::TrophyYellow2, StaticIds::TrophyBlue2,
                                   StaticIds::TrophyRed2};

engine::Ref<engine::Transform>* hero = nullptr;

// Null until SetHero has been given a transform; callers ask again at each step, because the hero
// may leave while a piece is in flight.
engine::Transform* Hero() { return hero ? hero->Get() : nullptr; }

// Whole numbers from lowest to highest, both included, on each axis: the push and spin ranges are written as the
// numbers they may come out as.
engine::Vec3 RandomInts(engine::Vec3 lowest, engine::Vec3 highest) {
    engine::Random& random = engine::Random::Global();
    // The upper bound of the whole-number Range is left out of the draw, hence the + 1: bounds of
    // -1 and 0 give -1 or 0.
    auto pick = [&random](float low, float high) { return float(random.Range(int(low), int(high) + 1)); };
    return {pick(lowest.x, highest.x), pick(lowest.y, highest.y), pick(lowest.z, highest.z)};
}

engine::Vec3 RandomEuler() {
    engine::Random& random = engine::Random::Global();
    return {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)};
}

void PlayBurstSound(engine::Vec3 at) {
    engine::AudioSource& source =
        SoundManager::PlaySound(kBurstSound, false, false, 1, false, kBurstVolume, 0, kBurstCooldown, at);
    // The pitch is set on the source that PlaySound hands back, between the low and high bound, so
    // that pieces streaming in close together do not all sound the same.
    source.pitch = RandomPitch(kPitchLow, kPitchHigh);
}

bool IsEquipment(int id) { return EntitiesDataManager::FindComponent<EquipmentTypeComponent>(id) != nullptr; }

} // namespace

void DropObject::Describe(engine::Type<DropObject>& type) {
    type.Base<engine::Component>();
    type.Field("fx", &DropObject::fx);
    type.Field("outline", &DropObject::outline);
    type.Field("nameText", &DropObject::nameText);
}

void DropObject::SetHero(engine::Transform* transform) {
    if (!hero) hero = new engine::Ref<engine::Transform>();
    *hero = transform;
}

void DropObject::WhenCreated() {
    rb = GetObject().Get<engine::Rigidbody>();
    boxCollider = GetObject().Get<engine::BoxCollider>();
}

// Covers the ride only: a piece still lying on the ground has `taking` false and grants nothing
// when destroyed.
void DropObject::WhenDestroyed() {
    // A piece that rides with the hero goes with him when he leaves the world; what it carries must not.
    if (taking && !taken && dropObjectData && dropObjectData->DropAddOnlyWhenTake) {
        taken = true;
        Stock::Add(unitId, count, GameAnalResType::EnemyDeath);
    }
}

void DropObject::Spawned(int id, int pieceCount, std::optional<DropObjectData> data) {
    // Timed steps remember the life they were set in: one set in life 3 finds 4 here and does
    // nothing.
    ++life;
    if (!rb) rb = GetObject().Get<engine::Rigidbody>();
    if (!boxCollider) boxCollider = GetObject().Get<engine::BoxCollider>();
    // CleanUp switched the collider off when the piece was handed back.
    if (engine::BoxCollider* collider = boxCollider.Get()) collider->SetEnabled(true);
    // A pooled piece keeps the speed it was parked with.
    if (engine::Rigidbody* body = rb.Get()) body->SetVelocity({0, 0, 0});
    if (engine::Object* effect = fx.Get()) effect->SetActive(false);
    if (engine::WorldText* label = nameText.Get())
        if (engine::Object* parent = label->GetObject().Parent()) parent->SetActive(false);
    if (Outline* rim = outline.Get()) rim->SetEnabled(false);
    unitId = id;
    count = pieceCount;
    dropObjectData = std::move(data);
    taken = false;
    taking = false;
    showCount = false;
    // Whoever listened to the piece's last life has had its take.
    OnTakeAction.Clear();
}

void DropObject::Init(int id, int dropCount, int countPack, std::optional<DropObjectData> data,
                      engine::Object* parent) {
    // A pack size above 0 wins over the drop count: 1 with a pack of 5 carries 5, and 1 with a
    // pack of 0 carries 1.
    Spawned(id, countPack > 0 ? countPack : dropCount, std::move(data));
    if (parent) GetObject().SetParent(parent);
}

void DropObject::SetParticleColor(RarityType) {}

// Runs a step later unless the piece has been taken or reused by then. StopAllRoutines is no
// substitute for this check, since the delay is held by DelayCallManager and not by a routine of
// the piece.
void DropObject::After(float seconds, void (DropObject::*step)()) {
    const int at = life;
    DelayCallManager::DelayCall(engine::Callback<>(this,
                                                   [this, at, step] {
                                                       if (life == at && !taken) (this->*step)();
                                                   }),
                                seconds);
}

void DropObject::Burst(engine::Vec3 impulseLowest, engine::Vec3 impulseHighest) {
    engine::Rigidbody* body = rb.Get();
    if (!body) return;
    // A kinematic body ignores impulses, so this has to come before AddImpulse; pieces often
    // arrive here frozen.
    body->SetKinematic(false);
    body->SetMaxAngularVelocity(kMaxSpin);
    body->AddImpulse(RandomInts(impulseLowest, impulseHighest));
}

// Takes the piece away from physics, so that gravity and leftover speed do not pull against a
// tween that moves it.
void DropObject::Freeze() {
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
        body->SetKinematic(true);
    }
}

void DropObject::FallOut() {
    engine::Transform& transform = GetTransform();
    // Tweens left on the transform would go on changing its scale or position against the new
    // fall.
    engine::tween::Kill(transform);
    Burst({-1, 5, -1}, {0, 6, 0});
    engine::tween::Scale(transform, 1.0f, kPopSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this] {
                         // The effect waits for the pop to end, so it appears only on a piece of
                         // full size.
                         if (engine::Object* effect = fx.Get()) effect->SetActive(true);
                     }});
}

void DropObject::PlayDropAnimation(float lifetime, bool autoTake) {
    SoundManager::PlaySound(kDropSound, false, false, 1, false, kDropVolume, 0, 0, GetTransform().Position());
    FallOut();
    StopAllRoutines();
    // The lifetime counts only without autoTake; with it the piece waits for the hero without
    // limit. Earlier routines are stopped first, so a piece never has two waits running.
    StartRoutine(autoTake ? WaitAndTake() : LifetimeWait(lifetime));
}

void DropObject::PlayDropAnimationPack(int packCount) {
    GetTransform().Translate(engine::Random::Global().InsideUnitSphere() * kDropRadius);
    // Replaces the count given by Spawned or Init, so this has to be called after them.
    count = packCount;
    SoundManager::PlaySound(kDropSound, false, false, 1, false, kDropVolume, 0, 0, GetTransform().Position());
    FallOut();
    StopAllRoutines();
    StartRoutine(WaitAndTake());
}

void DropObject::StartTakeCoro(int id) {
    unitId = id;
    StopAllRoutines();
    StartRoutine(WaitAndTake());
}

engine::Routine DropObject::WaitAndTake() {
    // A TakeDelay of 0 or less counts as not set and gives the default.
    const float wait = dropObjectData && dropObjectData->TakeDelay > 0 ? dropObjectData->TakeDelay : kDefaultTakeDelay;
    for (;;) {
        // The distance is checked once per wait, not each frame: with a delay of 0.5, a hero who
        // comes within reach at 0.6 seconds is noticed at 1.0. Without a hero the loop keeps
        // waiting.
        co_await engine::Seconds(wait);
        const engine::Transform* target = Hero();
        if (target && glm::distance(target->Position(), GetTransform().Position()) <= kTakeDistance) break;
    }
    // This stops all routines of the piece, the present one included, so no further step belongs
    // after it.
    PlayTakeAnimation();
}

engine::Routine DropObject::LifetimeWait(float lifetime) {
    co_await engine::Seconds(lifetime);
    // A piece that times out goes back without Take: no sound, no listeners and nothing added to
    // the Stock.
    CleanUp();
}

void DropObject::FlyToHero(float shrinkSeconds, engine::Callback<> arrived) {
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    Freeze();
    engine::tween::Scale(transform, 0.0f, shrinkSeconds).Delay(kShrinkDelay);
    const engine::Transform* target = Hero();
    // The goal is read once at take-off and a walking hero leaves it behind; the callers' ride
    // afterwards makes up the difference. Without a hero the piece just rises by one unit.
    const engine::Vec3 to = (target ? target->Position() : transform.Position()) + kChest;
    // `arrived` hangs on the move and not on the shrink, which is still running at that moment.
    engine::tween::Move(transform, to, kFlySeconds).Ease(engine::Easing::Linear).OnComplete(std::move(arrived));
}

void DropObject::PlayTakeAnimation() {
    if (taken || taking) return;
    // From here on WhenDestroyed grants what the piece carries if it is lost before Take.
    taking = true;
    StopAllRoutines();
    FlyToHero(kTakeShrinkSeconds, {this, [this] {
                                       engine::Transform* target = Hero();
                                       if (!target) {
                                           Take();
                                           return;
                                       }
                                       // As a child of the hero the piece moves with him, so the
                                       // last stretch is a local move to his chest.
                                       GetObject().SetParent(&target->GetObject());
                                       engine::tween::Move(GetTransform(), kChest, kRideSeconds,
                                                           engine::tween::Space::Local)
                                           .Ease(engine::Easing::Linear)
                                           .OnComplete({this, &DropObject::Take});
                                   }});
}

void DropObject::Take() {
    if (taken) return;
    // Set before CleanUp, so that a destruction there does not make WhenDestroyed grant the same
    // goods again.
    taken = true;
    taking = false;
    StopAllRoutines();
    SoundManager::PlaySound(kTakeSound, false, false, 1, false, kTakeVolume);
    // The hand-back may destroy this component, so everything the take still does is read first.
    const int id = unitId;
    const int granted = count;
    const bool grants = dropObjectData && dropObjectData->DropAddOnlyWhenTake;
    const engine::Vec3 at = GetTransform().Position();
    // The HUD's panel shows its own resources, so they get no number here. An equipment piece
    // shows 1 whatever its count.
    if (!IsResourceFromPanel(id)) ResourceView::Show(IsEquipment(id) ? 1 : granted, at, id);
    // The list is copied because CleanUp may destroy the event along with the piece. Listeners run
    // after the hand-back and before the Stock grows, so they still see the old stock.
    const auto listeners = OnTakeAction.Snapshot();
    CleanUp();
    for (const auto& listener : listeners) listener(id);
    if (grants) Stock::Add(id, granted, GameAnalResType::EnemyDeath);
}

void DropObject::PlayDropAndTakeAnimation(float index, bool resView) {
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    StopAllRoutines();
    transform.Translate(engine::Random::Global().InsideUnitSphere() * kDropRadius + kBurstLift);
    transform.SetEulerAngles(RandomEuler());
    transform.SetLocalScale(engine::Vec3(1));
    showCount = resView;
    Burst({-2, 4, -3}, {1, 5, 2});
    // Burst has to come first, as it lifts the spin limit and frees the body. The numbers become
    // about 7 to 8 radians a second around y and at most 4 either way around x and z, together
    // just under the limit of 10.
    if (engine::Rigidbody* body = rb.Get())
        body->SetAngularVelocity(RandomInts({-80, 140, -80}, {79, 159, 79}) * kSpinPerTorque);
    PlayBurstSound(transform.Position());
    After(kBurstWait + index * kBurstStep, &DropObject::BurstFlight);
}

void DropObject::BurstFlight() {
    taking = true;
    const engine::Transform* target = Hero();
    // The number will appear where the hero's chest was when the flight began, not where the piece
    // ends up.
    countAt = (target ? target->Position() : GetTransform().Position()) + kChest;
    FlyToHero(kBurstShrinkSeconds, {this, [this] {
                                        engine::Transform* target = Hero();
                                        if (!target) {
                                            OnBurstArrived();
                                            return;
                                        }
                                        GetObject().SetParent(&target->GetObject());
                                        engine::tween::Move(GetTransform(), kChest, kRideSeconds,
                                                            engine::tween::Space::Local)
                                            .Ease(engine::Easing::Linear)
                                            .OnComplete({this, &DropObject::OnBurstArrived});
                                    }});
}

// The end of a burst raises no OnTakeAction and adds nothing to the Stock; it plays the sound and
// shows the number if asked to.
void DropObject::OnBurstArrived() {
    if (taken) return;
    taken = true;
    taking = false;
    PlayBurstSound(GetTransform().Position());
    // Copied out because CleanUp may destroy the component.
    const int id = unitId;
    const int shown = count;
    const bool number = showCount && !IsResourceFromPanel(id);
    const engine::Vec3 at = countAt;
    CleanUp();
    if (number) ResourceView::Show(shown, at, id);
}

// Skips the wait for the hero: the piece pops out and, as soon as it has full size, flies to him
// wherever he stands. It ends in the ordinary Take, listeners and grant included.
void DropObject::DropAndTakeClearAnimation() {
    SoundManager::PlaySound(kDropSound, false, false, 1, false, kDropVolume, 0, 0, GetTransform().Position());
    if (engine::WorldText* label = nameText.Get())
        if (engine::Object* parent = label->GetObject().Parent()) parent->SetActive(false);
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    StopAllRoutines();
    Burst({-2, 5, -2}, {1, 6, 1});
    engine::tween::Scale(transform, 1.0f, kPopSeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, &DropObject::PlayTakeAnimation});
}

void DropObject::PlayDropToPlaceAntTakeAnim(float index) {
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    StopAllRoutines();
    transform.Translate(engine::Random::Global().InsideUnitSphere() * kDropRadius + kBurstLift);
    transform.SetEulerAngles(RandomEuler());
    transform.SetLocalScale(engine::Vec3(1));
    PlayBurstSound(transform.Position());
    // Until this step the piece is given no push; it starts from its raised, scattered position at
    // full size.
    After(kBurstWait + index * kBurstStep, &DropObject::DropToPlaceLand);
}

void DropObject::DropToPlaceLand() {
    // Clears the speed gathered meanwhile, so the impulse in FallOut starts from rest; Burst there
    // makes the body movable again.
    Freeze();
    FallOut();
}

void DropObject::PlayDropToPlaceAnim(float index) {
    engine::Transform& transform = GetTransform();
    engine::tween::Kill(transform);
    StopAllRoutines();
    // Has to be read before the piece is moved to the hero below: its present position is the
    // place it will fly back to.
    placeTarget = transform.Position() + kChest;
    const engine::Transform* target = Hero();
    const engine::Vec3 from = target ? target->Position() : transform.Position();
    // Detached from its parent, the piece no longer follows whatever carried it while it flies.
    GetObject().SetParent(nullptr);
    transform.SetPosition(from + kChest + engine::Random::Global().InsideUnitSphere() * 0.25f);
    transform.SetEulerAngles(RandomEuler());
    transform.SetLocalScale(engine::Vec3(1));
    Burst({-2, 4, -3}, {1, 5, 2});
    if (engine::Rigidbody* body = rb.Get())
        body->SetAngularVelocity(RandomInts({-80, 140, -80}, {79, 159, 79}) * kSpinPerTorque);
    PlayBurstSound(transform.Position());
    After(kBurstWait + index * kBurstStep, &DropObject::DropToPlaceFly);
}

void DropObject::DropToPlaceFly() {
    engine::Transform& transform = GetTransform();
    Freeze();
    engine::tween::Scale(transform, 0.0f, kBurstShrinkSeconds).Delay(kShrinkDelay);
    engine::tween::Move(transform, placeTarget, kFlySeconds)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this] {
                         // A move to the position it already has serves as a pause of 0.1 seconds,
                         // as long as the ride in the other flights.
                         engine::tween::Move(GetTransform(), GetTransform().Position(), kRideSeconds)
                             .Ease(engine::Easing::Linear)
                             .OnComplete({this, [this] {
                                              PlayBurstSound(GetTransform().Position());
                                              // Marks the piece as finished, so a timed step still
                                              // pending does nothing and WhenDestroyed has nothing
                                              // to grant.
                                              taken = true;
                                              PrefabsManager::Destroy(&GetObject());
                                          }});
                     }});
}

engine::Color DropObject::BorderColor(RarityType rarity) {
    switch (rarity) {
    case RarityType::Common:
        return engine::Color::FromHex(0xDCDCDC);
    case RarityType::Uncommon:
        return engine::Color::FromHex(0x1EFF00);
    case RarityType::Rare:
        return engine::Color::FromHex(0x0064FF);
    case RarityType::Mythic:
        return engine::Color::FromHex(0x7400FF);
    case RarityType::Legendary:
        return engine::Color::FromHex(0xFFE900);
    case RarityType::Epic:
        return engine::Color::FromHex(0xFF0000);
    }
    // Reached by a value outside the listed rarities, which gets the colour of Common.
    return engine::Color::FromHex(0xDCDCDC);
}

void DropObject::SetOutline(RarityType rarity) {
    if (outline) SetOutline(BorderColor(rarity));
}

// Spawned switches the outline off, so a colour has to be set after it. A piece without an outline
// is left as it is.
void DropObject::SetOutline(const engine::Color& color) {
    Outline* rim = outline.Get();
    if (!rim) return;
    rim->SetColor(color);
    rim->SetEnabled(true);
}

void DropObject::SetText(const std::string& name) {
    engine::WorldText* label = nameText.Get();
    if (!label) return;
    label->text = name;
    // The label's parent is what Spawned and CleanUp hide, so that is what must be shown again; a
    // text set before Spawned would be hidden by it.
    if (engine::Object* parent = label->GetObject().Parent()) parent->SetActive(true);
}

bool DropObject::IsResourceFromPanel(int id) {
    return std::find(std::begin(kPanelResources), std::end(kPanelResources), id) != std::end(kPanelResources);
}

bool DropObject::IsResourceFromPanel() const { return IsResourceFromPanel(unitId); }

// Callers copy what they still need first, since the piece may not outlive the last line. The
// collider goes off so that a piece parked for reuse touches nothing.
void DropObject::CleanUp() {
    if (engine::BoxCollider* collider = boxCollider.Get()) collider->SetEnabled(false);
    if (engine::WorldText* label = nameText.Get())
        if (engine::Object* parent = label->GetObject().Parent()) parent->SetActive(false);
    PrefabsManager::Destroy(&GetObject());
}

} // namespace game
