// The price board over a site that asks for several resources: one row per resource, delivered out of needed.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/delivery/NeedResourcesView.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

/// One row of the board.
class NeedFewResourceItem final : public engine::Component {
public:
    static void Describe(engine::Type<NeedFewResourceItem>& type);

    /// Side of the row's icon, in metres.
    static constexpr float kIconSize = 1.5f;

    /// "current/need", each in the short form of price labels, and the resource's icon.
    void UpdateValues(int needCount, int currentCount, const std::string& iconSprite);

    engine::Ref<engine::WorldText> count;
    engine::Ref<engine::SpriteRenderer> icon;
};

/// Shows as many rows as the price has entries, hiding the rest; the background grows with them.
class NeedFewResourcesView final : public NeedResourcesViewBase {
public:
    static void Describe(engine::Type<NeedFewResourcesView>& type);

    static constexpr float kBackWidth = 2;
    static constexpr float kRowHeight = 0.75f;

    void UpdateView(const CostData& needed, const CostData& delivered, int stage) override;

    engine::Ref<engine::SpriteRenderer> backSprite;
    /// Its children are the rows, inactive ones included.
    engine::Ref<engine::Object> grid;

private:
    void Initialization();

    std::vector<engine::Ref<NeedFewResourceItem>> items;
    bool initialized = false;
};

} // namespace game
