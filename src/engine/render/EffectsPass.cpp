/*
 * Draws particles, trails and sprites as blended, camera-dependent quads in one pass. Each frame,
 * three builders append vertices to one list and record a piece per drawable; DrawEffects then
 * sorts the pieces, copies their vertices into that order, uploads them and draws runs that share
 * a texture. StartEffectsPass must have succeeded before drawing, and these entry points need a
 * current GL context. The lists live in shared state and are refilled on each draw.
 */
#include <algorithm>
#include <cstddef>

#include "engine/render/GlProgram.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine::drawing {
namespace {

// The value travels to the shader as a float in the third component of each vertex's params.
enum class Kind { Picture = 0, Dot = 1, Ribbon = 2 };

// The field sizes and offsets are repeated in the attribute setup of StartEffectsPass, so a change
// here needs one there.
struct EffectVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
    // Holds glow, arc, kind and an unused 0. Particles and trails pass 1 as the arc; sprites pass
    // their own, clamped to 0..1.
    Vec4 params;
    Vec2 local;
};

// One drawable's vertices, sorted as a whole by its order and then far to near.
struct Piece {
    int sortingOrder = 0;
    float depth = 0;
    TextureId texture;
    // Counts from the start of the built list, not the sorted one.
    std::size_t first = 0;
    std::size_t count = 0;
};

