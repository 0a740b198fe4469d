/*
 * Draws the scene's meshes in two passes, first into a depth map seen from the sun, then in colour
 * from the camera. StartWorldPass builds the programs and the map, MakeView captures a camera,
 * DrawShadows fills the map and returns the setup that DrawWorld needs to look it up. Both passes
 * gather visible parts into one shared item list and batch them into one shared group list, so
 * each pass overwrites what the other left there. DrawWorld goes from solid parts to outlines to
 * see-through parts, because blending needs the solid depth and colour in place.
 */
#include <algorithm>
#include <unordered_map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Transform.h"

namespace engine::drawing {
namespace {

constexpr int kShadowMapSize = 1024;
// The sun's box reaches this far above the focus, so tall casters outside the view still shade it.
constexpr float kShadowDepthMargin = 30.0f;
// Of the shadow distance: the radius of ground around the camera's focus that receives shadows.
constexpr float kShadowRadiusShare = 0.6f;
// Slightly below 1, so rounding in the multiplied alphas does not push a solid part into the
// blended path. A fade of 0.99 on opaque colours is already see-through.
constexpr float kTransparentAlpha = 0.995f;

// One part to draw. The pointers reach into models and renderers, so an item is good only within
// the pass that gathered it.
struct Item {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    InstanceData data;
    Color outlineColor;
    float outlineWidth = 0;
    // Distance along the view direction, filled in by DrawWorld just for the parts it blends.
    float depth = 0;
    /// The fades of a model seen through by piece while one of its pieces is faded; null otherwise.
    const std::vector<float>* pieceFades = nullptr;
};

struct Group {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::vector<InstanceData> instances;
};

struct State {
    GlProgram world;
    GlProgram shadow;
    GLuint shadowFbo = 0;
    GLuint shadowMap = 0;
    std::vector<Item> items;
    std::vector<Group> groups;
};

// Made by S() on first use. ReleaseWorldPass frees the GL objects inside but keeps the state
// itself, so the lists hold on to their storage.
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Every visible part of every renderer, in the order renderers were enabled.
void Gather(const Frustum& frustum, bool forShadows, std::vector<Item>& out) {
    out.clear();
    // Culled parts are counted for the camera only; the shadow gather would otherwise count the
    // same part twice.
    FrameCounts& counts = Counts();
    for (MeshRenderer* renderer : Registry<MeshRenderer>::All()) {
        if (forShadows && !renderer->castShadows) continue;
        const Model* model = renderer->GetModel();
        if (!model) continue;
        const auto& transforms = renderer->PartTransforms();
        const Material& material = renderer->GetMaterial();
        const Vec2 arc = renderer->Arc();
        for (std::size_t i = 0; i < model->parts.size(); ++i) {
            const Mesh& mesh = model->parts[i].mesh;
            if (mesh.vertices.empty()) continue;
            // Bounds are moved into world space before the test, since the frustum planes come
            // from a world-space matrix.
            const Mat4& matrix = transforms[i]->LocalToWorld();
            if (!frustum.Intersects(mesh.bounds.Transformed(matrix))) {
                if (!forShadows) ++counts.culled;
                continue;
            }
            Item item;
            item.mesh = &mesh;
            item.material = &material;
            // The fade is left out for shadows, so a renderer faded to 0.3 still casts a full one.
            // The last vector packs the arc in x and y, shadow receiving in z, and the outline
            // width in w, which stays 0 except while outlines are drawn.
            item.data = {matrix,
                         renderer->color.ToVec4() * Vec4(1, 1, 1, forShadows ? 1.0f : Clamp01(renderer->fade)),
                         renderer->emissionColor.ToVec4(),
                         {arc.x, arc.y, renderer->receiveShadows ? 1.0f : 0.0f, 0}};
            item.outlineColor = renderer->outlineColor;
            item.outlineWidth = renderer->outlineWidth;
            if (!forShadows && model->pieceCount > 0 && !renderer->pieceFades.empty())
                item.pieceFades = &renderer->pieceFades;
            out.push_back(item);
        }
    }
}

// Multiplies the instance's alpha with the material's: 0.9 times 1 gives 0.9, below the limit, so
// the part is blended. A material marked transparent is blended whatever its alpha.
bool IsTransparent(const Item& item) {
    return item.material->transparent || item.data.tint.a * item.material->color.a < kTransparentAlpha;
}

// Whole apart from some of its pieces: drawn alone, in two halves.
bool IsPieced(const Item& item) { return item.pieceFades && !IsTransparent(item); }

// Selects which half of a pieced item the shader draws: pass 0 during the solid stage, pass 1
// during the blended one. A null item switches pieces off, which has to follow pieced draws
// because uniforms keep their values.
void SetPieces(GlProgram& program, const Item* item, int pass) {
    program.Set("uPieces", item ? 1 : 0);
    program.Set("uPiecePass", pass);
    if (!item) return;
    // Unused slots are whole; the array in the shader has room for Model::kMostPieces.
    std::vector<float> fades(Model::kMostPieces, 1.0f);
    // Copies no more than the shader's array holds; a longer list is cut and a shorter one leaves
    // the remaining pieces at 1.
    std::copy_n(item->pieceFades->begin(), std::min<std::size_t>(fades.size(), item->pieceFades->size()),
                fades.begin());
    program.Set("uPieceFades", fades);
}

// Parts that share a mesh and a material go out in one instanced call.
void GroupItems(const std::vector<Item>& items, bool (*keep)(const Item&), std::vector<Group>& groups) {
    groups.clear();
    std::unordered_map<std::uint64_t, std::unordered_map<const Material*, std::size_t>> index;
    for (const Item& item : items) {
        if (!keep(item)) continue;
        // The group's future index is offered as the value. If the pair is new, it is exactly
        // where push_back puts the group; otherwise the stored index stands. Three items with
        // materials A, B, A give groups 0 and 1, the first with two instances.
        auto [at, isNew] = index[item.mesh->version].try_emplace(item.material, groups.size());
        if (isNew) groups.push_back({item.mesh, item.material, {}});
        groups[at->second].instances.push_back(item.data);
    }
}

// Expects the right program in use with its uniforms set. Triangles are counted per instance, so a
// mesh of 200 drawn 3 times adds 600.
void DrawGroup(const Mesh& mesh, const InstanceData* instances, std::size_t count) {
    const MeshBuffer& buffer = BufferFor(mesh);
    glBindVertexArray(buffer.vao);
    BindInstances(instances, count);
    glDrawArraysInstanced(GL_TRIANGLES, 0, buffer.vertexCount, static_cast<GLsizei>(count));
    CountDraw(mesh.TriangleCount() * static_cast<int>(count));
}

void SetMaterial(GlProgram& program, const Material& material) {
    program.Set("uMaterialColor", material.color.ToVec4());
    program.Set("uMaterialEmission", material.emission.ToVec4());
    program.Set("uUnlit", material.unlit ? 1 : 0);
}

// Sets what stays the same for the whole pass; the program must be in use. Without a sun the
// direction points straight up and the colour is black, leaving the shader valid input and no
// sunlight.
void SetSceneUniforms(GlProgram& program, const View& view, const ShadowSetup& shadow) {
    const Ambient& ambient = RenderSettings::GetAmbient();
    const Light* sun = Light::Sun();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uShadowMatrix", shadow.lookup);
    program.Set("uCamera", view.position);
    program.Set("uToSun", sun ? -sun->Direction() : Vec3(0, 1, 0));
    program.Set("uSunColor", sun ? Vec3(sun->color.ToVec4()) * sun->intensity : Vec3(0));
    program.Set("uShadowStrength", sun ? Clamp01(sun->shadowStrength) : 0.0f);
    program.Set("uShadows", shadow.active ? 1 : 0);
    // This is a texture unit, not a texture name; it must match the GL_TEXTURE1 that DrawWorld
    // binds the map to.
    program.Set("uShadowMap", 1);
    program.Set("uShadowTexel", Vec2(1.0f / kShadowMapSize));
    program.Set("uSky", Vec3(ambient.sky.ToVec4()));
    program.Set("uEquator", Vec3(ambient.equator.ToVec4()));
    program.Set("uGround", Vec3(ambient.ground.ToVec4()));
    program.Set("uFogColor", Vec3(ambient.fogColor.ToVec4()));
    program.Set("uFog", Vec2(ambient.fogStart, ambient.fogEnd));
    // Outline and piece modes are cleared here so that each pass starts from plain drawing.
    program.Set("uOutline", 0);
    program.Set("uPieces", 0);
}

Vec3 ShadowFocus(const View& view, float distance) {
    // Where the camera looks at the ground, as far as shadows reach; the sky half of the view casts nothing.
    float along = distance * 0.5f;
    // Solves for the ground at height 0: from a height of 10 with forward.y at -0.5, along is 20.
    // The limit of -0.05 keeps near-level views from dividing by almost nothing; they use half the
    // shadow distance instead.
    if (view.forward.y < -0.05f) along = std::clamp(-view.position.y / view.forward.y, 0.0f, distance);
    return view.position + view.forward * along;
}

} // namespace

// Needs a current GL context. Returns false if either program fails to build or the framebuffer is
// incomplete, and the caller still has ReleaseWorldPass to free what was made.
bool StartWorldPass() {
    State& s = S();
    if (!s.world.Build("world", shaders::kWorldVertex, shaders::kWorldFragment)) return false;
    if (!s.shadow.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment)) return false;
    glGenTextures(1, &s.shadowMap);
    glBindTexture(GL_TEXTURE_2D, s.shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes the sampler return the result of a depth comparison instead of the depth; with linear
    // filtering this softens shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &s.shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowMap, 0);
    const GLenum none = GL_NONE;
    // The framebuffer has depth alone, so colour writes and reads are turned off for it.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void ReleaseWorldPass() {
    State& s = S();
    s.world.Release();
    s.shadow.Release();
    glDeleteFramebuffers(1, &s.shadowFbo);
    glDeleteTextures(1, &s.shadowMap);
    // GL ignores the name 0 on deletion, so the zeroed names make a repeated delete harmless.
    s.shadowFbo = s.shadowMap = 0;
}

// Returns an inactive setup when there is no casting sun, no shadow distance or a camera without
// shadows. After drawing, the shadow framebuffer and its viewport remain set; DrawWorld sets
// neither, so the target must be bound in between.
ShadowSetup DrawShadows(const View& view) {
    State& s = S();
    ShadowSetup setup;
    const Light* sun = Light::Sun();
    const float distance = RenderSettings::GetQuality().shadowDistance;
    if (!sun || !sun->castShadows || distance <= 0 || !view.camera || !view.camera->renderShadows) return setup;

    const float radius = distance * kShadowRadiusShare;
    const float depth = radius + kShadowDepthMargin;
    const Quat rotation = LookRotation(sun->Direction());
    Vec3 focus = ShadowFocus(view, distance);
    // Whole texels only, so the shadows' edges hold still while the camera glides.
    const float texel = 2 * radius / kShadowMapSize;
    Vec3 inLight = glm::inverse(rotation) * focus;
    // A distance of 50 gives a radius of 30 and a texel of 60 / 1024, about 0.0586. A focus at x =
    // 10 is 170.67 texels, so it snaps to 170, about 9.961. Snapping happens in the light's axes
    // because those are the map's axes.
    inLight.x = std::floor(inLight.x / texel) * texel;
    inLight.y = std::floor(inLight.y / texel) * texel;
    focus = rotation * inLight;
    const Mat4 lightView =
        glm::inverse(glm::translate(Mat4(1), focus - sun->Direction() * depth) * glm::mat4_cast(rotation));
    // The light sits depth behind the focus and the box is twice as deep, so the focus falls in
    // the middle. With a radius of 30, that is 60 into a range of 120.
    const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2 * depth);
    setup.viewProjection = projection * lightView;
    // Maps clip coordinates from -1..1 to the 0..1 of texture lookups, depth included: -1 * 0.5 +
    // 0.5 = 0 and 1 * 0.5 + 0.5 = 1.
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    setup.lookup = bias * setup.viewProjection;
    setup.texel = texel;
    setup.active = true;

