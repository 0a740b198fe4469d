// What the content tests share: a content folder of their own, written by each test, and a few small components.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "Support.h"
#include "engine/reflect/AssetName.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Templates.h"

namespace lamps {

/// The flame of a lamp: something to point at and to call.
class Wick final : public engine::Component {
public:
    static void Describe(engine::Type<Wick>& type);

    void Grow(float by) { size += by; }
    void Light() { ++lit; }
    void Snap() { throw std::runtime_error("the wick snapped"); }
    void Snuff() { onSnuffed.Raise(); }

    float size = 1;
    int lit = 0;
    engine::SceneEvent<> onSnuffed;
};

/// Holds references inward (its wick), outward (its post) and a wired event.
class Lamp final : public engine::Component {
public:
    static void Describe(engine::Type<Lamp>& type);

    void Refuel(int amount) { fuel += amount; }

    engine::Ref<Wick> wick;
    engine::Ref<engine::Object> post;
    int fuel = 10;
    engine::AssetName<"sprite"> icon;
    engine::TemplateRef spare;
    engine::SceneEvent<int> onLit;
    engine::OrderedMap<std::string, engine::Ref<Wick>> lights;
    bool wickSetWhenCreated = false;

protected:
    void WhenCreated() override { wickSetWhenCreated = bool(wick); }
};

} // namespace lamps

namespace test {

/// Each test gets an empty content folder of its own and writes the files it needs into it.
class ContentTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes `text` to `path` under the content folder, making folders as needed.
    void Write(std::string_view path, std::string_view text);

    std::filesystem::path folder;
};

} // namespace test
