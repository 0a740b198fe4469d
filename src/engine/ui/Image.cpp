/*
 * Draws a sprite into the element's rectangle as a single batch of triangles. Draw looks the
 * sprite up and passes a Mesh to the function for the image's kind, which adds points in local
 * space with texture positions as fractions of the sprite. Mesh turns these into screen pixels and
 * atlas positions, and Submit queues the batch at the end. A Mesh holds references to the element
 * and the sprite, so it must not outlive the Draw call that made it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprites.h"

namespace engine {

ENGINE_REGISTER(Image);

namespace {

/// Sends triangles in the element's own space, turned into screen pixels through its canvas.
class Mesh {
public:
    Mesh(const UiElement& element, const Sprite& sprite, const Color& color)
        : element_(element), sprite_(sprite), color_(color) {}

    /// A point of the rectangle, with `uv` as a fraction of the sprite.
    void Point(Vec2 local, Vec2 uv) {
        const auto screen = element_.canvas->ToScreen(element_.placement.ToCanvas(local));
        // One unseen point keeps the whole mesh from being submitted. A vertex is still added, so
        // the indices of later points stay right.
        if (!screen) visible_ = false;
        const Vec2 atlasUv = sprite_.uvMin + (sprite_.uvMax - sprite_.uvMin) * uv;
        vertices_.push_back({screen.value_or(Vec2(0)), atlasUv, color_});
    }
    void Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) {
        // Leaves out empty or reversed pieces, such as the middle of a sliced picture whose
        // borders meet, or a bar filled to 0.
        if (max.x <= min.x || max.y <= min.y) return;
        // Indices count from the start of the mesh, so each quad adds the number of vertices
        // already there. They are 16 bits wide, which limits one mesh to 65536 vertices.
        const auto base = static_cast<std::uint16_t>(vertices_.size());
        Point(min, uvMin);
        Point({max.x, min.y}, {uvMax.x, uvMin.y});
        Point(max, uvMax);
        Point({min.x, max.y}, {uvMin.x, uvMax.y});
        for (std::uint16_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(std::uint16_t(base + corner));
    }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) { indices_.insert(indices_.end(), {a, b, c}); }
    std::uint16_t Count() const { return static_cast<std::uint16_t>(vertices_.size()); }
    void Submit() {
        if (visible_) Draw2D::Triangles(sprite_.texture, vertices_, indices_, element_.clip);
    }

private:
    const UiElement& element_;
    const Sprite& sprite_;
    Color color_;
    bool visible_ = true;
    std::vector<Draw2D::Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

/// Splits [0, 1) at `offset` so a scrolled picture wraps inside its own part of the atlas: each piece gives where
/// it lies in the rectangle and which texture span it shows.
std::vector<std::pair<Vec2, Vec2>> ScrollPieces(float offset) {
    // Subtracting the floor brings negative offsets into range too: -0.25 becomes 0.75.
    offset -= std::floor(offset);
    if (offset <= 0) return {{{0, 1}, {0, 1}}};
    // With an offset of 0.25, the first three quarters of the rectangle show the texture from 0.25
    // to 1, and the last quarter shows 0 to 0.25.
    return {{{0, 1 - offset}, {offset, 1}}, {{1 - offset, 1}, {0, offset}}};
}

float Lerp1(float a, float b, float t) { return a + (b - a) * t; }

void DrawScrolled(Mesh& mesh, const UiRect& rect, Vec2 scroll) {
    // Each axis gives one or two pieces, so the picture takes one, two or four quads.
    for (const auto& [xs, us] : ScrollPieces(scroll.x))
        for (const auto& [ys, vs] : ScrollPieces(scroll.y))
            mesh.Quad({Lerp1(rect.min.x, rect.max.x, xs.x), Lerp1(rect.min.y, rect.max.y, ys.x)},
                      {Lerp1(rect.min.x, rect.max.x, xs.y), Lerp1(rect.min.y, rect.max.y, ys.y)}, {us.x, vs.x},
                      {us.y, vs.y});
}

void DrawSliced(Mesh& mesh, const UiRect& rect, const Sprite& sprite, float scale) {
    Vec4 border = sprite.border * scale;
    // A rectangle smaller than its borders shrinks them in proportion rather than folding over.
    const Vec2 size = rect.Size();
    // Borders of 60 and 60 in a width of 90 give 0.75, so each becomes 45 and the middle column
    // has no width. Borders that fit keep a factor of 1.
    const float fitX = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
    border *= Vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {rect.min.x, rect.min.x + border.x, rect.max.x - border.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y, rect.max.y - border.w, rect.max.y};
    // Texture cuts use the sprite's own border, not the scaled one, so a shrunken border still
    // shows all of its art: a border of 16 on a sprite 64 wide cuts at 0.25.
    const float us[4] = {0, sprite.border.x / sprite.size.x, 1 - sprite.border.z / sprite.size.x, 1};
    const float vs[4] = {0, sprite.border.y / sprite.size.y, 1 - sprite.border.w / sprite.size.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            mesh.Quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                      {us[column + 1], vs[row + 1]});
}

/// Where a ray from the centre at `degrees` (clockwise from the top) leaves the rectangle, as a 0..1 point.
Vec2 EdgePoint(float degrees) {
    // Sine for x and cosine for y make 0 degrees point up and angles grow clockwise.
    const Vec2 direction{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
    // The larger component reaches its side first. At 45 degrees both are about 0.707, so the
    // reach is 0.707 and the point is the corner (1, 1).
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2(0.5f) + direction * reach;
}

void DrawRadial(Mesh& mesh, const UiRect& rect, float amount, int origin, bool clockwise) {
    // Each origin step is a quarter turn clockwise from the top; the double remainder also wraps
    // negative values, so -1 becomes 3 and starts at 270 degrees.
    const float start = 90.0f * static_cast<float>(((origin % 4) + 4) % 4);
    const float sweep = 360.0f * Clamp01(amount) * (clockwise ? 1.0f : -1.0f);
    // Corners lie at 45 + 90k degrees; between them the edge is straight, so they are all the fan needs.
    std::vector<float> angles{start};
    // The start lies between 0 and 270 and the sweep is at most 360 either way, so angles stay
    // within -270 to 630, well inside the corners tried here.
    for (int k = -8; k <= 8; ++k) {
        const float corner = 45.0f + 90.0f * static_cast<float>(k);
        // Measured in the direction of the sweep. A clockwise half from the top takes the corners
        // at 45 and 135, giving the angles 0, 45, 135 and 180. A corner exactly at either end is
        // left out, since both ends are added separately.
        const float along = (corner - start) * (clockwise ? 1.0f : -1.0f);
        if (along > 0 && along < std::abs(sweep)) angles.push_back(corner);
    }
    // The start keeps first place; the corners were found in rising order, which an anticlockwise
    // fan needs reversed.
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return clockwise ? a < b : a > b; });
    angles.push_back(start + sweep);
    const auto at = [&](Vec2 fraction) { return rect.min + rect.Size() * fraction; };
    const std::uint16_t centre = mesh.Count();
    mesh.Point(at(Vec2(0.5f)), Vec2(0.5f));
    for (float angle : angles) {
        const Vec2 edge = EdgePoint(angle);
        mesh.Point(at(edge), edge);
    }
    // The edge points follow the centre in the mesh, so n angles make n - 1 triangles.
    for (std::uint16_t i = 1; i + 1 < static_cast<std::uint16_t>(angles.size() + 1); ++i)
        mesh.Triangle(centre, std::uint16_t(centre + i), std::uint16_t(centre + i + 1));
}

void DrawBar(Mesh& mesh, UiRect rect, float amount, bool vertical, bool fromFar) {
    amount = Clamp01(amount);
    Vec2 uvMin{0}, uvMax{1};
    const int axis = vertical ? 1 : 0;
    const float length = rect.max[axis] - rect.min[axis];
    // The texture is cut by the same fraction as the rectangle, so filling uncovers the picture
    // instead of stretching it. A bar 200 long at 0.25 from the far end covers its last 50 units
    // and shows the texture from 0.75 to 1.
    if (fromFar) {
        rect.min[axis] = rect.max[axis] - length * amount;
        uvMin[axis] = 1 - amount;
    } else {
        rect.max[axis] = rect.min[axis] + length * amount;
        uvMax[axis] = amount;
    }
    mesh.Quad(rect.min, rect.max, uvMin, uvMax);
}

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("kind", &Image::kind);
    type.Field("fillMethod", &Image::fillMethod);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillOrigin", &Image::fillOrigin);
    type.Field("fillClockwise", &Image::fillClockwise);
    type.Field("uvScroll", &Image::uvScroll);
    type.Field("uvOffset", &Image::uvOffset);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("sliceScale", &Image::sliceScale);
}

void Image::SetSprite(std::string name) {
    sprite = AssetName<"sprite">(std::move(name));
    // A new name earns its own report. An inactive image is not checked now, because WhenEnabled
    // will do it.
    reported_ = false;
    if (IsActiveAndEnabled()) Resolved();
}

// Frames are drawn only when someone looks; a wrong name must still be heard of in a game played undrawn.
void Image::WhenEnabled() { Resolved(); }

const Sprite& Image::Resolved() {
    if (sprite)
        if (const Sprite* found = Sprites::Find(sprite.Name())) return *found;
    if (sprite && !reported_) {
        // Draw comes through here every time, so the flag limits a wrong name to one message.
        reported_ = true;
        Log::Error("{}: no sprite named \"{}\"", DebugName(), sprite.Name());
    }
    // An image with no name set also ends here, without a report.
    return *Sprites::Find("White");
}

void Image::Draw(const UiElement& element) {
    const Sprite& picture = Resolved();
    Mesh mesh(element, picture, color.WithAlpha(color.a * element.alpha));
    UiRect rect = element.placement.local;
    switch (kind) {
    case ImageKind::Sliced:
        DrawSliced(mesh, rect, picture, sliceScale);
        break;
    case ImageKind::Filled:
        // `fillOrigin` is read in two ways: quarter turns for a radial fill, while for a bar 1
        // means filling from the right or top end.
        if (fillMethod == FillMethod::Radial)
            DrawRadial(mesh, rect, fillAmount, fillOrigin, fillClockwise);
        else
            DrawBar(mesh, rect, fillAmount, fillMethod == FillMethod::Vertical, fillOrigin == 1);
        break;
    case ImageKind::Simple:
        if (preserveAspect && picture.size.x > 0 && picture.size.y > 0) {
            const Vec2 size = rect.Size();
            // The smaller ratio fits the whole picture: a 100 by 50 sprite in a 200 by 200
            // rectangle gets 2 and is shown at 200 by 100, centred.
            const float fit = std::min(size.x / picture.size.x, size.y / picture.size.y);
            const Vec2 shown = picture.size * fit;
            rect = {rect.Center() - shown * 0.5f, rect.Center() + shown * 0.5f};
        }
        // Wrapped in double first, so the picture still slides smoothly after hours of play.
        DrawScrolled(mesh, rect,
                     Vec2{static_cast<float>(std::fmod(uvScroll.x * Time::RealNow(), 1.0)),
                          static_cast<float>(std::fmod(uvScroll.y * Time::RealNow(), 1.0))} +
                         uvOffset);
        break;
    }
    mesh.Submit();
}

} // namespace engine
