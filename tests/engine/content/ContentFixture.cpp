/*
 * Describes the two lamp components to the reflection system and gives each content test a
 * temporary folder, which Content reads from and which is removed afterwards.
 */
#include "ContentFixture.h"

#include <unistd.h>

#include <fstream>

ENGINE_REGISTER(lamps::Wick);
ENGINE_REGISTER(lamps::Lamp);

namespace lamps {

// The error tests expect the fields and actions of Wick in exactly this order, so adding or moving
// one changes their messages. The member lit is not described, so content cannot set it.
void Wick::Describe(engine::Type<Wick>& type) {
    type.Field("size", &Wick::size);
    type.Field("onSnuffed", &Wick::onSnuffed);
    type.Action("Grow", &Wick::Grow);
    type.Action("Light", &Wick::Light);
    type.Action("Snap", &Wick::Snap);
    type.Action("Snuff", &Wick::Snuff);
}

void Lamp::Describe(engine::Type<Lamp>& type) {
    type.Field("wick", &Lamp::wick).Required();
    type.Field("post", &Lamp::post);
    type.Field("fuel", &Lamp::fuel);
    type.Field("icon", &Lamp::icon);
    type.Field("spare", &Lamp::spare);
    type.Field("onLit", &Lamp::onLit);
    type.Field("lights", &Lamp::lights);
    type.Action("Refuel", &Lamp::Refuel);
}

} // namespace lamps

namespace test {

void ContentTest::SetUp() {
    EngineTest::SetUp();
    // The process id keeps test processes running side by side apart. The folder is emptied first,
    // as an earlier process with the same id may have left files.
    folder = std::filesystem::temp_directory_path() / ("duskhold-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Content::SetFolder(folder.string());
}

void ContentTest::TearDown() {
    EngineTest::TearDown();
    std::filesystem::remove_all(folder);
}

void ContentTest::Write(std::string_view path, std::string_view text) {
    const std::filesystem::path file = folder / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    // A test may rewrite a file it already loaded.
    engine::Content::Forget();
}

} // namespace test
