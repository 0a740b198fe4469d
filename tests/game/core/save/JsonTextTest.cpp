/*
 * Pins down the text that saves are made of, from single values up to described records, and how
 * that text is read back. The records list their fields in Describe, which EasySerializer and
 * EasyDeserializer follow, while JsonText parses and prints untyped values beneath them. The tests
 * compare exact strings first, then round trips, then damaged or extreme input, where the reader
 * must either refuse the text or yield a value that prints and reads back the same.
 */
#include <gtest/gtest.h>

#include <random>

#include "Support.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/core/save/EasySerializer.h"
#include "game/core/save/JsonText.h"

namespace {

// The text form holds the name of the value, so Angry is written as "Angry" and not as 3.
ENGINE_ENUM(Mood, int, Calm = 0, Angry = 3);

struct Loot {
    int Id = 0;
    float Chance = 0;
    static void Describe(engine::Type<Loot>& type) {
        type.Field("Id", &Loot::Id);
        type.Field("Chance", &Loot::Chance);
    }
};

// Gathers the field kinds a save record may have: text, flag, enum, list, two kinds of map and an
// optional record. Fields are written in the order Describe lists them, so reordering those calls
// changes the expected text below.
struct Camp {
    std::string Name;
    bool Open = false;
    Mood Mood = Mood::Calm;
    std::vector<int> Tiles;
    engine::OrderedMap<std::string, int> Counts;
    // A map with integer keys is written as a list of Key and Value pairs, while the string-keyed
    // one above becomes an object: {7: loot} gives [{"Key":7,"Value":{...}}], but {"wood": 2}
    // gives {"wood":2}.
    engine::OrderedMap<int, Loot> Drops;
    std::optional<Loot> Extra;
    static void Describe(engine::Type<Camp>& type) {
        type.Field("Name", &Camp::Name);
        type.Field("Open", &Camp::Open);
        type.Field("Mood", &Camp::Mood);
        type.Field("Tiles", &Camp::Tiles);
        type.Field("Counts", &Camp::Counts);
        type.Field("Drops", &Camp::Drops);
        type.Field("Extra", &Camp::Extra);
    }
    // Compares Drops by size only and Extra by presence only, so equality does not prove that
    // their contents survived. A test that cares about those has to check them separately.
    friend bool operator==(const Camp& a, const Camp& b) {
        return a.Name == b.Name && a.Open == b.Open && a.Mood == b.Mood && a.Tiles == b.Tiles && a.Counts == b.Counts &&
               a.Drops.Size() == b.Drops.Size() && a.Extra.has_value() == b.Extra.has_value();
    }
};

struct Reward {
    virtual ~Reward() = default;
    static void Describe(engine::Type<Reward>&) {}
};
// Names its base in Describe and is registered below, so that a Poly<Reward> field can write it
// and create it again from text.
struct ChestReward final : Reward {
    int Amount = 0;
    static void Describe(engine::Type<ChestReward>& type) {
        type.Base<Reward>();
        type.Field("Amount", &ChestReward::Amount);
    }
};
struct RewardSave {
    engine::Poly<Reward> Reward;
    static void Describe(engine::Type<RewardSave>& type) { type.Field("Reward", &RewardSave::Reward); }
};

} // namespace

// The name given here is the one that appears in the "$type" member of the written record.
ENGINE_REGISTER(ChestReward);

