/*
 * Draws whole interfaces without a window, reads the frame back as an image and checks pixels
 * against the rectangles the layout reports. PictureTest starts a headless context, tests build
 * their scene, run frames and call Take, and Picture then answers questions about colour in screen
 * coordinates. The screen is half the canvas's reference size, so one pixel stands for two canvas
 * units, and positions have to be converted whenever the two meet. Without a graphics context the
 * tests are skipped.
 */
#include <stb/stb_image.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;

// Half of 1080 by 1920, which gives the canvas a scale of 0.5.
constexpr engine::IVec2 kScreen{540, 960};

struct Picture {
    int width = 0, height = 0;
    // Four bytes a pixel, row after row, starting with the top row of the image.
    std::vector<std::uint8_t> rgba;
    /// From the bottom left, as the interface counts.
    engine::Vec3 At(Vec2 point) const {
        // Rows are stored from the top, so y is flipped: in a picture 960 high, y = 0 reads row
        // 959. Fractions are cut off. A point must lie inside the picture: reading past the buffer
        // throws, while an x beyond the width would land in the next row.
        const int x = static_cast<int>(point.x), y = height - 1 - static_cast<int>(point.y);
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2)};
    }
    /// How many pixels of a screen rectangle are near `colour`.
    int Count(const engine::PixelRect& rect, engine::Vec3 colour, float tolerance = 40) const {
        int count = 0;
        for (float y = rect.min.y; y < rect.max.y; ++y)
            for (float x = rect.min.x; x < rect.max.x; ++x)
                if (glm::length(At({x, y}) - colour) < tolerance) ++count;
        return count;
    }
};

// Gives channels in 0..255, the same scale as Picture::At; 0xffd34a becomes (255, 211, 74). Red is
// not masked, so the number must have no bits above the lowest 24.
engine::Vec3 Rgb(std::uint32_t hex) { return {float(hex >> 16), float((hex >> 8) & 0xff), float(hex & 0xff)}; }

class PictureTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A skip here leaves out the test body but TearDown still runs, so Shutdown is also called
        // after a failed start.
        if (!engine::Application::StartHeadless(kScreen)) GTEST_SKIP() << "no OpenGL ES 3 context here";
        engine::Draw2D::SetScreenSize(kScreen);
    }
    void TearDown() override {
        engine::Application::Shutdown();
        UiTest::TearDown();
    }

    static engine::Image& Sliced(engine::RectTransform& rect, const char* sprite) {
        // The element must already carry an Image, since the pointer is used unchecked. The image
        // is returned so that a caller can go on to tint it.
        auto& image = *rect.GetObject().Get<engine::Image>();
        image.SetSprite(sprite);
        image.kind = engine::ImageKind::Sliced;
        return image;
    }
    static engine::Text& Label(engine::RectTransform& rect, std::string text, float size,
                               engine::UiAlignment alignment = engine::UiAlignment::MiddleCenter) {
        // Adds a new Text on each call, so it is meant to be called once per element. The callers
        // pass elements made with false as their last argument.
        auto& label = rect.GetObject().Add<engine::Text>();
        label.text = std::move(text);
        label.fontSize = size;
        label.alignment = alignment;
        return label;
    }

    /// A shop window: a title, a greeting and a scrolling list of priced goods.
    engine::RectTransform& Shop() {
        auto& back = Element(*canvas, "Back", {0, 0}, {0, 0}, {0, 0});
        back.Stretch();
        back.GetObject().Get<engine::Image>()->color = engine::Color::FromHex(0x2b2238);
        auto& window = Element(*canvas, "Window", {0.5f, 0.5f}, {0, -40}, {940, 1500});
        Sliced(window, "PanelRounded");
        auto& title = Element(window.GetObject(), "Title", {0.5f, 1}, {0, 30}, {640, 130});
        Sliced(title, "ButtonViolet");
        Label(Element(title.GetObject(), "Text", {0.5f, 0.5f}, {0, 6}, {600, 110}, false), "Крамниця", 72);
        Label(Element(window.GetObject(), "Greeting", {0.5f, 1}, {0, -150}, {860, 90}, false),
              "Привіт, <color=#ffd34a>чарівнику</color>!", 58);

        auto& view = Element(window.GetObject(), "View", {0.5f, 0}, {0, 270}, {860, 1000});
        view.pivot = {0.5f, 0};
        view.GetObject().Get<engine::Image>()->color = engine::Color::FromHex(0xe3cfa6);
        view.GetObject().Add<engine::Mask>();
        // The height of 10 is a placeholder that FitToContent replaces. Ten rows of 170, nine gaps
        // of 16 and 32 of padding make 1876, against a view of 1000, so there is something to
        // scroll. With anchor and pivot at the top, the list grows downwards.
        auto& content = Element(view.GetObject(), "Content", {0.5f, 1}, {0, 0}, {860, 10}, false);
        content.pivot = {0.5f, 1};
        auto& column = content.GetObject().Add<engine::VerticalLayout>();
        column.spacing = {16, 0};
        column.paddingTop = column.paddingBottom = 16;
        column.childAlignment = engine::UiAlignment::UpperCenter;
        content.GetObject().Add<engine::FitToContent>();
        auto& scroll = view.GetObject().Add<engine::ScrollView>();
        scroll.content = &content;

        // The first string is the sprite and the second both the row's name and its label. The
        // scrolling test finds rows by these names and relies on wood being first and the gem
        // third.
        const std::pair<const char*, const char*> goods[] = {
            {"Wood", "Деревина"},    {"Rock", "Камінь"},       {"GemEpic", "Самоцвіт"}, {"Coin", "Монети"},
            {"Herb", "Трава"},       {"PotionMagic", "Зілля"}, {"ScrollRare", "Сувій"}, {"HatLegendary", "Капелюх"},
            {"BootCommon", "Чобіт"}, {"Ticket", "Квиток"},
        };
        int price = 5;
        for (const auto& [icon, name] : goods) {
            auto& row = Element(content.GetObject(), name, {0, 0}, {0, 0}, {820, 170});
            Sliced(row, "PanelRounded").color = engine::Color::FromHex(0xfff6e4);
            auto& line = row.GetObject().Add<engine::HorizontalLayout>();
            line.paddingLeft = 24;
            line.spacing = {24, 0};
            line.childAlignment = engine::UiAlignment::MiddleLeft;
            Element(row.GetObject(), "Icon", {0, 0}, {0, 0}, {128, 128})
                .GetObject()
                .Get<engine::Image>()
                ->SetSprite(icon);
            auto& text = Label(Element(row.GetObject(), "Name", {0, 0}, {0, 0}, {380, 120}, false), name, 54,
                               engine::UiAlignment::MiddleLeft);
            text.shrinkToFit = true;
            auto& buy = Element(row.GetObject(), "Buy", {0, 0}, {0, 0}, {220, 130});
            Sliced(buy, "ButtonGold");
            Label(Element(buy.GetObject(), "Price", {0.5f, 0.5f}, {0, 6}, {200, 110}, false),
                  "🪙 " + std::to_string(price), 56);
            // Doubling from 5 reaches 2560 in the tenth row, so the price labels range from one
            // digit to four.
            price *= 2;
        }
        auto& go = Element(window.GetObject(), "Go", {0.5f, 0}, {0, 110}, {520, 150});
        Sliced(go, "ButtonGreen");
        Label(Element(go.GetObject(), "Text", {0.5f, 0.5f}, {0, 8}, {480, 120}, false), "Далі", 72);
        return content;
    }

    // Goes through a file: the frame is saved as a PNG and decoded again. The path is fixed, so
    // each call overwrites the picture before it. On failure the result is empty with a width of
    // 0, which is why callers assert the width before they read pixels.
    Picture Take() {
        const auto path = std::filesystem::temp_directory_path() / "duskhold-interface.png";
        EXPECT_TRUE(engine::Renderer::Capture(path));
        Picture picture;
        int channels = 0;
        // The last argument asks for four channels whatever the file holds, which the byte
        // arithmetic in At depends on; channels receives the file's own count.
        std::uint8_t* pixels = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
        if (!pixels) {
            ADD_FAILURE() << "no picture at " << path;
            return picture;
        }
        // Copied out because the decoder's buffer has to be released with its own function.
        picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
        stbi_image_free(pixels);
        return picture;
    }
};

