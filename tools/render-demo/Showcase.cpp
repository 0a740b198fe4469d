/*
 * Builds the demo scene from fixed positions and a scatter with a fixed seed: ground and plants, a
 * wizard facing three zombies, then sun and camera. Small components bring it to life, and Sway
 * and Orbit work out their pose from the current time rather than adding to the last one, so they
 * do not drift. Place and Character make the models that the other functions arrange and decorate.
 * AddCrowd is separate, for a heavier frame on top of the normal scene.
 */
#include "Showcase.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace demo {
namespace {

using engine::Color;
using engine::Vec3;

// Degrees the camera looks down from the horizontal; Light turns this and the distance into a
// position.
constexpr float kCameraPitch = 50;
constexpr float kCameraDistance = 15;

/// Sways a part back and forth, so a picture shows the scene alive.
class Sway final : public engine::Component {
public:
    Vec3 axis{0, 0, 1};
    float degrees = 6;
    float speed = 2;
    float phase = 0;
    Vec3 rest{0};

protected:
    // The rotation the part has when it starts is the middle of the swing. A local rotation set
    // later is overwritten on the next frame.
    void WhenStarted() override { rest = GetTransform().LocalEulerAngles(); }
    void EveryFrame() override {
        // Swings between minus and plus `degrees`; with a speed of 2 a full swing takes about 3.1
        // seconds. The phase sets parts with equal speed out of step.
        const float angle = std::sin(static_cast<float>(engine::Time::Now()) * speed + phase) * degrees;
        GetTransform().SetLocalRotation(engine::Euler(rest) * engine::AngleAxis(angle, axis));
    }
};

/// Circles its object around the parent's origin.
class Orbit final : public engine::Component {
public:
    float radius = 1.2f;
    float speed = 2.4f;
    float height = 1.2f;

protected:
    void EveryFrame() override {
        const float t = static_cast<float>(engine::Time::Now()) * speed;
        // Bobs twice in each turn, so at the default height the object moves between 1.0 and 1.4.
        // The position is local, so the circle follows the parent.
        GetTransform().SetLocalPosition({std::cos(t) * radius, height + std::sin(t * 2) * 0.2f, std::sin(t) * radius});
    }
};

/// Says where fingers go down and up, so a run under a virtual display shows the mouse arriving.
class TouchEcho final : public engine::Component {
protected:
    void EveryFrame() override {
        for (const engine::Touch& touch : engine::Input::Touches())
            if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Ended)
                engine::Log::Info("finger {} {} at {:.0f}, {:.0f}", touch.id,
                                  touch.phase == engine::TouchPhase::Began ? "down" : "up", touch.position.x,
                                  touch.position.y);
    }
};

// The model's name also becomes the object's name, so many objects share one name.
engine::Object& Place(const char* model, Vec3 at, float yaw = 0, float scale = 1) {
    engine::Object& object = engine::Object::Create(model);
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetEulerAngles({0, yaw, 0});
    object.GetTransform().SetLocalScale(Vec3(scale));
    object.Add<engine::MeshRenderer>().SetModel(model);
    return object;
}

engine::Object& Character(const char* model, Vec3 at, float yaw) {
    engine::Object& root = Place(model, at, yaw);
    // Heroes looks these children up by name and uses the result unchecked, so a part renamed here
    // must be renamed there too.
    for (const char* part : {"Body", "Head", "Staff"}) engine::Object::Create(part, &root);
    return root;
}

// The place is relative to the parent, which lets the sparks follow a part that sways.
void Sparks(engine::Object& parent, Vec3 at, Color start, Color end, float rate) {
    engine::Object& object = engine::Object::Create("Sparks", &parent);
    object.GetTransform().SetLocalPosition(at);
    auto& sparks = object.Add<engine::ParticleSystem>();
    sparks.rate = rate;
    sparks.lifetime = {0.5f, 1.1f};
    sparks.speed = {0.4f, 1.1f};
    sparks.size = {0.08f, 0.16f};
    sparks.endSize = 0.2f;
    sparks.startColor = start;
    sparks.endColor = end;
    sparks.gravity = -0.05f;
    sparks.angle = 35;
}

void Ground() {
    // Twelve slabs, 8 apart: x from -8 to 8 and z from -8 to 16.
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 2; ++z) Place("GroundSlab", {x * 8.0f, 0, z * 8.0f});
    const Vec3 trees[] = {{-6, 0, 3},  {-7, 0, -2}, {-5, 0, 9},  {6, 0, 6},  {7, 0, -1},
                          {-2, 0, 12}, {4, 0, 13},  {-9, 0, 14}, {9, 0, 11}, {-10, 0, 6}};
    float yaw = 0;
    for (Vec3 at : trees) {
        yaw += 47;
        // The sine only spreads the sizes between 1.0 and 1.2; the first tree, at yaw 47, gets
        // about 1.11.
        Place("PineTree", at, yaw, 1.1f + 0.1f * std::sin(yaw));
    }
    // Scattered tufts and a stony path: the same two models many times over, drawn in two instanced calls.
    engine::Random scatter(7);
    // Tufts and pebbles take their numbers from one generator in turn, so changing the count or
    // the draws here also moves the pebbles.
    for (int i = 0; i < 90; ++i) {
        const Vec3 at{scatter.Range(-11.0f, 11.0f), 0, scatter.Range(-6.0f, 17.0f)};
        Place("GrassTuft", at, scatter.Range(0.0f, 360.0f), scatter.Range(0.8f, 1.4f));
    }
    for (int i = 0; i < 26; ++i) {
        // Runs from -6 for the first pebble to 15.25 for the last; the sine below bends the path
        // up to 1.6 to either side, before the jitter.
        const float along = static_cast<float>(i) * 0.85f - 6;
        const Vec3 at{std::sin(along * 0.35f) * 1.6f + scatter.Range(-0.3f, 0.3f), 0, along};
        Place("Pebble", at, scatter.Range(0.0f, 360.0f), scatter.Range(0.8f, 1.3f));
    }
    Place("Rock", {3.2f, 0, -2.5f}, 30);
    Place("Rock", {-3.5f, 0, 5.5f}, 200, 0.8f);
    Place("Rock", {5.5f, 0, 2.5f}, 110, 0.6f);
    Place("Crystal", {-3.0f, 0, -1.5f}, 15);
    Place("Crystal", {2.2f, 0, 7.5f}, 75, 0.8f);
    Place("Lantern", {1.8f, 0, 1.2f}, -30);
}