namespace {

using game::EasyDeserializer;
using game::EasySerializer;
using game::JsonText;

TEST(JsonText, PrintsTheSaveTextForm) {
    Camp camp;
    camp.Name = "Deadwood \"Junction\"";
    camp.Open = true;
    camp.Mood = Mood::Angry;
    camp.Tiles = {3, 4};
    camp.Counts["wood"] = 2;
    camp.Drops[7] = Loot{7, 0.1f};
    const struct {
        std::string written;
        std::string expected;
    } cases[] = {
        {EasySerializer::Serialize(2), "2"},
        {EasySerializer::Serialize(0.5f), "0.5"},
        {EasySerializer::Serialize(1.0f), "1.0"},
        {EasySerializer::Serialize(0.1f), "0.1"},
        {EasySerializer::Serialize(1e10f), "10000000000.0"},
        {EasySerializer::Serialize(-2.75f), "-2.75"},
        {EasySerializer::Serialize(1800000128.0), "1800000128.0"},
        {EasySerializer::Serialize(1735827283.5), "1735827283.5"},
        {EasySerializer::Serialize(1e300), "1e+300"},
        {EasySerializer::Serialize(true), "true"},
        {EasySerializer::Serialize(std::string("a\\b\"c\n\t\r\b\f")), R"("a\\b\"c\n\t\r\b\f")"},
        {EasySerializer::Serialize(std::string("\a\x01", 2) + std::string(1, '\0')), std::string("\"\\a\x01\\0\"")},
        {EasySerializer::Serialize(std::string("Привіт")), R"("\u041f\u0440\u0438\u0432\u0456\u0442")"},
        {EasySerializer::Serialize(std::string("\xF0\x9F\xAA\xB5")), R"("\ud83e\udeb5")"},
        {EasySerializer::Serialize(engine::OrderedMap<std::string, int>{}), "{}"},
        {EasySerializer::Serialize(engine::OrderedMap<int, int>{}), "{}"},
        // Single precision keeps seven significant digits, where the shortest exact form would need eight or nine.
        {EasySerializer::Serialize(1.0f / 3.0f), "0.3333333"},
        {EasySerializer::Serialize(2.2f * 3.0f), "6.6"},
        {EasySerializer::Serialize(123456.78f), "123456.8"},
        {EasySerializer::Serialize(1.5e-5f), "1.5e-05"},
        {EasySerializer::Serialize(camp),
         R"({"Name":"Deadwood \"Junction\"","Open":true,"Mood":"Angry","Tiles":[3,4],"Counts":{"wood":2},)"
         R"("Drops":[{"Key":7,"Value":{"Id":7,"Chance":0.1}}],"Extra":null})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(JsonText, RecordsAndMapsRoundTrip) {
    Camp camp;
    camp.Name = "Ашен Фолс 🪵";
    camp.Mood = Mood::Angry;
    camp.Tiles = {1, 2, 3};
    camp.Counts["a"] = 1;
    // Key 12 goes in before key 3 so that the check on the first entry below can tell insertion
    // order from sorted order.
    camp.Drops[12] = Loot{12, 0.25f};
    camp.Drops[3] = Loot{3, 1.5f};
    camp.Extra = Loot{1, 2};
    const std::string text = EasySerializer::Serialize(camp);
    // Non-ASCII characters are written as escapes, so the text stays plain ASCII even for a
    // Cyrillic name with an emoji.
    for (char c : text) EXPECT_LT(static_cast<unsigned char>(c), 128) << text;
    const Camp back = EasyDeserializer::Deserialize<Camp>(text);
    EXPECT_EQ(back, camp);
    // Equality saw only the number of drops, so one value is checked here by itself.
    EXPECT_EQ(back.Drops.At(12).Chance, 0.25f);
    EXPECT_EQ(back.Drops.begin()->first, 12);
    // Printing the copy again also covers what equality leaves out, such as the numbers inside
    // Extra.
    EXPECT_EQ(EasySerializer::Serialize(back), text);
}

// Saves written before keep reading: an empty id-keyed map was a list then, floats had their exact digits; and a
// rounded float read back writes the same text again, so a restart does not change a save.
TEST(JsonText, EmptyMapsAndRoundedFloatsReadBackEitherWay) {
    for (const char* text : {R"({"Drops":[]})", R"({"Drops":{}})"}) {
        const Camp camp = EasyDeserializer::Deserialize<Camp>(text);
        EXPECT_TRUE(camp.Drops.Empty()) << text;
        EXPECT_EQ(EasySerializer::Serialize(camp.Drops), "{}") << text;
    }
    // The eight-digit text from an older save must still give the very same float, although it
    // would now be written as 0.3333333.
    EXPECT_EQ(EasyDeserializer::Deserialize<float>("0.33333334"), 1.0f / 3.0f);
    // Some of these need more than seven digits, 8388607.5 for one, so their first text is already
    // rounded. The value may shift once; the text must not shift again.
    for (float value : {1.0f / 3.0f, 0.1f + 0.2f, 9999.999f, 8388607.5f, 3.14159265f, -0.0001234567f}) {
        const std::string once = EasySerializer::Serialize(value);
        EXPECT_EQ(EasySerializer::Serialize(EasyDeserializer::Deserialize<float>(once)), once) << value;
    }
}

TEST(JsonText, ARecordOfADerivedTypeNamesItWithDollarType) {
    RewardSave save;
    auto reward = std::make_unique<ChestReward>();
    reward->Amount = 5;
    // Ownership of the reward moves into the save record here.
    save.Reward.Reset(std::move(reward));
    const std::string text = EasySerializer::Serialize(save);
    EXPECT_EQ(text, R"({"Reward":{"$type":"ChestReward","Amount":5}})");
    const RewardSave back = EasyDeserializer::Deserialize<RewardSave>(text);
    // The field is declared as the base type, so only the "$type" member can tell the reader to
    // build a ChestReward.
    ASSERT_TRUE(back.Reward.As<ChestReward>());
    EXPECT_EQ(back.Reward.As<ChestReward>()->Amount, 5);
}

TEST(JsonText, ReadingIsLenientAboutMembersAndStrictAboutText) {
    // An unknown member is skipped along with all it holds, a member of the wrong kind leaves its
    // field at the default, and a missing one does the same. None of them makes the record fail.
    const Camp partial = EasyDeserializer::Deserialize<Camp>(R"({"Open":true,"Unknown":[1,{"x":2}],"Tiles":"oops"})");
    EXPECT_TRUE(partial.Open);
    EXPECT_TRUE(partial.Tiles.empty());
    EXPECT_EQ(partial.Mood, Mood::Calm);

    // Covers a bare word, empty and cut-off text, trailing characters, a number too large for a
    // double, a missing colon, a trailing comma and bad escapes. Parse and TryDeserialize report
    // nothing, while Deserialize falls back to the default value, here 0.
    for (std::string_view garbage : {"En", "", "{", "{\"a\":1", "[1,2", "{\"a\":1}x", "tru", "\"open", "01x", "1e999",
                                     "{\"a\" 1}", "[1,]", "\"\\q\"", "\"\\u12\""}) {
        EXPECT_FALSE(JsonText::Parse(garbage)) << garbage;
        EXPECT_EQ(EasyDeserializer::Deserialize<int>(garbage), 0) << garbage;
        EXPECT_FALSE(EasyDeserializer::TryDeserialize<Camp>(garbage)) << garbage;
    }
    // A record of the wrong shape is absent, not an emptied record, so that its owner starts from its default.
    EXPECT_FALSE(EasyDeserializer::TryDeserialize<Camp>(R"([true,"Open",3])"));
    EXPECT_FALSE(EasyDeserializer::TryDeserialize<Camp>("12"));
    EXPECT_FALSE(EasyDeserializer::TryDeserialize<std::vector<int>>(R"({"a":[1]})"));
    EXPECT_FALSE(EasyDeserializer::TryDeserialize<int>("[1]"));
    // An empty list is a value that is present; an absent result would not equal the empty vector.
    EXPECT_EQ(EasyDeserializer::TryDeserialize<std::vector<int>>("[]"), std::vector<int>{});
}

TEST(JsonText, SurvivesHostileInput) {
    // A reader that recursed once per bracket without a limit could exhaust the stack here.
    std::string deep(100000, '[');
    EXPECT_FALSE(JsonText::Parse(deep));
    // Nesting of exactly MaxDepth is still accepted, which fixes the limit as inclusive.
    std::string nested = std::string(JsonText::MaxDepth, '[') + std::string(JsonText::MaxDepth, ']');
    EXPECT_TRUE(JsonText::Parse(nested));

    // Thirty digits do not fit a 64-bit integer, so the number is kept as a float instead of
    // wrapping or failing.
    const auto huge = JsonText::Parse("123456789012345678901234567890");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->GetKind(), engine::Value::Kind::Float);
    // The smallest integer needs care: its digits without the sign, 9223372036854775808, are one
    // more than INT64_MAX.
    EXPECT_EQ(JsonText::Parse("-9223372036854775808")->AsInt(), INT64_MIN);

    // A leading byte order mark and loose white space are accepted, and printing drops both.
    const auto marked = JsonText::Parse("\xEF\xBB\xBF {\"a\" : [ 1 , 2.5 ] }\n");
    ASSERT_TRUE(marked);
    EXPECT_EQ(JsonText::Print(*marked), R"({"a":[1,2.5]})");

    // A repeated member keeps the later value in the place of the first, in small objects and in large ones.
    std::string large = "{";
    // Builds k0 to k39, then repeats k3 and k30, so the count must stay 40 with the new values at
    // positions 3 and 30.
    for (int i = 0; i < 40; ++i) large += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    large += R"("k3":"again","k30":"again"})";
    const auto repeated = JsonText::Parse(large);
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->Size(), 40u);
    EXPECT_EQ(repeated->AsMap().at(3).value.AsText(), "again");
    EXPECT_EQ(repeated->AsMap().at(30).value.AsText(), "again");
    EXPECT_EQ(JsonText::Print(*JsonText::Parse(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");

    // Lone surrogates and broken UTF-8 become the replacement character instead of failing the document.
    EXPECT_EQ(JsonText::Parse(R"("\ud800x")")->AsText(), "\xEF\xBF\xBDx");
    EXPECT_EQ(JsonText::Quote("\xFF"), R"("\ufffd")");
    // Sequences that decode past the last plane, to a surrogate or in an overlong form print as replacements
    // too, so that what is printed reads back the same.
    for (std::string_view broken : {"\xF5\xBF\xBF\xBF", "\xED\xA0\x80", "\xC0\xAF", "\xE0\x80\xAF"}) {
        const std::string printed = JsonText::Quote(broken);
        EXPECT_EQ(printed.find("\\ud"), std::string::npos) << printed;
        EXPECT_EQ(JsonText::Print(*JsonText::Parse(printed)), printed);
    }
}

TEST(JsonText, MutatedDocumentsNeverBreakTheReader) {
    const std::string document = R"({"QuestManagerSave":"[{\"Key\":0,\"Value\":{\"Quests\":[]}}]","Gold":"1.5e3",)"
                                 R"("Name":"\u0416\ud83e\udeb5\a\0","List":[true,false,null,-0.25,12]})";
    ASSERT_TRUE(JsonText::Parse(document));
    // The fixed seed makes each run produce the same mutations, so a failure can be repeated.
    std::mt19937 random(7);
    const std::string alphabet = "{}[]\":,\\u0123456789abcdefe+-.tfn \x01\xff";
    for (int round = 0; round < 5000; ++round) {
        std::string mutated = document;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < edits; ++i) {
            const std::size_t at = random() % mutated.size();
            switch (random() % 3) {
            case 0:
                mutated[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                // The position is always inside the text, and erase stops at its end if fewer
                // characters are left than asked for.
                mutated.erase(at, 1 + random() % 8);
                break;
            default:
                mutated.insert(at, 1, alphabet[random() % alphabet.size()]);
            }
            // A short text could be erased completely, and the next edit would then divide by a
            // size of zero.
            if (mutated.empty()) mutated = "x";
        }
        const std::optional<engine::Value> parsed = JsonText::Parse(mutated);
        // Refusing a damaged text is a valid outcome; only accepted ones have more to prove.
        if (!parsed) continue;
        // Whatever the reader accepts, the printer writes back in a form the reader takes to the same value.
        const std::string printed = JsonText::Print(*parsed);
        const std::optional<engine::Value> again = JsonText::Parse(printed);
        ASSERT_TRUE(again) << mutated;
        EXPECT_EQ(JsonText::Print(*again), printed);
    }
}

} // namespace
