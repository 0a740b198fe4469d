/*
 * Grows and shrinks the hero's hand tools by tweening the scale of their mount points. TakeWeapon
 * looks a mount up by tag, makes it current and lets Show grow it; HideWeapon shrinks it, at once
 * or after a growth still running. The shield follows along, going to the hand with the sword and
 * to the back at any hide. The maps behind the lookup come from FindContainers, which runs at the
 * start and again after each change of look.
 */
#include "game/player/weapons/PlayerWeapon.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/player/weapons/PlayerWeaponTrailEffect.h"

namespace game {

namespace tw = engine::tween;

namespace {

constexpr std::string_view kEnemyTag = "Enemy";

void Deactivate(engine::Object& object, float delay, float seconds) {
    tw::Scale(object.GetTransform(), 0.0f, seconds)
        .Delay(delay)
        .Ease(engine::Easing::Linear)
        .OnComplete({&object, [&object] { object.SetActive(false); }});
}

} // namespace

ENGINE_REGISTER(PlayerWeapon);

void PlayerWeapon::Describe(engine::Type<PlayerWeapon>& type) {
    type.Action("TakeWeapon", &PlayerWeapon::TakeWeapon);
    type.Action("HideWeapon", &PlayerWeapon::HideWeapon);
    type.Action("ShowTrail", &PlayerWeapon::ShowTrail);
    type.Action("HideTrail", &PlayerWeapon::HideTrail);
}

void PlayerWeapon::WhenStarted() {
    PlayerSkin::OnChangePlayerSkin.Add({this, &PlayerWeapon::OnChangePlayerSkin});
    FindContainers();
}

// The event is reached through the class rather than an instance, so this component has to take
// its own handler off before it goes.
void PlayerWeapon::WhenDestroyed() { PlayerSkin::OnChangePlayerSkin.Remove({this, &PlayerWeapon::OnChangePlayerSkin}); }

// Every look draws on the same body, so the mount points are those below the body of the look worn now.
void PlayerWeapon::FindContainers() {
    // Without a skin above this object, or a current look with a body, the search starts at this
    // object itself.
    engine::Object* root = &GetObject();
    if (PlayerSkin* skin = PlayerSkin::Instance(); skin && GetObject().IsChildOf(skin->GetObject()))
        if (PlayerSkinItem* look = skin->GetCurrentPlayerSkin(); look && look->container)
            root = &look->container->GetObject();
    weaponContainers.Clear();
    for (PlayerUpgradeContainer* mount : root->GetAllInChildren<PlayerUpgradeContainer>(true))
        if (!weaponContainers.Find(mount->GetType())) weaponContainers.InsertOrAssign(mount->GetType(), mount);
    tagToWeapon.Clear();
    // A mount the look lacks is stored as an empty entry, which TakeWeapon treats like an unknown
    // tag.
    tagToWeapon.InsertOrAssign(std::string(kEnemyTag), Container(UpgradeContainerType::Sword));
    tagToWeapon.InsertOrAssign("ResourceWood", Container(UpgradeContainerType::Axe));
    tagToWeapon.InsertOrAssign("ResourceOre", Container(UpgradeContainerType::Pick));
    PlayerUpgradeContainer* hand = Container(UpgradeContainerType::ShieldHand);
    shieldHand = hand ? &hand->GetObject() : nullptr;
    PlayerUpgradeContainer* onBack = Container(UpgradeContainerType::ShieldBack);
    // The mount itself serves as the shield in the hand, but on the back it is the mount's parent
    // that is scaled and switched.
    back = onBack ? onBack->GetObject().Parent() : nullptr;
}

PlayerUpgradeContainer* PlayerWeapon::Container(UpgradeContainerType type) const {
    const engine::Ref<PlayerUpgradeContainer>* found = weaponContainers.Find(type);
    return found ? found->Get() : nullptr;
}

// A tool shrunk to 0 and switched off still counts as taken. The answer is false with no current
// mount, or with one that is inactive at a scale above 0.4.
bool PlayerWeapon::IsTakeWeapon() const {
    const PlayerUpgradeContainer* mount = currentWeapon.Get();
    return mount && (mount->GetObject().ActiveSelf() || mount->GetTransform().LocalScale().x <= kTakenScale);
}

bool PlayerWeapon::IsTakeShield() const { return shieldHand && shieldHand->ActiveSelf(); }

void PlayerWeapon::TakeWeapon(const std::string& tag) {
    const engine::Ref<PlayerUpgradeContainer>* entry = tagToWeapon.Find(tag);
    // Falls back to the sword both for a tag not in the map and for one whose mount is missing.
    if (!entry || !*entry) entry = tagToWeapon.Find(std::string(kEnemyTag));
    PlayerUpgradeContainer* mount = entry ? entry->Get() : nullptr;
    if (!mount) return;
    // Raised before currentWeapon changes, so a listener that asks for CurrentWeapon still gets
    // the previous tool.
    if (mount != currentWeapon.Get())
        if (const PlayerUpgradeItem* item = mount->GetItem(); item && item->GetType() != PlayerUpgradeType::None)
            OnChangeWeapon.Raise(item->GetType());
    currentWeapon = mount;
    Show();
}

void PlayerWeapon::Show() {
    PlayerUpgradeContainer* mount = currentWeapon.Get();
    engine::Object& object = mount->GetObject();
    engine::Transform& transform = mount->GetTransform();
    // A looping swing takes its tool at every stroke; one already wholly in the hand stays there.
    const bool settled = object.ActiveSelf() && transform.LocalScale().x >= 1 && !tw::IsTweening(object);
    if (!settled) {
        // Ends a shrink still under way, which would otherwise switch the object off after it was
        // taken again.
        tw::Kill(object);
        // Taking the same tool again withdraws a hide that was waiting for its growth; a wait for
        // another tool is left alone.
        if (hideWhenGrown.Get() == mount) hideWhenGrown = nullptr;
        // Set before the object is switched on, so it doesn't appear at its old size.
        transform.SetLocalScale(engine::Vec3(0));
        object.SetActive(true);
        showTween = &tw::Scale(transform, 1.0f, kShowTime).Ease(engine::Easing::Linear);
    }
    // Also reached when the sword was already settled, so a shield not in the hand is fetched then
    // too.
    if (mount->GetType() == UpgradeContainerType::Sword && !IsTakeShield()) ShieldToHand();
}

// A hide during the growth is put off, not dropped. Called 0.1 s after the take, it lets the tool
// finish at 0.3 s, then come the delay and the shrink, and the tool is off at 0.9 s.
void PlayerWeapon::HideWeapon() {
    if (!IsTakeWeapon()) return;
    PlayerUpgradeContainer* mount = currentWeapon.Get();
    if (tw::Tween* growing = showTween.Get(); growing && growing->IsPlaying()) {
        // The hide waits for this very tool, not for whichever is current when the growth ends.
        hideWhenGrown = mount;
        growing->OnComplete({this, &PlayerWeapon::HideGrown});
        return;
    }
    showTween = nullptr;
    Hide(*mount);
}

// Finds no mount when Show has withdrawn the hide, and then leaves the tool out.
void PlayerWeapon::HideGrown() {
    showTween = nullptr;
    PlayerUpgradeContainer* mount = hideWhenGrown.Get();
    hideWhenGrown = nullptr;
    if (mount) Hide(*mount);
}

void PlayerWeapon::Hide(PlayerUpgradeContainer& mount) {
    prevWeapon = &mount;
    // Only one tween may drive the scale, so any earlier one is ended before the shrink is set up.
    tw::Kill(mount.GetObject());
    Deactivate(mount.GetObject(), kHideDelay, kHideTime);
    if (IsTakeShield()) ShieldToBack();
}

// The hand's shield is switched on at once though it grows only after the delay, so IsTakeShield
// is true straight away and another stroke doesn't restart the swap. Without a hand mount the
// shield on the back stays put.
void PlayerWeapon::ShieldToHand() {
    engine::Object* hand = shieldHand.Get();
    if (!hand) return;
    tw::Kill(*hand);
    hand->SetActive(true);
    tw::Scale(hand->GetTransform(), 1.0f, kShowTime).Delay(kHideDelay).Ease(engine::Easing::Linear);
    if (engine::Object* rest = back.Get()) {
        tw::Kill(*rest);
        Deactivate(*rest, kHideDelay, kShieldSwapTime);
    }
}

// Each side is handled alone, so a look with only one of the two places still works. The hand's
// shield is gone after 0.45 s, and the one on the back reaches half size after 0.6 s.
void PlayerWeapon::ShieldToBack() {
    engine::Object* rest = back.Get();
    if (rest) {
        tw::Kill(*rest);
        rest->SetActive(true);
        tw::Scale(rest->GetTransform(), kBackShieldScale, kShowTime).Delay(kHideDelay).Ease(engine::Easing::Linear);
    }
    if (engine::Object* hand = shieldHand.Get()) {
        tw::Kill(*hand);
        Deactivate(*hand, kHideDelay, kShieldSwapTime);
    }
}

void PlayerWeapon::ShowTrail() { SetTrail(true); }

void PlayerWeapon::HideTrail() { SetTrail(false); }

void PlayerWeapon::SetTrail(bool on) {
    // Also guarantees that currentWeapon is set before it is dereferenced below.
    if (!IsTakeWeapon()) return;
    if (PlayerWeaponTrailEffect* trail = currentWeapon->GetTrailEffect()) trail->GetObject().SetActive(on);
}

void PlayerWeapon::OnChangePlayerSkin(PlayerSkinType) {
    // Must come before FindContainers: hiding moves the shield through shieldHand and back, which
    // still point at the old look here.
    if (IsTakeWeapon()) HideWeapon();
    FindContainers();
}

} // namespace game