TEST_F(PictureTest, AScrolledShopWindowIsDrawnAsItIsLaidOut) {
    engine::RectTransform& content = Shop();
    test::Frames(1);
    // Drag the list up by a row and a half, and let it settle.
    const Vec2 from{270, 300};
    engine::Input::PressFinger(1, from);
    test::Frames(1);
    // Moves in eight steps with a frame each, so the list sees a drag and not a jump. The 160
    // pixels are 320 canvas units at a scale of 0.5.
    for (int i = 1; i <= 8; ++i) {
        engine::Input::MoveFinger(1, from + Vec2(0, 20.0f * i));
        test::Frames(1);
    }
    engine::Input::ReleaseFinger(1, from + Vec2(0, 160));
    test::Frames(1);
    // Ends the run-on after the release, so that the rows stand still while their rectangles are
    // compared with the picture.
    content.GetObject().GetInParent<engine::ScrollView>()->StopMovement();
    test::Frames(1);
    // The finger itself accounts for 320 units, so the list has to have travelled further than
    // that. One row and its gap take 186, which puts the first row above the view.
    EXPECT_GT(content.anchoredPosition.y, 320);

    const Picture picture = Take();
    ASSERT_EQ(picture.width, kScreen.x);
    // The backdrop shows dark outside the window.
    const engine::Vec3 backdrop = picture.At({270, 12});
    EXPECT_LT(backdrop.x + backdrop.y + backdrop.z, 150);
    const engine::Object& rows = content.GetObject();
    const auto rectOf = [&](const char* row, const char* part) {
        // Both names must exist, as the pointers are followed unchecked; a renamed row or part in
        // Shop would crash here.
        return rows.FindChild(row)->FindChild(part)->Get<engine::RectTransform>()->ScreenRect();
    };
    // The third row's gem is drawn in colour where its icon lies, the row's name in white over the panel.
    const engine::PixelRect gem = rectOf("Самоцвіт", "Icon");
    // Makes sure the icon is not below the screen before its pixels are read.
    EXPECT_GT(gem.min.y, 0);
    int coloured = 0;
    for (float y = gem.min.y + 4; y < gem.max.y - 4; ++y)
        for (float x = gem.min.x + 4; x < gem.max.x - 4; ++x) {
            const engine::Vec3 c = picture.At({x, y});
            // The distance between the strongest and the weakest channel tells colour from grey:
            // white, black and greys give about 0. The inset of 4 pixels keeps the icon's rim out
            // of the count.
            coloured += (std::max({c.x, c.y, c.z}) - std::min({c.x, c.y, c.z})) > 60;
        }
    EXPECT_GT(coloured, 200);
    EXPECT_GT(picture.Count(rectOf("Самоцвіт", "Name"), Rgb(0xffffff), 30), 40);
    // The first row has scrolled out of the viewport and the mask hides it, so only the greeting's own
    // outline and the window show above the list.
    const engine::PixelRect wood = rectOf("Деревина", "Icon");
    const engine::PixelRect view = rows.Parent()->Get<engine::RectTransform>()->ScreenRect();
    // The whole icon lies above the view, not just a part of it.
    EXPECT_GT(wood.min.y, view.max.y);
    EXPECT_EQ(picture.Count({{wood.min.x, view.max.y + 2}, {wood.max.x, std::min(wood.max.y, view.max.y + 20)}},
                            Rgb(0x5fcf4f), 30),
              0);
}