void Heroes() {
    engine::Object& wizard = Character("Wizard", {0, 0, 0}, 200);
    wizard.Find("Head")->Add<Sway>();
    auto& staffSway = wizard.Find("Staff")->Add<Sway>();
    staffSway.axis = {1, 0, 0};
    staffSway.degrees = 4;
    Sparks(*wizard.Find("Staff"), {0.51f, 1.78f, 0.25f}, Color::FromHex(0xB8F4FF), Color::FromHex(0x7F5CFF, 0), 18);

    engine::Object& orb = engine::Object::Create("Orb", &wizard);
    // The orb is a child of the wizard, so it circles him, and the trail on the same object draws
    // its path.
    orb.Add<Orbit>();
    auto& orbSprite = orb.Add<engine::SpriteRenderer>();
    orbSprite.size = {0.35f, 0.35f};
    orbSprite.tint = Color::FromHex(0xE3C4FF);
    auto& trail = orb.Add<engine::TrailRenderer>();
    trail.time = 0.6f;
    trail.startWidth = 0.25f;
    trail.startColor = Color::FromHex(0xD9B8FF);
    trail.endColor = Color::FromHex(0x7F5CFF, 0);

    const Vec3 zombies[] = {{-2.2f, 0, 5.0f}, {2.6f, 0, 5.8f}, {0.3f, 0, 8.0f}};
    float phase = 0;
    for (Vec3 at : zombies) {
        // Turns a zombie by 8 degrees for each unit it stands off the middle: 162.4 at x -2.2 and
        // 200.8 at x 2.6.
        engine::Object& zombie = Character("Zombie", at, 180 + at.x * 8);
        auto& sway = zombie.Find("Body")->Add<Sway>();
        sway.degrees = 5;
        // Gives phases 1.7, 3.4 and 5.1, so the three do not sway together. The next line relies
        // on these values: only the first is below 2, so only that zombie gets an outline.
        sway.phase = phase += 1.7f;
        zombie.Get<engine::MeshRenderer>()->outlineWidth = phase < 2 ? 0.04f : 0;
        zombie.Get<engine::MeshRenderer>()->outlineColor = Color::FromHex(0xFF4A3A);
    }
    engine::Object& label = engine::Object::Create("Label");
    // Stands at the outlined zombie's position but is not its child, so it would stay behind if
    // that zombie were moved.
    label.GetTransform().SetPosition(zombies[0]);
    auto& text = label.Add<engine::WorldText>();
    text.text = "Зомбі 3";
    text.size = 0.45f;
    text.lift = 2.1f;
    engine::Object& ring = engine::Object::Create("Range", &wizard);
    // Raised slightly so that the marker does not lie in the same plane as the wizard's feet, then
    // turned flat. Billboarding is switched off below because it would turn the sprite towards the
    // camera again.
    ring.GetTransform().SetLocalPosition({0, 0.03f, 0});
    ring.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& marker = ring.Add<engine::SpriteRenderer>();
    marker.billboard = false;
    marker.size = {2.2f, 2.2f};
    marker.tint = Color::FromHex(0xFFD27A, 0.22f);
    marker.arc = 0.7f;
}

void Light() {
    engine::Object& sun = engine::Object::Create("Sun");
    sun.GetTransform().SetForward({-0.55f, -0.5f, 0.67f});
    sun.Add<engine::Light>();
    engine::Ambient ambient;
    engine::RenderSettings::SetAmbient(ambient);

    engine::Object& camera = engine::Object::Create("Camera");
    const Vec3 focus{0, 0.8f, 3.2f};
    const float pitch = kCameraPitch * engine::kDegToRad;
    // Steps back from the focus along the pitch: at 50 degrees and 15 units that is about 11.5 up
    // and 9.6 back, near (0, 12.3, -6.4). LookAt comes after, since the direction depends on where
    // the camera stands.
    camera.GetTransform().SetPosition(focus + Vec3(0, std::sin(pitch), -std::cos(pitch)) * kCameraDistance);
    camera.GetTransform().LookAt(focus);
    auto& lens = camera.Add<engine::Camera>();
    // Matches the background to the fog, so that distant ground fades into it without an edge.
    lens.clearColor = ambient.fogColor;
    lens.fieldOfView = 45;
}

} // namespace

void AddCrowd(int count) {
    for (int i = 0; i < count; ++i) {
        // Fills rows of nine, 0.9 apart, starting at z 9 behind the three zombies: number 10
        // stands at x -2.7, z 9.9. A count of zero or less adds none.
        const Vec3 at{static_cast<float>(i % 9) * 0.9f - 3.6f, 0, 9.0f + static_cast<float>(i / 9) * 0.9f};
        Character("Zombie", at, 180);
    }
}

void BuildShowcase() {
    engine::Object::Create("Touches").Add<TouchEcho>();
    Ground();
    Heroes();
    Light();
}

} // namespace demo
