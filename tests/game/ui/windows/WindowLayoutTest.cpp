#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Support.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/data/StaticIds.h"
#include "game/ui/presentation/ShowOneByOneAnim.h"
#include "game/ui/resources/WindowsNeedResourcePanel.h"

namespace {

constexpr float kSlack = 0.5f;
constexpr float kSmallestTarget = 120;

struct Element {
    std::string path;
    engine::UiRect rect;
    const engine::Object* object;
};

std::string PathOf(const engine::Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

bool Inside(const engine::Object& inner, const engine::Object& outer) {
    for (const engine::Object* at = &inner; at; at = at->Parent())
        if (at == &outer) return true;
    return false;
}

// Below an object of that name.
bool Inside(const engine::Object& inner, std::string_view outerName) {
    for (const engine::Object* at = &inner; at; at = at->Parent())
        if (at->Name() == outerName) return true;
    return false;
}

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

engine::UiRect Clipped(engine::UiRect rect, const std::optional<engine::UiRect>& clip) {
    if (!clip) return rect;
    rect.min = glm::max(rect.min, clip->min);
    rect.max = glm::max(glm::min(rect.max, clip->max), rect.min);
    return rect;
}

// Texts, solid pictures and things a finger presses: each must lie on the screen, and no two of them may cover each
// other unless one holds the other (a button's label). Below a mask (a scrolling list) only what the mask shows
// counts: rows scrolled out of sight are measured by the part of them that shows, if any.
void Collect(const engine::Object& object, std::vector<Element>& out, std::optional<engine::UiRect> clip = {}) {
    if (!object.ActiveInHierarchy()) return;
    const auto* rect = object.Get<engine::RectTransform>();
    if (rect && clip) {
        const engine::UiRect shown = Clipped(rect->CanvasRect(), clip);
        if (shown.Size().x <= kSlack || shown.Size().y <= kSlack) return;
    }
    const auto* text = object.Get<engine::Text>();
    const auto* image = object.Get<engine::Image>();
    const bool solid = image && image->raycastTarget;
    if (rect &&
        ((text && !text->text.empty()) || solid || object.Get<engine::Button>() || object.Get<engine::Slider>()))
        out.push_back({PathOf(object), Clipped(rect->CanvasRect(), clip), &object});
    if (rect && object.Get<engine::Mask>()) clip = Clipped(rect->CanvasRect(), clip);
    for (const engine::Object* child : object.Children()) Collect(*child, out, clip);
}

// Texts that code fills in get a sample, so that they take their place.
void FillEmptyTexts(engine::Object& object) {
    if (auto* text = object.Get<engine::Text>(); text && text->text.empty()) text->SetText("Spend 30 gems?");
    for (engine::Object* child : object.Children()) FillEmptyTexts(*child);
}

// Parts that code switches on must fit too: the dialog's rewards and price.
void ShowEverything(engine::Object& window) {
    FillEmptyTexts(window);
    // Rows that pop in one by one are measured once they all stand.
    if (auto* reveal = window.Get<game::ShowOneByOneAnim>()) reveal->Show();
    for (const char* path :
         {"Panel/Rewards", "Panel/Rewards/Reward1", "Panel/Rewards/Reward2", "Panel/Rewards/Reward3",
          "Panel/Confirm/Price", "Button1", "Button2", "Button3", "Button1/Resource", "Button2/Ad", "Button3/Free"})
        if (engine::Object* part = window.Find(path)) {
            part->SetActive(true);
            if (engine::Object* count = part->Find("Count")) count->Get<engine::Text>()->SetText("999.9K");
        }
    if (engine::Object* label = window.Find("Panel/Confirm/Label"); label && window.Find("Panel/Confirm/Price"))
        label->SetActive(false);
}

class WindowLayoutTest : public test::EngineTest, public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(WindowLayoutTest, NothingIsClippedOrCoveredAndEveryTargetIsBigEnough) {
    const auto [name, height] = GetParam();
    engine::Draw2D::SetScreenSize({1080, height});
    engine::Canvas::SetSafeArea(std::nullopt);
    engine::Object& canvasObject = engine::Object::Create("Interface");
    canvasObject.Add<engine::RectTransform>();
    engine::Canvas& canvas = canvasObject.Add<engine::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.matchWidthOrHeight = 0;
    engine::Object& window = engine::Templates::Instantiate(name, &canvasObject);
    test::Frames(1);
    ShowEverything(window);
    test::Frames(60);

    const engine::Vec2 screen = canvas.Size();
    std::vector<Element> elements;
    Collect(window, elements);
    ASSERT_FALSE(elements.empty());
    for (const Element& element : elements) {
        // The dimmed backdrop reaches past the safe area, over the notch, and so past the screen.
        if (element.object->Name() == "Back") continue;
        EXPECT_GE(element.rect.min.x, -kSlack) << element.path;
        EXPECT_GE(element.rect.min.y, -kSlack) << element.path;
        EXPECT_LE(element.rect.max.x, screen.x + kSlack) << element.path;
        EXPECT_LE(element.rect.max.y, screen.y + kSlack) << element.path;
        if (element.object->Get<engine::Button>()) {
            EXPECT_GE(element.rect.Size().x, kSmallestTarget) << element.path;
            EXPECT_GE(element.rect.Size().y, kSmallestTarget) << element.path;
        }
        if (const auto* text = element.object->Get<engine::Text>())
            EXPECT_LE(text->RenderedSize().x, element.rect.Size().x + kSlack) << element.path << " clips its text";
    }
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const Element& a = elements[i];
            const Element& b = elements[j];
            if (Inside(*a.object, *b.object) || Inside(*b.object, *a.object)) continue;
            // The dimmed backdrop lies under the whole window by design.
            if (a.object->Name() == "Back" || b.object->Name() == "Back") continue;
            // A station's banner passes over the HUD for a moment on arrival, by design.
            if (Inside(*a.object, "BannerLayer") || Inside(*b.object, "BannerLayer")) continue;
            EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.path << " covers " << b.path;
        }
}

class StripLayoutTest : public test::EngineTest,
                        public testing::WithParamInterface<std::tuple<const char*, int, int>> {};

// The strip of what the player holds hangs from the top of the screen over every window that spends resources, as
// wide as the counters the window asks for. It may lie on the window's panel, never on a piece of it: a title, a
// count, a cell or a button.
TEST_P(StripLayoutTest, TheHeldResourcesStripCoversNothingOfTheWindow) {
    const auto [name, counters, height] = GetParam();
    engine::Draw2D::SetScreenSize({1080, height});
    engine::Canvas::SetSafeArea(std::nullopt);
    engine::Object& canvasObject = engine::Object::Create("Interface");
    canvasObject.Add<engine::RectTransform>();
    engine::Canvas& canvas = canvasObject.Add<engine::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.matchWidthOrHeight = 0;
    engine::Object& window = engine::Templates::Instantiate(name, &canvasObject);
    engine::Object& strip = engine::Templates::Instantiate("Ui/NeedResourceStrip", &canvasObject);
    const std::vector<int> held = {game::StaticIds::Gold, game::StaticIds::Wood, game::StaticIds::Crystal,
                                   game::StaticIds::Gem};
    strip.Get<game::WindowsNeedResourcePanel>()->ShowPanel({held.begin(), held.begin() + counters});
    test::Frames(1);
    ShowEverything(window);
    test::Frames(60);

    const engine::UiRect band = strip.Find("Back")->Get<engine::RectTransform>()->CanvasRect();
    std::vector<Element> elements;
    Collect(window, elements);
    ASSERT_FALSE(elements.empty());
    for (const Element& element : elements) {
        // A surface that the strip lies across from its top to its foot is the window's background.
        const bool background = element.rect.min.y <= band.min.y + kSlack && element.rect.max.y >= band.max.y - kSlack;
        if (background) continue;
        EXPECT_FALSE(Overlap(element.rect, band)) << "the strip covers " << element.path;
    }
}

class NotchLayoutTest : public WindowLayoutTest {};

// A tall phone with a notch at the top and rounded corners at the bottom: everything but the dim lies inside the
// safe area, and the dim still covers the whole screen.
TEST_P(NotchLayoutTest, EverythingKeepsClearOfTheNotch) {
    const auto [name, height] = GetParam();
    constexpr float kNotch = 90;
    constexpr float kCorners = 60;
    engine::Draw2D::SetScreenSize({1080, height});
    const engine::PixelRect safe{{0, kCorners}, {1080, float(height) - kNotch}};
    engine::Canvas::SetSafeArea(safe);
    engine::Object& canvasObject = engine::Object::Create("Interface");
    canvasObject.Add<engine::RectTransform>();
    engine::Canvas& canvas = canvasObject.Add<engine::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    engine::Object& window = engine::Templates::Instantiate(name, &canvasObject);
    test::Frames(1);
    ShowEverything(window);
    test::Frames(60);

    std::vector<Element> elements;
    Collect(window, elements);
    ASSERT_FALSE(elements.empty());
    for (const Element& element : elements) {
        if (element.object->Name() == "Back" || element.object == &window) {
            EXPECT_LE(element.rect.min.y, kSlack) << element.path << " leaves the corners undimmed";
            EXPECT_GE(element.rect.max.y, float(height) - kSlack) << element.path << " leaves the notch undimmed";
            continue;
        }
        EXPECT_GE(element.rect.min.y, safe.min.y - kSlack) << element.path << " sits in the rounded corners";
        EXPECT_LE(element.rect.max.y, safe.max.y + kSlack) << element.path << " sits under the notch";
    }
    engine::Canvas::SetSafeArea(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLayoutTest,
    testing::Combine(testing::Values("Windows/SettingsWindow", "Windows/LoadingWindow", "Windows/ConfirmWindow",
                                     "Windows/ComingSoonWindow", "Windows/KitchenWindow", "Ui/Hud",
                                     "Ui/InteractionStrip", "Ui/TimerPanel", "Windows/BuildingUpgradeWindow",
                                     "Windows/DungeonWindow", "Windows/InventoryWindow",
                                     "Windows/InventoryItemInfoWindow", "Windows/ItemLevelDownWindow",
                                     "Windows/PersonageCharacteristicsWindow", "Windows/WeaponItemInfoWindow",
                                     "Windows/LabWindow", "Windows/LabUpgradeWindow", "Windows/Lab/UpgradePair",
                                     "Windows/MergeWindow", "Windows/RewardItemsWindow", "Windows/FortuneWheelWindow",
                                     "Windows/WeaponsWindow", "Windows/PlayerClassWindow",
                                     "Windows/PlayerClassUpgradeWindow", "Windows/PlayerSpellCraftWindow",
                                     "Windows/PlayerSpellWindow", "Windows/PlayerSpellDescriptionWindow",
                                     "Windows/PlayerUpgradeWindow", "Windows/Spells/SpellCard",
                                     "Windows/Spells/UpgradeRow", "Windows/ShopWindow", "Windows/ShopOfferWindow",
                                     "Ui/TransferToShop", "Windows/MapWindow", "Windows/TravelMapWindow"),
                     testing::Values(1920, 2520)),
    [](const auto& info) {
        // "Windows/SettingsWindow" at 2520 high reads as SettingsWindow_2520.
        std::string name = std::get<0>(info.param);
        name = name.substr(name.rfind('/') + 1);
        return name + "_" + std::to_string(std::get<1>(info.param));
    });

// The windows that show the strip, with as many counters as each asks for, at both heights.
std::vector<std::tuple<const char*, int, int>> StripWindows() {
    const std::pair<const char*, int> windows[] = {
        {"Windows/InventoryItemInfoWindow", 1}, {"Windows/WeaponsWindow", 2},
        {"Windows/FortuneWheelWindow", 3},      {"Windows/PlayerClassUpgradeWindow", 4},
        {"Windows/PlayerSpellCraftWindow", 1},  {"Windows/ShopWindow", 2},
        {"Windows/BuildingUpgradeWindow", 2}};
    std::vector<std::tuple<const char*, int, int>> cases;
    for (const auto& [name, counters] : windows)
        for (int height : {1920, 2520}) cases.emplace_back(name, counters, height);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, StripLayoutTest, testing::ValuesIn(StripWindows()), [](const auto& info) {
    std::string name = std::get<0>(info.param);
    name = name.substr(name.rfind('/') + 1);
    return name + "_" + std::to_string(std::get<2>(info.param));
});

INSTANTIATE_TEST_SUITE_P(
    Windows, NotchLayoutTest,
    testing::Combine(testing::Values("Windows/SettingsWindow", "Windows/LoadingWindow", "Windows/ConfirmWindow",
                                     "Windows/ComingSoonWindow", "Windows/KitchenWindow", "Ui/Hud",
                                     "Windows/DungeonWindow", "Windows/BuildingUpgradeWindow", "Windows/LabWindow",
                                     "Windows/LabUpgradeWindow", "Windows/MapWindow", "Windows/TravelMapWindow"),
                     testing::Values(1920, 2520)),
    [](const auto& info) {
        std::string name = std::get<0>(info.param);
        name = name.substr(name.rfind('/') + 1);
        return name + "_" + std::to_string(std::get<1>(info.param));
    });

} // namespace