TEST_F(PictureTest, AHudFitsScreensFrom9By16To9By21WithoutOverlaps) {
    // A top bar of counters, hearts, a radial timer, and the four meanings of colour as buttons at the bottom.
    auto& safe = Element(*canvas, "Safe", {0, 0}, {0, 0}, {0, 0}, false);
    safe.GetObject().Add<engine::SafeArea>();
    auto& bar = Element(safe.GetObject(), "Bar", {0, 1}, {0, -20}, {0, 150}, false);
    // Stretched only after creation: anchors from 0 to 1 and a width of -40 leave 1040 of the
    // canvas's 1080. Three pills of 250, the hearts at 200 and three gaps of 16 need 998, so the
    // row fits.
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.sizeDelta = {-40, 150};
    auto& row = bar.GetObject().Add<engine::HorizontalLayout>();
    row.spacing = {16, 0};
    row.childAlignment = engine::UiAlignment::MiddleLeft;
    const std::pair<const char*, const char*> counters[] = {{"Wood", "128"}, {"Rock", "64"}, {"Gem", "7"}};
    for (const auto& [icon, count] : counters) {
        auto& pill = Element(bar.GetObject(), icon, {0, 0}, {0, 0}, {250, 110});
        Sliced(pill, "PanelDark");
        auto& picture = Element(pill.GetObject(), "Icon", {0, 0.5f}, {60, 0}, {96, 96});
        picture.GetObject().Get<engine::Image>()->SetSprite(icon);
        Label(Element(pill.GetObject(), "Count", {1, 0.5f}, {-70, 4}, {130, 90}, false), count, 52);
    }
    auto& hearts = Element(bar.GetObject(), "Hearts", {0, 0}, {0, 0}, {200, 110}, false);
    Label(hearts, "❤️❤️❤️", 50);
    auto& timer = Element(safe.GetObject(), "Timer", {1, 1}, {-90, -260}, {140, 140});
    auto& dial = *timer.GetObject().Get<engine::Image>();
    dial.SetSprite("Dot");
    dial.kind = engine::ImageKind::Filled;
    dial.fillMethod = engine::FillMethod::Radial;
    dial.fillAmount = 0.65f;
    dial.color = engine::Color::FromHex(0xa66bff);
    Label(Element(timer.GetObject(), "Seconds", {0.5f, 0.5f}, {0, 0}, {140, 100}, false), "12", 56);

    auto& buttons = Element(safe.GetObject(), "Buttons", {0.5f, 0}, {0, 40}, {1040, 150}, false);
    buttons.pivot = {0.5f, 0};
    auto& line = buttons.GetObject().Add<engine::HorizontalLayout>();
    line.spacing = {16, 0};
    // The buttons are created with no size and get it from the row: (1040 - 3 * 16) / 4 = 248 wide
    // and 150 high.
    line.controlChildWidth = line.controlChildHeight = true;
    const std::pair<const char*, const char*> meanings[] = {
        {"ButtonGreen", "Далі"}, {"ButtonGold", "🪙 50"}, {"ButtonRed", "Мало"}, {"ButtonViolet", "Чари"}};
    for (const auto& [sprite, word] : meanings) {
        auto& button = Element(buttons.GetObject(), word, {0, 0}, {0, 0}, {0, 0});
        Sliced(button, sprite);
        button.GetObject().Add<engine::Button>();
        auto& text = Label(Element(button.GetObject(), "Text", {0, 0}, {0, 6}, {0, 0}, false), word, 60);
        text.GetObject().Get<engine::RectTransform>()->Stretch(12);
        // The label has to adapt to a button whose width is known only after layout, so long words
        // shrink instead of running over.
        text.shrinkToFit = true;
    }

    // Tall first: the picture is taken at the size the drawing context was made at.
    for (const engine::IVec2 screen : {engine::IVec2{540, 1260}, engine::IVec2{540, 960}}) {
        engine::Draw2D::SetScreenSize(screen);
        // In pixels, keeping 20 free at the bottom and 40 at the top. It is set again for each
        // screen because the upper edge depends on the height.
        engine::Canvas::SetSafeArea(engine::PixelRect{{0, 20}, {float(screen.x), float(screen.y) - 40}});
        test::Frames(1);
        const auto texts = engine::Ui::VisibleTexts();
        // Three counters, the hearts, the timer's seconds and four buttons. The count comes first,
        // so a text that vanished could not make the overlap checks pass.
        ASSERT_EQ(texts.size(), 3u + 1 + 1 + 4);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const engine::PixelRect a = texts[i].rect;
            EXPECT_TRUE(a.min.x >= 0 && a.min.y >= 20 && a.max.x <= screen.x && a.max.y <= screen.y - 40)
                << texts[i].text << " leaves the safe area at " << screen.y;
            // Starting after i compares each pair once and never a text with itself.
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const engine::PixelRect b = texts[j].rect;
                // Two rectangles are apart if one ends before the other begins on either axis;
                // sharing an edge is allowed.
                const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
                EXPECT_TRUE(apart) << texts[i].text << " overlaps " << texts[j].text << " at " << screen.y;
            }
        }
        // Every button is at least the smallest comfortable target.
        for (const auto& [sprite, word] : meanings) {
            // Size is in canvas units, so the limit of 120 means the same on both screens.
            const engine::Vec2 size = buttons.GetObject().FindChild(word)->Get<engine::RectTransform>()->Size();
            EXPECT_GE(std::min(size.x, size.y), 120) << word;
        }
    }
    const auto path = std::filesystem::temp_directory_path() / "duskhold-hud.png";
    EXPECT_TRUE(engine::Renderer::Capture(path));
}