    Gather(Frustum::FromMatrix(setup.viewProjection), true, s.items);
    // Parts with a see-through colour or material cast nothing. Pieced models cast whole, as the
    // shadow gather leaves their fades out.
    GroupItems(s.items, [](const Item& item) { return !IsTransparent(item); }, s.groups);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFbo);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Depth writes must be on before the clear, since glClear obeys the depth mask.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Pushes the stored depths away from the light so that lit surfaces do not shade themselves.
    // It is switched off again below because the world pass would inherit it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    s.shadow.Use();
    s.shadow.Set("uViewProjection", setup.viewProjection);
    for (const Group& group : s.groups) DrawGroup(*group.mesh, group.instances.data(), group.instances.size());
    glDisable(GL_POLYGON_OFFSET_FILL);
    return setup;
}

void DrawWorld(const View& view, const ShadowSetup& shadow) {
    State& s = S();
    Gather(view.frustum, false, s.items);
    Counts().instances += static_cast<int>(s.items.size());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.shadowMap);
    // Back to unit 0, so later texture binds do not replace the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    s.world.Use();
    SetSceneUniforms(s.world, view, shadow);

    GroupItems(s.items, [](const Item& item) { return !IsTransparent(item) && !IsPieced(item); }, s.groups);
    for (const Group& group : s.groups) {
        SetMaterial(s.world, *group.material);
        DrawGroup(*group.mesh, group.instances.data(), group.instances.size());
    }
    // Piece fades are uniforms, shared by a whole draw call, so these items cannot be instanced
    // together.
    for (const Item& item : s.items) {
        if (!IsPieced(item)) continue;
        SetPieces(s.world, &item, 0);
        SetMaterial(s.world, *item.material);
        DrawGroup(*item.mesh, &item.data, 1);
    }
    SetPieces(s.world, nullptr, 0);

    // Outlines are the model blown up a little and seen from inside, so only the rim shows around it.
    s.world.Set("uOutline", 1);
    glCullFace(GL_FRONT);
    for (Item& item : s.items) {
        if (item.outlineWidth <= 0) continue;
        // Works on a copy, because the item's own tint and parameters are needed again if it is
        // blended below.
        InstanceData outline = item.data;
        outline.tint = item.outlineColor.ToVec4();
        outline.params.w = item.outlineWidth;
        s.world.Set("uCentre", item.mesh->bounds.Centre());
        DrawGroup(*item.mesh, &outline, 1);
    }
    s.world.Set("uOutline", 0);
    glCullFace(GL_BACK);

    // See-through parts go last, far to near, blended over the world without hiding each other.
    std::vector<Item*> clear;
    for (Item& item : s.items)
        if (IsTransparent(item) || IsPieced(item)) {
            // Uses the part's origin, column 3 of its matrix, measured along the view direction.
            // Parts at 12 and 5 are drawn in that order.
            item.depth = glm::dot(Vec3(item.data.model[3]) - view.position, view.forward);
            clear.push_back(&item);
        }
    if (clear.empty()) return;
    // Stable, so parts at equal depth keep their gathered order and do not swap from frame to
    // frame.
    std::stable_sort(clear.begin(), clear.end(), [](const Item* a, const Item* b) { return a->depth > b->depth; });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item* item : clear) {
        // A pieced item now draws its faded half; a wholly see-through one ignores piece fades.
        SetPieces(s.world, IsPieced(*item) ? item : nullptr, 1);
        SetMaterial(s.world, *item->material);
        DrawGroup(*item->mesh, &item->data, 1);
    }
    SetPieces(s.world, nullptr, 0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The view keeps a pointer to the camera and must not outlive it. Its frustum comes from the same
// matrix that draws, so culling and drawing agree.
View MakeView(const Camera& camera, IVec2 size) {
    View view;
    view.camera = &camera;
    view.size = size;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.viewProjection = view.projection * view.view;
    const Transform& transform = camera.GetTransform();
    view.position = transform.Position();
    view.forward = transform.Forward();
    view.right = transform.Right();
    view.up = transform.Up();
    view.frustum = Frustum::FromMatrix(view.viewProjection);
    return view;
}

} // namespace engine::drawing