struct State {
    GlProgram program;
    GLuint vao = 0;
    GLuint vbo = 0;
    std::vector<EffectVertex> built;
    std::vector<EffectVertex> sorted;
    std::vector<Piece> pieces;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Emits six vertices, corners 0, 1, 2 and then 0, 2, 3, so the corners must go round the quad in
// order. BuildTrails relies on this sequence when it recolours vertices.
void AddQuad(std::vector<EffectVertex>& out, const Vec3 (&corners)[4], Vec2 uvMin, Vec2 uvMax, Vec4 color,
             Vec4 params) {
    const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    static constexpr Vec2 kLocal[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({corners[i], uv[i], color, params, kLocal[i]});
}

// Distance along the view direction, not straight-line distance; it is negative for a point behind
// the camera.
float DepthOf(const View& view, Vec3 point) { return glm::dot(point - view.position, view.forward); }

void BuildParticles(const View& view, State& s) {
    for (ParticleSystem* system : Registry<ParticleSystem>::All()) {
        if (system->ParticleCount() == 0) continue;
        // The whole system gets one depth, taken from its object's position, so its particles are
        // drawn in their stored order and not sorted among themselves.
        Piece piece{system->sortingOrder, DepthOf(view, system->GetTransform().Position()), {}, s.built.size(), 0};
        const Mat4 toWorld = system->SimulationToWorld();
        const bool stretched = system->look == ParticleLook::Stretched;
        const Vec4 params{system->glow, 1, static_cast<float>(stretched ? Kind::Ribbon : Kind::Dot), 0};
        for (const Particle& particle : system->Particles()) {
            // Life runs from 0 to 1 and drives both size and colour: at age 1 of a lifetime of 4,
            // t is 0.25, and an end size of 0 leaves three quarters of the particle's size.
            const float t = Clamp01(particle.age / particle.lifetime);
            const float size = particle.size * Lerp(1.0f, system->endSize, t);
            const Vec4 color = Lerp(system->startColor, system->endColor, t).ToVec4();
            const Vec3 p = Vec3(toWorld * Vec4(particle.position, 1));
            if (!stretched) {
                const Vec3 r = view.right * size * 0.5f, u = view.up * size * 0.5f;
                const Vec3 corners[4] = {p - r - u, p + r - u, p + r + u, p - r + u};
                AddQuad(s.built, corners, {0, 0}, {1, 1}, color, params);
                continue;
            }
            // The 0 in w keeps the matrix's translation out of the velocity, which is a direction
            // and not a place.
            const Vec3 velocity = Vec3(toWorld * Vec4(particle.velocity, 0));
            const Vec3 tail = p - velocity * system->stretch;
            // The cross product gives a width direction that turns the streak's flat side to the
            // camera. It vanishes when the particle is still or moves straight along the line of
            // sight; normalising it would then divide by zero, so the camera's right is used.
            Vec3 side = glm::cross(p - tail, view.position - p);
            side = glm::length(side) > 1e-6f ? glm::normalize(side) * size * 0.5f : view.right * size * 0.5f;
            const Vec3 corners[4] = {tail - side, p - side, p + side, tail + side};
            AddQuad(s.built, corners, {0, 0}, {1, 1}, color, params);
        }
        piece.count = s.built.size() - piece.first;
        s.pieces.push_back(piece);
    }
}

void BuildTrails(const View& view, State& s) {
    const double now = Time::Now();
    for (TrailRenderer* trail : Registry<TrailRenderer>::All()) {
        const auto& points = trail->Points();
        if (points.size() < 2) continue;
        // The last point, the trail's newest, stands for the whole ribbon in the depth sort.
        Piece piece{trail->sortingOrder, DepthOf(view, points.back().position), {}, s.built.size(), 0};
        const Vec4 params{trail->glow, 1, static_cast<float>(Kind::Ribbon), 0};
        auto edge = [&](std::size_t i, Vec3& left, Vec3& right, Vec4& color) {
            const Vec3 p = points[i].position;
            // The direction spans both neighbours, and at the ends just the one that exists: of
            // three points, the middle one uses the third minus the first. Adjoining quads compute
            // the same edge at their common point, so the ribbon has no gaps.
            const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
            // The lower limit on the time avoids division by zero. With a time of 2 seconds, a
            // point born half a second ago has age 0.25.
            const float age = Clamp01(static_cast<float>(now - points[i].bornAt) / std::max(trail->time, 1e-3f));
            const float width = Lerp(trail->startWidth, trail->endWidth, age);
            Vec3 side = glm::cross(along, view.position - p);
            // Where the ribbon runs straight at the camera, it has no usable width direction and
            // shrinks to zero width there.
            side = glm::length(side) > 1e-6f ? glm::normalize(side) * width * 0.5f : Vec3(0);
            left = p - side;
            right = p + side;
            color = Lerp(trail->startColor, trail->endColor, age).ToVec4();
        };
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            Vec3 l0, r0, l1, r1;
            Vec4 c0, c1;
            edge(i, l0, r0, c0);
            edge(i + 1, l1, r1, c1);
            const Vec3 corners[4] = {l0, l1, r1, r0};
            // Noted before the quad is added: its newer corners, 1 and 2, land at offsets 1, 2 and
            // 4 from here.
            const std::size_t at = s.built.size();
            AddQuad(s.built, corners, {0, 0}, {1, 1}, c0, params);
            // Colour runs along the ribbon: the newer end of each quad takes the newer point's colour.
            s.built[at + 1].color = s.built[at + 2].color = s.built[at + 4].color = c1;
        }
        piece.count = s.built.size() - piece.first;
        s.pieces.push_back(piece);
    }
}

void BuildSprites(const View& view, State& s) {
    for (SpriteRenderer* sprite : Registry<SpriteRenderer>::All()) {
        const Transform& transform = sprite->GetTransform();
        Vec3 centre = transform.Position();
        Vec4 tint = sprite->tint.ToVec4();
        if (view.camera) {
            // Starts at zero so that the centre stays put if ShownThrough writes no offset. The
            // fade and the offset are applied before the depth is measured, so sorting uses the
            // place where the sprite is drawn.
            Vec3 moved(0);
            tint.a *= sprite->ShownThrough(*view.camera, &moved);
            centre += moved;
        }
        if (tint.a <= 0) continue;
        const Vec3 scale = transform.LossyScale();
        const Vec2 half = sprite->size * Vec2(scale.x, scale.y) * 0.5f;
        const Vec3 r = (sprite->billboard ? view.right : transform.Right()) * half.x;
        const Vec3 u = (sprite->billboard ? view.up : transform.Up()) * half.y;
        const SpriteImage image = sprite->Resolved();
        // A sprite with no picture of its own is a soft round spot: a marker, a glow, a shadow under a pickup.
        const Kind kind = image.texture == Draw2D::White() ? Kind::Dot : Kind::Picture;
        Piece piece{sprite->sortingOrder, DepthOf(view, centre), image.texture, s.built.size(), 6};
        const Vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
        AddQuad(s.built, corners, image.uvMin, image.uvMax, tint,
                {sprite->glow, Clamp01(sprite->arc), static_cast<float>(kind), 0});
        s.pieces.push_back(piece);
    }
}

} // namespace