// A count over a pickup is drawn over the speech bubbles and panels that float in the world, though still under the
// screen's own panels; any other label stays under the world's canvases.
TEST_F(PictureTest, ACountStandsOverTheWorldsCanvasesButUnderTheScreens) {
    engine::Ui::BindWorldLabels();
    engine::Object& eye = engine::Object::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.Add<engine::Camera>();
    camera.clearColor = engine::Color::FromHex(0x000000);
    // A dark plate four metres wide floating across the middle of the view.
    engine::Object& bubble = engine::Object::Create("Bubble");
    bubble.Add<engine::RectTransform>();
    auto& world = bubble.Add<engine::Canvas>();
    world.space = engine::CanvasSpace::World;
    world.worldSize = {400, 200};
    // Turns 400 by 200 units into 4 by 2 metres, so the plate reaches 2 metres to each side and
    // lies behind or over both labels, which stand at x = -1 and x = 1.
    world.metresPerUnit = 0.01f;
    world.sortingOrder = 6;
    Element(bubble, "Plate", {0.5f, 0.5f}, {0, 0}, {400, 200}).GetObject().Get<engine::Image>()->color =
        engine::Color::FromHex(0x303030);
    // Puts a white label at the plate's own depth and returns where its origin appears on the
    // screen. Apart from name and position the two labels differ only in the flag, so a difference
    // in the picture comes from that flag.
    auto label = [&](const char* name, float x, bool over) -> engine::Vec2 {
        engine::Object& object = engine::Object::Create(name);
        object.GetTransform().SetPosition({x, 0, 0});
        auto& text = object.Add<engine::WorldText>();
        text.text = "+1";
        text.size = 0.6f;
        text.color = engine::Color::FromHex(0xffffff);
        text.overWorldCanvases = over;
        return Vec2(camera.WorldToScreenPoint(object.GetTransform().Position()));
    };
    const Vec2 plain = label("Plain", -1, false);
    const Vec2 count = label("Count", 1, true);
    const auto white = [](const Picture& picture, Vec2 at) {
        // Looks at a square of 60 pixels around the point. The plate's grey of 48 per channel is
        // far from white, so only the label's own pixels count.
        return picture.Count({at - Vec2(30), at + Vec2(30)}, Rgb(0xffffff));
    };
    test::Frames(1);
    Picture picture = Take();
    ASSERT_EQ(picture.width, kScreen.x);
    EXPECT_EQ(white(picture, plain), 0) << "an ordinary label is under the plate";
    EXPECT_GT(white(picture, count), 20) << "the count is over it";

    // The interface is laid out at twice the picture's size.
    engine::Object& hud = MakeCanvas("Interface", 20);
    Element(hud, "Card", {0, 0}, count * 2.0f, {240, 240}).GetObject().Get<engine::Image>()->color =
        engine::Color::FromHex(0x303030);
    test::Frames(1);
    picture = Take();
    EXPECT_EQ(white(picture, count), 0) << "the screen's panel is over the count";
}

} // namespace
