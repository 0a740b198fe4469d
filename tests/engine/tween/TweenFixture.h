// A component with a float to tween and a journal of what its callbacks heard.
#pragma once

#include <string>
#include <vector>

#include "Support.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace test {

class Gauge final : public engine::Component {
public:
    float value = 0;
    std::vector<std::string> heard;

    engine::tween::Tween& To(float end, float duration) {
        return engine::tween::To<float>(*this, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    void Note(std::string what) { heard.push_back(std::move(what) + "@" + std::to_string(engine::Time::Now())); }
    void Updated() { heard.push_back("update"); }
    void Stepped() { heard.push_back("step"); }
    void Completed() { heard.push_back("complete"); }
};

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = &engine::Object::Create("mover");
        gauge = &object->Add<Gauge>();
    }

    engine::Transform& Transform() { return object->GetTransform(); }

    engine::Object* object = nullptr;
    Gauge* gauge = nullptr;
};

/// Frames of a quarter second: sums exactly in float, so times land on the values in the tables.
inline void Quarters(int count) { Frames(count, 0.25f); }

} // namespace test
