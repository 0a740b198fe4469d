// One entry of a quest's reward: a resource's icon and its count.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// A slot fixed in the scene; the reward views fill and show it.
class QuestRewardItem final : public engine::Component {
public:
    static void Describe(engine::Type<QuestRewardItem>& type);

    /// The count as the reward shows it: the plain number below 1000, else thousands with one decimal cut off
    /// ("1.2K" for 1234, "1K" for 1000).
    static std::string CountText(int count);

    /// Where the icon and count are drawn; either may be left empty.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;

    void UpdateItem(int resourceId, int count);
    void Show();
    void Hide();
    bool IsShow() const { return isShow; }
    /// Punches the count by a quarter of its size, on real time; for scene animations and events to call.
    void BumpText();

    int ResourceId() const { return resourceId; }
    /// The resource's sprite name.
    const std::string& Icon() const { return icon; }
    const std::string& Text() const { return text; }

private:
    void WhenCreated() override;
    /// The count's scale as first found, which every show and bump comes back to.
    void Remember();

    engine::Vec3 defaultScale{1};
    bool initialized = false;
    int resourceId = 0;
    std::string icon;
    std::string text;
    bool isShow = false;
};

} // namespace game
