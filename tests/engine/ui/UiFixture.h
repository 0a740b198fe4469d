// A screen canvas at the reference resolution, and a quick way to hang elements on it.
#pragma once

#include "Support.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace test {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Draw2D::SetScreenSize({1080, 1920});
        engine::Canvas::SetSafeArea(std::nullopt);
        canvas = &MakeCanvas("Canvas", 0);
    }

    engine::Object& MakeCanvas(std::string name, int order) {
        engine::Object& object = engine::Object::Create(std::move(name));
        object.Add<engine::RectTransform>();
        object.Add<engine::Canvas>().sortingOrder = order;
        return object;
    }

    /// An element with both anchors at `anchor`, placed at `position` with `size`; tappable when `image` is set.
    static engine::RectTransform& Element(engine::Object& parent, std::string name, engine::Vec2 anchor,
                                          engine::Vec2 position, engine::Vec2 size, bool image = true) {
        engine::Object& object = engine::Object::Create(std::move(name), &parent);
        auto& rect = object.Add<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        if (image) object.Add<engine::Image>();
        return rect;
    }

    static engine::Object* Hit(engine::Vec2 point) { return engine::Ui::HitTest(point); }

    engine::Object* canvas = nullptr;
};

} // namespace test
