/*
 * Builds model descriptions as content values, has engine::Models turn them into meshes, and
 * checks the resulting parts, bounds, pieces and error messages. Two tests go further: one swaps
 * in a counting file reader to watch how lookups are remembered, the other hangs a model on a
 * small tree of objects and follows its parts as the joints move. The model registry and its
 * reader are shared by the whole process, so the fixture puts both back after each test.
 */
#include "engine/render/Model.h"
#include "Support.h"
#include "engine/reflect/Content.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Value;

// Describes one solid the way content writes it, with numbers as text; without a size it is a unit
// cube's extent, reaching 0.5 each way from its centre.
Value Solid(const char* shape, Value size = Value(Value::List{"1", "1", "1"})) {
    Value solid = Value::MakeMap();
    solid["shape"] = shape;
    solid["size"] = std::move(size);
    return solid;
}

Value Part(const char* name, Value::List solids) {
    Value part = Value::MakeMap();
    part["name"] = name;
    part["solids"] = Value(std::move(solids));
    return part;
}

// What Serve hands out; while it is null, Serve acts as if the file did not exist.
const Value* served = nullptr;
int reads = 0;

// Takes the place of the content file reader and ignores the name asked for. It counts before it
// can throw, so failed reads are counted too.
const Value& Serve(std::string_view) {
    ++reads;
    if (!served) throw engine::ContentError({}, "no such file");
    return *served;
}

class ModelTest : public test::EngineTest {
protected:
    // Clears the models registered or remembered by the test and restores the real reader, or
    // later tests would find them and still read through Serve.
    void TearDown() override {
        engine::Models::Clear();
        engine::Models::SetFileReader(&engine::Content::File);
        test::EngineTest::TearDown();
    }
};

TEST_F(ModelTest, ReadsPartsAndBareLists) {
    Value model = Value::MakeMap();
    Value box = Solid("box");
    box["mirror"] = "x";
    box["at"] = Value(Value::List{"1", "0", "0"});
    model["parts"] = Value(Value::List{Part("Body", {box, Solid("sphere")}), Part("Head", {Solid("cone")})});
    const engine::Model read = engine::Models::Read("Test", model);
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[0].name, "Body");
    // A box has 12 triangles, and its mirrored copy doubles that; the sphere adds 48, which makes
    // 72 in one mesh.
    EXPECT_EQ(read.parts[0].mesh.TriangleCount(), 12 * 2 + 48);
    EXPECT_EQ(read.parts[1].mesh.TriangleCount(), 14);
    // The box spans x 0.5 to 1.5, so its mirror image reaches -1.5. Without the mirror the sphere
    // would set the minimum at -0.5.
    EXPECT_NEAR(read.bounds.min.x, -1.5f, 1e-5f);

    // A list with no map around it is read as a model of one part.
    const engine::Model bare = engine::Models::Read("Bare", Value(Value::List{Solid("wedge")}));
    ASSERT_EQ(bare.parts.size(), 1u);
    EXPECT_EQ(bare.parts[0].mesh.TriangleCount(), 8);
}

// A wood seen through by piece: the solids on one spot are one tree, the ground under them is none, and a model
// without the mark has no pieces at all.
TEST_F(ModelTest, AWoodSeenThroughByPieceMarksEachTreeAndNotTheGround) {
    const auto at = [](const char* shape, Value where, Value size) {
        Value solid = Solid(shape, std::move(size));
        solid["at"] = std::move(where);
        return solid;
    };
    // The second tree's cone stands 0.1 off its trunk in x and z, so pieces must be joined by
    // nearness and not by equal positions.
    const Value::List solids{
        at("box", Value(Value::List{"0", "-0.1", "0"}), Value(Value::List{"8", "0.2", "8"})),
        at("cylinder", Value(Value::List{"1", "0.4", "1"}), Value(Value::List{"0.3", "0.8", "0.3"})),
        at("cone", Value(Value::List{"1", "1.3", "1"}), Value(Value::List{"1.6", "1.2", "1.6"})),
        at("cylinder", Value(Value::List{"-2", "0.4", "1"}), Value(Value::List{"0.3", "0.8", "0.3"})),
        at("cone", Value(Value::List{"-2.1", "1.3", "1.1"}), Value(Value::List{"1.6", "1.2", "1.6"})),
    };
    Value wood = Value::MakeMap();
    wood["seeThroughByPiece"] = "true";
    wood["parts"] = Value(Value::List{Part("", solids)});
    const engine::Model read = engine::Models::Read("Wood", wood);
    ASSERT_EQ(read.pieceCount, 2);
    const auto& vertices = read.parts[0].mesh.vertices;
    // The ground box is listed first, so its 12 triangles of three vertices each fill the first 36
    // places.
    const std::size_t ground = 12 * 3;
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        // The first tree covers x 0.2 to 1.8 and the second -2.9 to -1.3, so -0.5 parts them
        // cleanly. Pieces are numbered in the order their solids are listed, and -1 means no
        // piece.
        const float expected = v < ground ? -1.0f : vertices[v].position.x > -0.5f ? 0.0f : 1.0f;
        ASSERT_EQ(vertices[v].piece, expected) << "vertex " << v << " at x " << vertices[v].position.x;
    }

    Value plain = Value::MakeMap();
    plain["parts"] = Value(Value::List{Part("", solids)});
    const engine::Model whole = engine::Models::Read("Plain", plain);
    EXPECT_EQ(whole.pieceCount, 0);
    for (const engine::MeshVertex& vertex : whole.parts[0].mesh.vertices) ASSERT_EQ(vertex.piece, -1.0f);
}

