/*
 * Checks how content files are found, parsed, kept and turned into typed records. Content
 * remembers what it parsed until it is told to forget, and the fixture's Write does that on each
 * call, so a test that wants to see the kept parse must change the file by other means. The ledger
 * types stand for records of mixed types read from a folder. The last part registers two content
 * check entries and looks them up by name.
 */
#include <fmt/format.h>

#include <fstream>

#include "ContentFixture.h"
#include "engine/reflect/ContentChecks.h"
#include "engine/reflect/DataFiles.h"

namespace ledger {

// Base of the mixed records. The virtual destructor lets a derived record be destroyed through a
// pointer to this type.
struct Record {
    virtual ~Record() = default;
    int id = 0;
    static void Describe(engine::Type<Record>& type) { type.Field("id", &Record::id).Required(); }
};

struct Resource final : Record {
    // No kind called chime is registered here, so any name is accepted; the record test relies on
    // that.
    engine::AssetName<"chime"> pickup;
    static void Describe(engine::Type<Resource>& type) {
        // Brings in the fields of Record along with their rules, so id is required here too and a
        // missing one is reported as a field of Resource.
        type.Base<Record>();
        type.Field("pickup", &Resource::pickup);
    }
};

struct Building final : Record {
    engine::OrderedMap<int, int> price;
    static void Describe(engine::Type<Building>& type) {
        type.Base<Record>();
        type.Field("price", &Building::price);
    }
};

} // namespace ledger

// Content names these types without their namespace: ledger::Building is written as type:
// Building.
ENGINE_REGISTER(ledger::Record);
ENGINE_REGISTER(ledger::Resource);
ENGINE_REGISTER(ledger::Building);

namespace {

using engine::Content;
using engine::Value;
using ContentFilesTest = test::ContentTest;

TEST_F(ContentFilesTest, YamlKeepsTextLinesAndAuthoredOrder) {
    const Value root = Content::Parse(R"(zeta: 1
alpha: ~
plain null: null
quoted: "null"
empty:
list: [x, 'y', 3.5]
nested:
  b: true
  a: {c: -2}
)",
                                      "Sample.yaml");
    std::vector<std::string> keys;
    for (const Value::Entry& entry : root.AsMap()) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "plain null", "quoted", "empty", "list", "nested"}));
    EXPECT_TRUE(root.Find("zeta")->IsText()) << "scalars arrive as text";
    EXPECT_EQ(root.Find("zeta")->AsInt(), 1);
    // A tilde, a bare null and a missing value all read as null; only the quoted one stays text.
    EXPECT_TRUE(root.Find("alpha")->IsNull());
    EXPECT_TRUE(root.Find("plain null")->IsNull());
    EXPECT_EQ(root.Find("quoted")->AsText(), "null");
    EXPECT_TRUE(root.Find("empty")->IsNull());
    EXPECT_EQ(root.Find("empty")->Spot().line, 5) << "an empty value is placed at its key";
    EXPECT_EQ(root.Find("list")->AsList()[1].AsText(), "y");
    const Value& c = *root.Find("nested")->Find("a")->Find("c");
    EXPECT_EQ(c.AsInt(), -2);
    EXPECT_EQ(c.Spot().Describe(), "Sample.yaml:9");

    // The inner catch compares the message and throws again, so the outer check still sees the
    // exception. Without the rethrow it would report that nothing was thrown.
    EXPECT_THROW(
        {
            try {
                Content::Parse("a: 1\nb: 2\na: 3\n", "Twice.yaml");
            } catch (const engine::ContentError& error) {
                EXPECT_STREQ(error.what(), "Twice.yaml:3: expected the key a only once");
                throw;
            }
        },
        engine::ContentError);
}

