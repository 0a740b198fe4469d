/*
 * Hand-builds the values a content template would hold, with the numbers, enum names and colour
 * written as text, and has the reflected type reader fill a particle system and then a mesh
 * renderer from them. The checks look at the components afterwards, so they cover both the lookup
 * of each field by name and the conversion of its text. Both components sit on one object and
 * share one read context.
 */
#include "Support.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::Value;

class ContentFieldsTest : public test::EngineTest {};

// Effects and models are authored in templates, so their fields must read from content as written there.
TEST_F(ContentFieldsTest, EffectsAndRenderersReadFromContent) {
    engine::Object& object = engine::Object::Create("Effect");
    auto& sparks = object.Add<engine::ParticleSystem>();
    Value burst = Value::MakeMap();
    burst["time"] = "0.5";
    burst["count"] = "12";
    Value fields = Value::MakeMap();
    fields["shape"] = "Sphere";
    fields["look"] = "Stretched";
    fields["space"] = "Local";
    // A two-number field is written as a list: the first entry goes to x and the second to y, so
    // 0.4 is expected in lifetime.y.
    fields["lifetime"] = Value(Value::List{"0.2", "0.4"});
    fields["startColor"] = "#FF8800";
    fields["bursts"] = Value(Value::List{burst});
    engine::ReadContext context;
    engine::Types::Read(engine::Types::Of<engine::ParticleSystem>(), &sparks, fields, context);
    EXPECT_EQ(sparks.shape, engine::ParticleShape::Sphere);
    EXPECT_EQ(sparks.look, engine::ParticleLook::Stretched);
    EXPECT_EQ(sparks.space, engine::ParticleSpace::Local);
    EXPECT_FLOAT_EQ(sparks.lifetime.y, 0.4f);
    EXPECT_EQ(sparks.startColor, engine::Color::FromHex(0xFF8800));
    ASSERT_EQ(sparks.bursts.size(), 1u);
    EXPECT_EQ(sparks.bursts[0].count, 12);

    auto& renderer = object.Add<engine::MeshRenderer>();
    Value look = Value::MakeMap();
    look["model"] = "Wizard";
    look["material"] = "Ghost";
    look["outlineWidth"] = "0.05";
    engine::Types::Read(engine::Types::Of<engine::MeshRenderer>(), &renderer, look, context);
    EXPECT_EQ(renderer.ModelName(), "Wizard");
    // Content gives only the name "Ghost"; the transparent flag comes from the material found
    // under that name.
    EXPECT_TRUE(renderer.GetMaterial().transparent);
    EXPECT_FLOAT_EQ(renderer.outlineWidth, 0.05f);
}

} // namespace
