/*
 * Describes a few small types and reads them from trees of engine::Value, checking nested fields,
 * colours, error messages and lookup by name. The static Describe of a type names its fields, and
 * Types::Read uses those names to fill an object from a value. The leaves are given as text,
 * numbers included, so reading also converts them. Problems end up in the list that the context
 * points to, or are thrown when it has none.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/reflect/Type.h"

namespace demo {

// Mythic carries no number and follows Rare, so it is 3. The gaps make sure that names lead to
// values and not to positions in the list.
ENGINE_ENUM(Rarity, int, Common = 0, Rare = 2, Mythic, Legendary = 10)

struct Cost {
    int resource = 0;
    int count = 0;
    static void Describe(engine::Type<Cost>& type) {
        // A Cost without a resource is an error, which the last check on errors relies on.
        type.Field("resource", &Cost::resource).Required();
        type.Field("count", &Cost::count);
    }
};

struct Reward {
    // Deleting a GemReward through a pointer to Reward is only defined with a virtual destructor.
    virtual ~Reward() = default;
    int amount = 1;
    static void Describe(engine::Type<Reward>& type) { type.Field("amount", &Reward::amount); }
};

struct GemReward final : Reward {
    engine::Color glow;
    static void Describe(engine::Type<GemReward>& type) {
        // Takes over the fields of Reward, so a GemReward accepts "amount" beside "glow".
        type.Base<Reward>();
        type.Field("glow", &GemReward::glow);
    }
};

struct Shop {
    std::string title;
    demo::Rarity rarity = demo::Rarity::Common;
    std::vector<Cost> prices;
    engine::OrderedMap<int, float> discounts;
    std::vector<engine::Poly<Reward>> rewards;
    engine::Vec3 at{0};
    static void Describe(engine::Type<Shop>& type) {
        type.Field("title", &Shop::title);
        type.Field("rarity", &Shop::rarity);
        type.Field("prices", &Shop::prices);
        type.Field("discounts", &Shop::discounts);
        type.Field("rewards", &Shop::rewards);
        type.Field("at", &Shop::at);
    }
};

} // namespace demo

// Makes the type known by name, without its namespace: "GemReward" finds demo::GemReward.
ENGINE_REGISTER(demo::GemReward);
ENGINE_REGISTER(demo::Reward);

namespace {

engine::Value Text(const char* text) { return engine::Value(text); }

TEST(TypeTest, ReadsNestedListsMapsEnumsAndMixedRecords) {
    engine::Value value;
    value["title"] = Text("General store");
    value["rarity"] = Text("Mythic");
    engine::Value cost;
    cost["resource"] = Text("3000");
    cost["count"] = Text("5");
    value["prices"].Append(cost);
    value["discounts"]["7"] = Text("0.5");
    value["discounts"]["3"] = Text("0.25");
    engine::Value gem;
    // The list is declared for Reward, so this entry decides which class the element becomes.
    gem["type"] = Text("GemReward");
    gem["amount"] = Text("4");
    gem["glow"] = Text("#FF8000");
    value["rewards"].Append(gem);
    value["at"].Append(Text("1")).SetSpot({});
    value["at"].Append(Text("2"));
    value["at"].Append(Text("3"));

    demo::Shop shop;
    engine::ReadContext context;
    engine::Types::Read(engine::Types::Of<demo::Shop>(), &shop, value, context);

    EXPECT_EQ(shop.title, "General store");
    EXPECT_EQ(shop.rarity, demo::Rarity::Mythic);
    EXPECT_EQ(static_cast<int>(shop.rarity), 3);
    ASSERT_EQ(shop.prices.size(), 1u);
    EXPECT_EQ(shop.prices[0].resource, 3000);
    std::vector<int> keys;
    for (auto& [key, discount] : shop.discounts) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{7, 3})) << "maps keep their authored order";
    auto* reward = shop.rewards.at(0).As<demo::GemReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->amount, 4);
    // The green byte of #FF8000 is 80 in hexadecimal, which is 128 of 255.
    EXPECT_FLOAT_EQ(reward->glow.g, 128 / 255.0f);
    EXPECT_EQ(shop.at, engine::Vec3(1, 2, 3));

    // A copy of the mixed list is deep, and writing gives back what was read.
    demo::Shop copy = shop;
    EXPECT_NE(copy.rewards[0].Get(), shop.rewards[0].Get());
    engine::WriteContext write;
    const engine::Value written = engine::Types::Write(engine::Types::Of<demo::Shop>(), &copy, write);
    demo::Shop again;
    engine::Types::Read(engine::Types::Of<demo::Shop>(), &again, written, context);
    EXPECT_EQ(again.rewards[0].As<demo::GemReward>()->amount, 4);
    // The integer key survives the way out and back, and 0.25 is exact in binary, so plain
    // equality holds.
    EXPECT_EQ(again.discounts.At(3), 0.25f);
}

// A colour reads the same written as hex, as a list or by channel; a channel left out is full.
TEST(TypeTest, AColourReadsAlikeAsHexAListOrByChannel) {
    engine::Value list;
    for (const char* channel : {"0.2", "0.4", "0.6", "0.8"}) list.Append(Text(channel));
    engine::Value channels;
    channels["r"] = Text("0.2");
    channels["g"] = Text("0.4");
    channels["b"] = Text("0.6");
    channels["a"] = Text("0.8");
    engine::Value opaque;
    opaque["r"] = Text("0.2");
    opaque["g"] = Text("0.4");
    opaque["b"] = Text("0.6");
    // The bytes 33, 66, 99 and CC are 51, 102, 153 and 204, and divided by 255 they give 0.2, 0.4,
    // 0.6 and 0.8, the same as the other forms.
    const struct {
        const char* form;
        engine::Value value;
        float alpha;
    } cases[] = {{"hex", Text("#336699CC"), 0.8f},
                 {"list", list, 0.8f},
                 {"channels", channels, 0.8f},
                 {"channels without alpha", opaque, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        engine::Value gem;
        gem["glow"] = c.value;
        demo::GemReward reward;
        // No error list is set, so a form that cannot be read throws and fails the test.
        engine::ReadContext context;
        engine::Types::Read(engine::Types::Of<demo::GemReward>(), &reward, gem, context);
        // The margin is smaller than one step of a byte, 1/255 or about 0.0039, so a channel that
        // is off by one step is noticed.
        EXPECT_NEAR(reward.glow.r, 0.2f, 0.003f);
        EXPECT_NEAR(reward.glow.g, 0.4f, 0.003f);
        EXPECT_NEAR(reward.glow.b, 0.6f, 0.003f);
        EXPECT_NEAR(reward.glow.a, c.alpha, 0.003f);
    }
}

TEST(TypeTest, ErrorsNameTheSpotAndWhatWasExpected) {
    const auto file = std::make_shared<const std::string>("Data/Shop.yaml");
    struct Case {
        const char* field;
        const char* text;
        const char* expected;
    };
    // An unknown enum name, a field that Shop does not have and, where the text is null, a list in
    // place of text. The messages name the choices in the order they are declared, so a change to
    // Rarity or to Shop::Describe has to be made here too.
    const Case cases[] = {
        {"rarity", "Shiny", "one of Common, Rare, Mythic, Legendary"},
        {"colour", "red", "a field of Shop (title, rarity, prices, discounts, rewards, at)"},
        {"title", nullptr, "text"},
    };
    for (const Case& c : cases) {
        engine::Value value;
        engine::Value& field = value[c.field];
        if (c.text)
            field = engine::Value(c.text);
        else
            field.Append(engine::Value("x"));
        field.SetSpot({file, 12});
        demo::Shop shop;
        std::vector<engine::ContentError> errors;
        engine::ReadContext context;
        // With a list to fill, Read reports here and returns; the strict context below has none
        // and makes it throw.
        context.errors = &errors;
        engine::Types::Read(engine::Types::Of<demo::Shop>(), &shop, value, context);
        // Exactly one error also means that the fields of Shop left out of the value are no fault.
        // The test stops here otherwise, as errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.field;
        EXPECT_NE(std::string(errors[0].what()).find("Data/Shop.yaml:12"), std::string::npos) << errors[0].what();
        EXPECT_NE(std::string(errors[0].what()).find(c.expected), std::string::npos) << errors[0].what();
    }

    engine::Value missing;
    missing["count"] = engine::Value("2");
    demo::Cost cost;
    engine::ReadContext strict;
    EXPECT_THROW(engine::Types::Read(engine::Types::Of<demo::Cost>(), &cost, missing, strict), engine::ContentError);
}

TEST(TypeTest, RegisteredTypesAreFoundByName) {
    ASSERT_NE(engine::Types::Find("GemReward"), nullptr);
    EXPECT_TRUE(engine::Types::Find("GemReward")->IsA(engine::Types::Of<demo::Reward>()));
    // An unknown name gives null and no error, so callers have to check the result.
    EXPECT_EQ(engine::Types::Find("Nothing"), nullptr);
}

} // namespace