TEST_F(ModelTest, NamesWhatIsWrong) {
    struct Case {
        const char* field;
        Value value;
        const char* expected;
    };
    // Each case spoils one field of an otherwise valid box; the last column is text the error
    // message must contain.
    const Case cases[] = {
        {"shape", Value("pyramid"), "box, wedge"},
        {"colour", Value("#FF0000"), "not `colour`"},
        {"mirror", Value("y"), "only mirror plane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Value solid = Solid("box");
        solid[c.field] = c.value;
        try {
            engine::Models::Read("Broken", Value(Value::List{solid}));
            ADD_FAILURE() << "read a broken model";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(ModelTest, AMissingModelIsReportedOnceAndDrawsNothing) {
    engine::Models::SetFileReader(&Serve);
    served = nullptr;
    reads = 0;
    // Two lookups, but one logged error: the failure is remembered, so the second lookup neither
    // reads nor reports again.
    engine::Log::ExpectErrors(1);
    EXPECT_EQ(engine::Models::Find("Nowhere"), nullptr);
    EXPECT_EQ(engine::Models::Find("Nowhere"), nullptr);
    EXPECT_EQ(reads, 1);

    Value file(Value::List{Solid("box")});
    // A new name is asked for from here on, because "Nowhere" is already remembered as missing.
    served = &file;
    const engine::Model* found = engine::Models::Find("Crate");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(engine::Models::Find("Crate"), found);
    EXPECT_EQ(reads, 2);
}

TEST_F(ModelTest, PartsFollowTheChildrenOfTheirName) {
    Value model = Value::MakeMap();
    model["parts"] = Value(Value::List{Part("Body", {Solid("box")}), Part("Arm", {Solid("box")})});
    engine::Models::Register(engine::Models::Read("Rig", model));
    engine::Object& root = engine::Object::Create("Rig");
    engine::Object& body = engine::Object::Create("Body", &root);
    // The arm hangs under the body and not directly under the root, so the search for a part's
    // name has to go deeper than the first level.
    engine::Object& arm = engine::Object::Create("Arm", &body);
    arm.GetTransform().SetLocalPosition({5, 0, 0});
    auto& renderer = root.Add<engine::MeshRenderer>();
    renderer.SetModel("Rig");
    const auto& parts = renderer.PartTransforms();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], &body.GetTransform());
    EXPECT_EQ(parts[1], &arm.GetTransform());
    // The arm's unit box is centred at x 5, so it ends at 5.5.
    EXPECT_NEAR(renderer.WorldBounds().max.x, 5.5f, 1e-5f);
    // Crossing is tested against each part where its joint holds it, in the part's own space.
    arm.GetTransform().SetLocalEulerAngles({0, 45, 0});
    EXPECT_TRUE(renderer.Crosses({5, 0, -3}, {5, 0, 3}));
    // Turned by 45 degrees, the box reaches 0.7071 from its centre along x, so a line at 5.65 hits
    // it although the unturned box would end at 5.5.
    EXPECT_TRUE(renderer.Crosses({5.65f, 0, -3}, {5.65f, 0, 3}));
    EXPECT_FALSE(renderer.Crosses({3, 0, -3}, {3, 0, 3}));
    // This line points at the box but ends at z -1, short of its nearest corner at -0.7071: a
    // segment is tested, not an endless ray.
    EXPECT_FALSE(renderer.Crosses({5, 0, -3}, {5, 0, -1}));
    // The same line asked again after the arm has swung away, and back, follows it.
    arm.GetTransform().SetLocalPosition({8, 0, 0});
    EXPECT_FALSE(renderer.Crosses({5, 0, -3}, {5, 0, 3}));
    arm.GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(renderer.Crosses({5, 0, -3}, {5, 0, 3}));
    // The world box follows a part that turns and a root that moves, however often it was asked before.
    EXPECT_NEAR(renderer.WorldBounds().max.x, 5.7071f, 1e-4f);
    root.GetTransform().SetPosition({0, 0, 10});
    // The root's move to z 10 carries the arm along, and its turned corner lies at 10 - 0.7071 =
    // 9.2929.
    EXPECT_NEAR(renderer.WorldBounds().min.z, 9.2929f, 1e-4f);

    // A destroyed joint hands its part back to the renderer's own object.
    engine::Object::Destroy(arm);
    test::Frames(1);
    EXPECT_EQ(renderer.PartTransforms()[1], &root.GetTransform());
}

} // namespace