TEST_F(ContentFilesTest, ListIsSortedRecursiveAndFilteredByExtension) {
    for (const char* path : {"Data/b.yaml", "Data/Zed/a.yaml", "Data/a.yaml", "Data/A/z.yaml", "Data/notes.txt"})
        Write(path, "~\n");
    // Whole paths are compared and capitals sort before small letters, so Data/Zed/a.yaml comes
    // before Data/a.yaml. Files and folders are not grouped apart.
    EXPECT_EQ(Content::List("Data"),
              (std::vector<std::string>{"Data/A/z.yaml", "Data/Zed/a.yaml", "Data/a.yaml", "Data/b.yaml"}));
    EXPECT_EQ(Content::List("Data", ".txt"), (std::vector<std::string>{"Data/notes.txt"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(Content::List("Nowhere").empty());
}

// The start parses every file side by side: what it keeps must be what File would have parsed one by one, and a
// broken file must stop it with the same error, the first in path order, however the threads met the files.
TEST_F(ContentFilesTest, PreloadKeepsWhatFileWouldParseAndReportsTheFirstBrokenFile) {
    std::vector<std::string> paths;
    for (int i = 0; i < 40; ++i) {
        // Two digits keep path order equal to number order; without the padding, File10 would sort
        // before File2.
        paths.push_back(fmt::format("Data/File{:02}.yaml", i));
        Write(paths.back(), fmt::format("id: {}\nname: file {}\nlist: [{}, {}]\n", i, i, i, i * 2));
    }
    // Rewritten behind the cache's back (the fixture's Write forgets what was parsed).
    const auto rewrite = [&](const std::string& path, const char* text) { std::ofstream(folder / path) << text; };
    Content::Preload(paths);
    // Changed on disk after the preload: the kept parse is what File hands out.
    rewrite("Data/File07.yaml", "id: 700\n");
    for (int i = 0; i < 40; ++i) {
        const Value& file = Content::File(paths[i]);
        EXPECT_EQ(file.Find("id")->AsInt(), i);
        EXPECT_EQ(file.Find("list")->AsList()[1].AsInt(), i * 2);
        EXPECT_EQ(file.Find("name")->Spot().Describe(), paths[i] + ":2");
    }

    Content::Forget();
    Write("Data/File31.yaml", "a: [1, 2\n");
    Write("Data/File12.yaml", "a: 1\na: 2\n");
    // File12 and File30 have the same mistake, so only the path in the message tells which one was
    // reported. File31 fails in another way, as malformed YAML.
    Write("Data/File30.yaml", "a: 1\na: 2\n");
    try {
        Content::Preload(paths);
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), "Data/File12.yaml:2: expected the key a only once");
    }
    rewrite("Data/File12.yaml", "id: 12\n");
    rewrite("Data/File30.yaml", "id: 30\n");
    rewrite("Data/File31.yaml", "id: 31\n");
    // File05 was sound and comes before the broken files, so the failed preload may well have
    // parsed it. Reading 500 and not 5 shows that this parse was dropped. It is changed through
    // rewrite because Write would clear the cache itself and hide a leftover.
    rewrite("Data/File05.yaml", "id: 500\n");
    Content::Preload(paths);
    EXPECT_EQ(Content::File("Data/File05.yaml").Find("id")->AsInt(), 500) << "a failed preload keeps nothing";
}

TEST_F(ContentFilesTest, JsonFilesAndTheirMistakes) {
    Write("Language/Languages.json", R"({"En": {"Play": "Play", "Count": 3}, "Ua": {"Play": "Грати"}})");
    Write("Language/Broken.json", "{\n  \"En\": {\n    \"Play\": \"Play\",\n  }\n}\n");
    const Value& table = Content::JsonFile("Language/Languages.json");
    EXPECT_EQ(table.Find("Ua")->Find("Play")->AsText(), "Грати");
    EXPECT_EQ(table.Find("En")->Find("Count")->AsInt(), 3);
    // The addresses are compared, so a second parse into a new value would fail here even with
    // equal contents.
    EXPECT_EQ(&table, &Content::JsonFile("Language/Languages.json")) << "parsed once";
    try {
        Content::JsonFile("Language/Broken.json");
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.Spot().line, 4);
        EXPECT_THAT(error.what(), testing::HasSubstr("expected well-formed JSON"));
    }
    EXPECT_THROW(Content::File("Language/Missing.yaml"), engine::ContentError);
}

