// What the renderer's passes share inside the engine: GL buffers and textures, the view being drawn, the counts.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

namespace drawing {

/// The camera a pass draws for, worked out once.
struct View {
    const Camera* camera = nullptr;
    Mat4 view{1};
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Frustum frustum;
    IVec2 size{1};
};

/// `size` is what the view is drawn into; its shape is the camera's own (the screen's or its image's).
View MakeView(const Camera& camera, IVec2 size);

/// The sun's view for this frame; `active` false when nothing casts shadows.
struct ShadowSetup {
    bool active = false;
    Mat4 viewProjection{1};
    /// World to shadow-map coordinates in 0..1.
    Mat4 lookup{1};
    float texel = 1;
};

/// The counts of the frame being drawn, and which frame of drawing it is.
struct FrameCounts : RenderStats {
    std::int64_t frame = 0;
};
FrameCounts& Counts();
void CountDraw(int triangles);

/// A mesh's vertex buffer and layout, uploaded again whenever its version changes.
struct MeshBuffer {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLsizei vertexCount = 0;
    std::uint64_t version = 0;
    std::int64_t usedFrame = 0;
};
MeshBuffer& BufferFor(const Mesh& mesh);

/// One instance of a model part: where it is and how it is tinted.
struct InstanceData {
    Mat4 model{1};
    Vec4 tint{1};
    Vec4 glow{0};
    /// arc1, arc2, receives shadows (0 or 1), outline width.
    Vec4 params{0};
};
/// Uploads instances into the shared instance buffer and points the bound mesh's instance inputs at them.
void BindInstances(const InstanceData* instances, std::size_t count);

/// The GL texture behind an interface or sprite texture, or the white one when it is unknown.
GLuint TextureFor(TextureId id);
IVec2 TextureSize(TextureId id);
/// Takes Draw2D's new and changed pixels and frees destroyed textures.
void SyncTextures();

void StartResources();
void ReleaseResources();
/// Frees mesh buffers that no drawn mesh has used for a while.
void ForgetUnusedMeshes(std::int64_t frame);

/// The passes, in the order a frame runs them; each builds its shaders at start.
bool StartWorldPass();
void ReleaseWorldPass();
bool StartEffectsPass();
void ReleaseEffectsPass();
bool StartInterfacePass();
void ReleaseInterfacePass();
ShadowSetup DrawShadows(const View& view);
void DrawWorld(const View& view, const ShadowSetup& shadow);
void DrawEffects(const View& view);
/// World labels first, then the interface queue, over whatever is in the bound framebuffer.
void DrawInterface(IVec2 screen, const View* view);

/// Where the world is drawn before the post pass scales it to the window.
bool StartTargets();
void ReleaseTargets();
/// Binds the world target at the render size for this window size and quality; returns that size.
IVec2 BeginWorldTarget(IVec2 window);
/// Resolves the world target and draws it onto the bound window framebuffer at `window` size.
void FinishWorldTarget(IVec2 window);
/// Binds the framebuffer of a camera's image; false when it cannot be made.
bool BeginTextureTarget(TextureId texture, IVec2 size);
/// Frees the framebuffer drawn into a texture that is going away.
void ForgetTextureTarget(TextureId texture);

} // namespace drawing
} // namespace engine
