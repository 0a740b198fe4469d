/*
 * Moves a hero between stand-and-wait stations to test their two users: a circle that sends him to
 * a target, and a bridge built from stones he picks up. StandAt puts him on an object and runs
 * enough frames for the zone to see him and the station to fill, after which the circle or bridge
 * reacts. Counters on OnTeleport and OnComplete, the slot materials and the analytics records show
 * the outcome. Builders wire the fields first and then run a frame; the bridge also needs an
 * explicit Initialize.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../BaseFixture.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/teleports/FastTeleport.h"
#include "game/base/teleports/MagickBridge.h"
#include "game/base/teleports/MagickBridgePiece.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"

namespace {

using game::FastTeleport;
using game::MagickBridge;
using game::MagickBridgePiece;

constexpr float kStationSeconds = 0.5f;

// A stand-and-wait station under `parent`, reaching 2 m, that takes half a second.
game::PlayerActionWithProgressBarController& Station(engine::Object& parent) {
    engine::Object& zone = engine::Object::Create("Zone", &parent);
    zone.GetTransform().SetLocalScale(engine::Vec3(4));
    zone.Add<game::ActiveZonePlayerTrigger>();
    zone.Add<game::PlayerActionWithProgressBar>().takeTime = kStationSeconds;
    return zone.Add<game::PlayerActionWithProgressBarController>();
}

// Counts the records from index from onward whose name begins with prefix. The index must not
// exceed the number of records; callers pass 0 or a size taken earlier.
std::size_t SentNamed(std::string_view prefix, std::size_t from) {
    const auto& sent = engine::AnalyticsPort::Sent();
    return static_cast<std::size_t>(std::count_if(sent.begin() + static_cast<std::ptrdiff_t>(from), sent.end(),
                                                  [prefix](const auto& r) { return r.name.starts_with(prefix); }));
}

class TeleportsTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        hero = &engine::Object::Create("Player");
        hero->Add<game::PlayerBackPack>();
        hero->Add<game::PlayerCheckPoint>();
        hero->Add<game::PlayerTeleport>();
        hero->GetTransform().SetPosition(engine::Vec3(-50, 0, 0));
    }
    // Long enough for a zone polling a far hero (every 3 s) to notice him, and for the station to fill.
    void StandAt(const engine::Object& object) {
        // The position is set once and not held, so a hero teleported meanwhile stays where he was
        // sent. 40 frames of 0.1 s make 4 s, which covers the 3 s poll and the 0.5 s fill.
        hero->GetTransform().SetPosition(object.GetTransform().Position());
        test::Frames(40, 0.1f);
    }
    engine::Object* hero = nullptr;
};

class TeleportCircle : public TeleportsTest {
protected:
    FastTeleport& Circle(bool startAtOnce) {
        engine::Object& object = engine::Object::Create("Circle");
        object.GetTransform().SetPosition(engine::Vec3(10, 0, 0));
        FastTeleport& circle = object.Add<FastTeleport>();
        circle.actionController = &Station(object);
        engine::Object& target = engine::Object::Create("Target", &object);
        // This is a world position, so the target sits at x = 30 although its parent is at x = 10.
        // That is some 20 m off, beyond the station's reach, so one stand gives one send.
        target.GetTransform().SetPosition(engine::Vec3(30, 0, 5));
        circle.teleportTransform = &target.GetTransform();
        circle.onStartInitialization = startAtOnce;
        circle.OnTeleport.Add(engine::Unowned([this] { ++sent; }));
        test::Frames(1);
        return circle;
    }
    int sent = 0;
};

TEST_F(TeleportCircle, AWorkingCircleSendsTheHeroEveryTime) {
    FastTeleport& circle = Circle(true);
    StandAt(circle.GetObject());
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(hero->GetTransform().Position(), engine::Vec3(30, 0, 5));
    StandAt(circle.GetObject());
    EXPECT_EQ(sent, 2);
}

TEST_F(TeleportCircle, ACircleIsOffUntilStartedAndInitialisesOnce) {
    FastTeleport& circle = Circle(false);
    EXPECT_FALSE(circle.IsWork());
    EXPECT_FALSE(circle.actionController->GetObject().ActiveSelf());
    StandAt(circle.GetObject());
    EXPECT_EQ(sent, 0);

    circle.Initialization(true);
    // The argument false would leave the circle off if this call were obeyed.
    circle.Initialization(false);
    EXPECT_TRUE(circle.IsWork()) << "a second initialisation changes nothing";
    StandAt(circle.GetObject());
    EXPECT_EQ(sent, 1);

    circle.StopWork();
    circle.actionController->GetObject().SetActive(true);
    StandAt(circle.GetObject());
    EXPECT_EQ(sent, 1) << "a stopped circle refuses even with its station shown";
}

// Three stones lying 5 m apart and a span of three slots by the origin.
class BridgeTest : public TeleportsTest {
protected:
    MagickBridge& Bridge() {
        engine::Object& object = engine::Object::Create("Bridge");
        MagickBridge& bridge = object.Add<MagickBridge>();
        bridge.unitId = 7;
        engine::Object& world = engine::Object::Create("Stones", &object);
        engine::Object& span = engine::Object::Create("Span", &object);
        bridge.piecesInWorldContainer = &world;
        bridge.piecesInBridgeContainer = &span;
        // A test may build the bridge twice, and pointers into the earlier one must go. The
        // completed counter is left alone and so runs on over both builds.
        stones.clear();
        slots.clear();
        for (int i = 0; i < 3; ++i) {
            engine::Object& stone = engine::Object::Create("Stone", &world);
            // Stones at x = 5, 10 and 15 are further apart than the 2 m reach, so standing on one
            // does not fill another's station.
            stone.GetTransform().SetPosition(engine::Vec3(5.0f * static_cast<float>(i + 1), 0, 0));
            MagickBridgePiece& piece = stone.Add<MagickBridgePiece>();
            piece.mesh = &stone.Add<engine::MeshRenderer>();
            piece.playerActionWithProgressBarController = &Station(stone);
            stones.push_back(&piece);
            engine::Object& slot = engine::Object::Create("Slot", &span);
            slot.GetTransform().SetPosition(engine::Vec3(static_cast<float>(i), 0, -3));
            MagickBridgePiece& hole = slot.Add<MagickBridgePiece>();
            hole.mesh = &slot.Add<engine::MeshRenderer>();
            slots.push_back(&hole);
        }
        // Added before Initialize, because a bridge loaded complete raises OnComplete while it is
        // being built.
        bridge.OnComplete.Add(engine::Unowned([this] { ++completed; }));
        test::Frames(1);
        bridge.Initialize();
        return bridge;
    }
    std::string Looks() const {
        std::string looks;
        for (MagickBridgePiece* slot : slots) looks += slot->mesh->MaterialName() == "Ghost" ? 'g' : 'S';
        return looks;
    }
    void Pick(int index) {
        StandAt(stones.at(static_cast<std::size_t>(index))->GetObject());
        // The hero leaves, and 50 frames of 0.2 s give the stone 10 s to land in its slot.
        hero->GetTransform().SetPosition(engine::Vec3(-50, 0, 0));
        test::Frames(50, 0.2f);
    }
    std::vector<MagickBridgePiece*> stones;
    std::vector<MagickBridgePiece*> slots;
    int completed = 0;
};

TEST_F(BridgeTest, StonesFillTheSpanInPickupOrderAndAReloadKeepsThem) {
    MagickBridge& bridge = Bridge();
    EXPECT_EQ(Looks(), "ggg");
    Pick(2);
    Pick(0);
    // The record keeps stone indices in pickup order, and the slot follows the place in that list:
    // stone 2 fills slot 0 and stone 0 fills slot 1.
    EXPECT_EQ(bridge.Save().CollectedPieces, (std::vector<int>{2, 0}));
    EXPECT_EQ(Looks(), "SSg");
    EXPECT_FALSE(stones[2]->GetObject().ActiveSelf());
    EXPECT_EQ(completed, 0);

    SaveAndRestart();
    bridge.GetObject().Destroy(bridge.GetObject());
    test::Frames(1);
    MagickBridge& again = Bridge();
    EXPECT_EQ(again.Save().CollectedPieces, (std::vector<int>{2, 0}));
    EXPECT_EQ(Looks(), "SSg");
    EXPECT_FALSE(stones[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(stones[1]->GetObject().ActiveSelf()) << "the stone not picked up still waits";
    EXPECT_FALSE(stones[2]->GetObject().ActiveSelf());
}

TEST_F(BridgeTest, TheLastStoneReportsAtPickupAndCompletesAtItsLanding) {
    Bridge();
    Pick(0);
    Pick(1);
    EXPECT_EQ(SentNamed("MagicBridgeComplete(", 0), 0u);
    const std::size_t before = engine::AnalyticsPort::Sent().size();
    // StandAt is used here because Pick would also run the 10 s in which the stone lands, and the
    // state between pickup and landing could not be checked.
    StandAt(stones[2]->GetObject());
    EXPECT_GT(SentNamed("MagicBridgePiece", before), 0u);
    EXPECT_GT(SentNamed("MagicBridgeComplete(", before), 0u);
    EXPECT_EQ(completed, 0) << "the span is whole only when the stone lands";
    hero->GetTransform().SetPosition(engine::Vec3(-50, 0, 0));
    test::Frames(50, 0.2f);
    EXPECT_EQ(Looks(), "SSS");
    EXPECT_EQ(completed, 1);

    SaveAndRestart();
    MagickBridge& finished = Bridge();
    EXPECT_EQ(completed, 2) << "a finished bridge opens its way again at every build";
    EXPECT_EQ(finished.LandedCount(), 3);
}

// A damaged record naming a stone twice or one that is not there counts each real stone once.
TEST_F(BridgeTest, ADamagedRecordCountsEachRealStoneOnce) {
    // Written before Bridge, whose Initialize reads it; the 7 in the key is the unitId. Of 1, 1, 9
    // and -2, the second 1 is a duplicate, and 9 and -2 lie outside the indices 0 to 2, so one
    // stone remains and takes slot 0.
    game::SaveLoadDataManager::Save("", "7_MagickBridge_", R"({"CollectedPieces":[1,1,9,-2]})");
    MagickBridge& bridge = Bridge();
    EXPECT_EQ(bridge.Save().CollectedPieces, (std::vector<int>{1}));
    EXPECT_EQ(Looks(), "Sgg");
}

} // namespace