TEST_F(ContentFilesTest, DataRecordsOfMixedTypesLoadInPathOrder) {
    // A file may hold a list of records or, like Barn.yaml below, a single one.
    Write("Data/Entities/Resource/Wood.yaml", "- {type: Resource, id: 8000, pickup: Sounds/Chop}\n"
                                              "- {type: Resource, id: 8001}\n");
    Write("Data/Entities/Building/Barn.yaml", "type: Building\nid: 10001\nprice: {8000: 4, 8001: 2}\n");
    Write("Data/Entities/Building/Alpha.yaml", "- {type: Building, id: 10000}\n");

    const auto records = engine::DataFiles::ReadAll<engine::Poly<ledger::Record>>("Data/Entities");
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(record->id);
    // Building sorts before Resource and Alpha before Barn, so the ids follow the paths and not
    // their own size.
    EXPECT_EQ(ids, (std::vector<int>{10000, 10001, 8000, 8001}));
    // As gives null when the record has another type, and the loop below dereferences the result,
    // so the test must stop here if it does.
    ASSERT_NE(records[1].As<ledger::Building>(), nullptr);
    std::vector<int> priced;
    for (const auto& [resource, count] : records[1].As<ledger::Building>()->price) priced.push_back(resource);
    EXPECT_EQ(priced, (std::vector<int>{8000, 8001})) << "maps keep their authored order";
    EXPECT_EQ(records[2].As<ledger::Resource>()->pickup.Name(), "Sounds/Chop") << "a kind nobody registered passes";

    Write("Data/Entities/Resource/Stone.yaml", "- {type: Resourse, id: 8002}\n- type: Resource\n  pickup: x\n");
    std::vector<engine::ContentError> errors;
    engine::DataFiles::ReadAll<engine::Poly<ledger::Record>>("Data/Entities", &errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0].what(),
                testing::StartsWith("Data/Entities/Resource/Stone.yaml:1: expected a registered type"));
    EXPECT_THAT(errors[1].what(),
                testing::StartsWith("Data/Entities/Resource/Stone.yaml:2: expected the required field id of Resource"));
    EXPECT_THROW(engine::DataFiles::ReadAll<engine::Poly<ledger::Record>>("Data/Entities"), engine::ContentError);
}

} // namespace

namespace {

// Adds one error on each call, with an empty spot because no file is involved.
void CheckNothing(std::vector<engine::ContentError>& errors) {
    errors.emplace_back(engine::SourceSpot{}, "expected nothing, found a test entry");
}
void ListColours(std::vector<std::string>& lines) { lines = {"amber", "moss"}; }

} // namespace

// Registered against name order on purpose of the test below, which expects "Test always fails"
// before "Test colours".
ENGINE_CONTENT_LIST("Test colours", &ListColours);
ENGINE_CONTENT_CHECK("Test always fails", &CheckNothing);

namespace {

TEST(ContentChecksTest, EntriesFromAnyFileAreFoundInNameOrder) {
    std::vector<const engine::ContentCheckEntry*> ours;
    // All may also return entries registered elsewhere in the program, so only names starting with
    // "Test " are counted.
    for (const engine::ContentCheckEntry* entry : engine::ContentChecks::All())
        if (std::string_view(entry->name).starts_with("Test ")) ours.push_back(entry);
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_STREQ(ours[0]->name, "Test always fails");
    // One entry was registered with a check and the other with a list. The pointers are asserted
    // before the calls, since calling a null one would crash the whole run.
    ASSERT_NE(ours[0]->check, nullptr);
    std::vector<engine::ContentError> errors;
    ours[0]->check(errors);
    EXPECT_EQ(errors.size(), 1u);
    ASSERT_NE(ours[1]->list, nullptr);
    std::vector<std::string> lines;
    ours[1]->list(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"amber", "moss"}));
}

} // namespace