// Returns false before creating any GL object if the shader does not build.
bool StartEffectsPass() {
    State& s = S();
    if (!s.program.Build("effects", shaders::kEffectsVertex, shaders::kEffectsFragment)) return false;
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glBindVertexArray(s.vao);
    // The buffer must be bound before the attributes are described, because each attribute pointer
    // records the buffer bound at that moment and reads its last argument as a byte offset into
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    constexpr auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(EffectVertex, position));
    attribute(1, 2, offsetof(EffectVertex, uv));
    attribute(2, 4, offsetof(EffectVertex, color));
    attribute(3, 4, offsetof(EffectVertex, params));
    attribute(4, 2, offsetof(EffectVertex, local));
    glBindVertexArray(0);
    return true;
}

void ReleaseEffectsPass() {
    State& s = S();
    s.program.Release();
    glDeleteVertexArrays(1, &s.vao);
    glDeleteBuffers(1, &s.vbo);
    // Zeroed names make a second release harmless, as GL ignores deletion of name 0.
    s.vao = s.vbo = 0;
}

void DrawEffects(const View& view) {
    State& s = S();
    s.built.clear();
    s.pieces.clear();
    BuildParticles(view, s);
    BuildTrails(view, s);
    BuildSprites(view, s);
    if (s.pieces.empty()) return;
    // Lower sorting orders are drawn first, and within one order the farther piece goes first so
    // that nearer ones blend over it. Stability keeps ties in build order: particles, trails, then
    // sprites.
    std::stable_sort(s.pieces.begin(), s.pieces.end(), [](const Piece& a, const Piece& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });
    s.sorted.clear();
    for (const Piece& piece : s.pieces)
        s.sorted.insert(s.sorted.end(), s.built.begin() + static_cast<std::ptrdiff_t>(piece.first),
                        s.built.begin() + static_cast<std::ptrdiff_t>(piece.first + piece.count));

    const Ambient& ambient = RenderSettings::GetAmbient();
    const Light* sun = Light::Sun();
    // One tint serves the whole pass: the equator ambient plus 0.6 of the sun's light, or the
    // ambient alone when there is no sun.
    const Vec3 lightTint =
        Vec3(ambient.equator.ToVec4()) + (sun ? Vec3(sun->color.ToVec4()) * sun->intensity * 0.6f : Vec3(0));
    s.program.Use();
    s.program.Set("uViewProjection", view.viewProjection);
    s.program.Set("uCamera", view.position);
    s.program.Set("uFogColor", Vec3(ambient.fogColor.ToVec4()));
    s.program.Set("uFog", Vec2(ambient.fogStart, ambient.fogEnd));
    s.program.Set("uLightTint", lightTint);
    s.program.Set("uTexture", 0);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.sorted.size() * sizeof(EffectVertex)), s.sorted.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that coverage adds up properly in the target.
    // Half-transparent over opaque gives 0.5 + 1 * 0.5 = 1; with source alpha as the factor it
    // would fall to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Pieces are still hidden by nearer geometry in the depth buffer but write no depth
    // themselves, so one translucent quad cannot cut out another drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.pieces.size(); ++i) {
        const std::size_t count = s.pieces[i].count;
        // Starts as this piece's end and grows while the next texture matches. Two pieces of 12
        // and 6 vertices with one texture become a single draw of 18, counted as 6 triangles. Only
        // neighbours are joined, which preserves the sorted order.
        std::size_t end = start + count;
        // Neighbours with the same picture go out together.
        while (i + 1 < s.pieces.size() && s.pieces[i + 1].texture == s.pieces[i].texture) end += s.pieces[++i].count;
        glBindTexture(GL_TEXTURE_2D, TextureFor(s.pieces[i].texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start), static_cast<GLsizei>(end - start));
        CountDraw(static_cast<int>((end - start) / 3));
        start = end;
    }
    // Depth writes must come back on, since the mask also blocks clearing the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace engine::drawing
