/*
 * Loads interface templates written as YAML and checks the objects that come out of them. The
 * fixture points Content at a temporary folder whose Sprites entry links to the real one, so a
 * test can write its own templates and still use the usual sprites. Each test calls Write first
 * and then instantiates the template by its path without the extension.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

/// A window as content writes it: every interface component by name, with references and a wired button.
constexpr const char* kWindow = R"(name: Window
components:
  RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-80, -400]}
  Image: {sprite: PanelRounded, kind: Sliced}
  CanvasGroup: {alpha: 0.9}
children:
  - name: Close
    components:
      RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-80, -80], sizeDelta: [140, 140]}
      Image: {sprite: ButtonRed, kind: Sliced}
      Button:
        onClick: [{call: Object.SetActive, on: .., with: false}]
    children:
      - name: Label
        components:
          RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          Text: {text: "✕", fontSize: 64, alignment: MiddleCenter}
  - name: List
    components:
      RectTransform: {sizeDelta: [800, 900]}
      Image: {color: "#e3cfa6"}
      Mask: {}
      ScrollView: {content: Items, vertical: true, elasticity: 0.2}
    children:
      - name: Items
        components:
          RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], sizeDelta: [800, 0]}
          VerticalLayout: {spacing: [12, 0], childAlignment: UpperCenter}
          FitToContent: {vertical: true}
        children:
          - name: Wood
            components:
              RectTransform: {sizeDelta: [760, 160]}
              Image: {sprite: Wood, preserveAspect: true}
          - name: Gem
            components:
              RectTransform: {sizeDelta: [760, 160]}
              Image: {sprite: GemEpic, kind: Filled, fillMethod: Radial, fillAmount: 0.5}
)";

class AuthoredTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        previous_ = engine::Content::Folder();
        // The process id keeps test processes that run side by side out of each other's folder.
        folder_ = fs::temp_directory_path() / ("duskhold-authored-" + std::to_string(getpid()));
        fs::create_directories(folder_ / "Templates" / "Ui");
        fs::create_directory_symlink(fs::path(previous_) / "Sprites", folder_ / "Sprites");
        // The folder has to be switched before the sprites are loaded, and the link above must
        // exist by then.
        engine::Content::SetFolder(folder_.string());
        engine::Sprites::Load();
    }
    void TearDown() override {
        // Content goes back to its former folder before the temporary one disappears. Removing the
        // folder deletes the Sprites link itself and not the files behind it.
        engine::Content::SetFolder(previous_);
        fs::remove_all(folder_);
        UiTest::TearDown();
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a test instantiates it.
    void Write(const char* name, std::string_view text) { std::ofstream(folder_ / "Templates" / "Ui" / name) << text; }
    std::string previous_;
    fs::path folder_;
};

TEST_F(AuthoredTest, AWindowWrittenInContentLaysOutAndItsWiredButtonCloses) {
    Write("Window.yaml", kWindow);
    engine::Object& window = engine::Templates::Instantiate("Ui/Window", canvas);
    test::Frames(1);
    const auto* items = window.Find("List/Items")->Get<engine::RectTransform>();
    EXPECT_EQ(window.Find("List")->Get<engine::ScrollView>()->content.Get(), items);
    // Items is authored with a height of 0, so this height comes from the fit: two rows of 160 and
    // one gap of 12.
    EXPECT_FLOAT_EQ(items->Size().y, 2 * 160 + 12);
    EXPECT_EQ(window.Find("List/Items/Gem")->Get<engine::Image>()->fillMethod, engine::FillMethod::Radial);
    const auto texts = engine::Ui::VisibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "✕");

    const engine::PixelRect close = window.Find("Close")->Get<engine::RectTransform>()->ScreenRect();
    const engine::Vec2 middle = (close.min + close.max) * 0.5f;
    // The label covers the whole button, yet the button itself must be what the hit test returns.
    EXPECT_EQ(engine::Ui::HitTest(middle), window.Find("Close"));
    // Press and release get a frame each at the same point, which makes a click. The wired call
    // targets "..", the button's parent, so the window is what turns inactive.
    engine::Input::PressFinger(0, middle);
    test::Frames(1);
    engine::Input::ReleaseFinger(0, middle);
    test::Frames(1);
    EXPECT_FALSE(window.ActiveSelf());
}

TEST_F(AuthoredTest, AMisspeltSpriteIsAContentErrorAtItsLine) {
    Write("Typo.yaml", "name: Typo\ncomponents:\n  RectTransform: {}\n  Image: {sprite: Wod}\n");
    try {
        engine::Templates::Instantiate("Ui/Typo", canvas);
        // Reached when no exception is thrown; without it, silent acceptance of the sprite would
        // pass.
        ADD_FAILURE() << "a sprite that no recipe makes was accepted";
    } catch (const engine::ContentError& error) {
        // The sprite stands on the fourth line of the text written above, so the message must
        // carry the file and that line.
        EXPECT_NE(std::string(error.what()).find("Templates/Ui/Typo.yaml:4"), std::string::npos) << error.what();
    }
}

} // namespace
