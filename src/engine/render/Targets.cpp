/*
 * Keeps the framebuffers the world and cameras' images are drawn into, and puts the finished world
 * on the screen. BeginWorldTarget binds a target of the wanted size and sample count, remaking it
 * when either changes; FinishWorldTarget resolves it, makes the small glow copy and draws the
 * result to the window. BeginTextureTarget wraps a texture that belongs to others, keeping a
 * framebuffer and depth buffer for it by texture id. They share one State, and StartTargets has to
 * build the post program before FinishWorldTarget uses it. A current GL context is needed
 * throughout.
 */
#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"

namespace engine::drawing {
namespace {

// The glow copy is this many times smaller each way than the world.
constexpr int kGlowDivisor = 4;

// The post pass reads `texture`. With more than one sample the world is drawn into `multiFbo` and
// resolved into `fbo`; otherwise it goes straight into `fbo` and the multi names stay 0. Zero size
// and samples mark an empty target.
struct WorldTarget {
    IVec2 size{0};
    int samples = 0;
    GLuint texture = 0;
    GLuint depth = 0;
    GLuint fbo = 0;
    GLuint multiColor = 0;
    GLuint multiDepth = 0;
    GLuint multiFbo = 0;
    IVec2 glowSize{0};
    GLuint glow = 0;
    GLuint glowFbo = 0;
};

// `fbo` and `depth` are owned here, `texture` is only borrowed. It is remembered with `size` to
// notice when either has changed.
struct TextureTarget {
    GLuint fbo = 0;
    GLuint depth = 0;
    GLuint texture = 0;
    IVec2 size{0};
};

struct State {
    GlProgram post;
    // The post triangle has no vertex buffers, but a core desktop context still wants a vertex
    // array bound to draw.
    GLuint emptyVao = 0;
    // Stays 1, meaning no multisampling, until StartTargets asks the driver.
    GLint maxSamples = 1;
    WorldTarget world;
    std::unordered_map<std::uint32_t, TextureTarget> images;
};

State* state = nullptr;

// Made on first use. ReleaseTargets empties it but does not delete it.
State& S() {
    if (!state) state = new State();
    return *state;
}

// GL ignores the name 0 when deleting, so an empty or single-sampled target can be passed. The
// reset also makes the next BeginWorldTarget see a different size and build anew.
void Free(WorldTarget& t) {
    glDeleteTextures(1, &t.texture);
    glDeleteRenderbuffers(1, &t.depth);
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteRenderbuffers(1, &t.multiColor);
    glDeleteRenderbuffers(1, &t.multiDepth);
    glDeleteFramebuffers(1, &t.multiFbo);
    glDeleteTextures(1, &t.glow);
    glDeleteFramebuffers(1, &t.glowFbo);
    t = {};
}

GLuint Renderbuffer(GLenum format, IVec2 size, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    return id;
}

// glTexStorage2D fixes the size for good, which is why a resize makes a new texture. Clamping
// keeps samples near an edge from picking up the opposite side.
GLuint ColourTexture(IVec2 size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// Expects an emptied target, since the names in `t` are overwritten without being deleted. It
// leaves its last framebuffer bound.
void Make(WorldTarget& t, IVec2 size, int samples) {
    t.size = size;
    t.samples = samples;
    t.texture = ColourTexture(size);
    // 1920x1080 gives 480x270; the floor of 1 is for sides under 4 pixels, which would divide to
    // 0.
    t.glowSize = glm::max(size / kGlowDivisor, IVec2(1));
    t.glow = ColourTexture(t.glowSize);
    glGenFramebuffers(1, &t.glowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.glowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.glow, 0);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    // Only the framebuffer the world is drawn into needs depth; with multisampling `fbo` just
    // receives the resolved colour.
    if (samples <= 1) {
        t.depth = Renderbuffer(GL_DEPTH_COMPONENT24, size, 1);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        return;
    }
    t.multiColor = Renderbuffer(GL_RGBA8, size, samples);
    t.multiDepth = Renderbuffer(GL_DEPTH_COMPONENT24, size, samples);
    glGenFramebuffers(1, &t.multiFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.multiFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.multiColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.multiDepth);
}

} // namespace

bool StartTargets() {
    State& s = S();
    if (!s.post.Build("post", shaders::kPostVertex, shaders::kPostFragment)) return false;
    glGenVertexArrays(1, &s.emptyVao);
    glGetIntegerv(GL_MAX_SAMPLES, &s.maxSamples);
    return true;
}

void ReleaseTargets() {
    State& s = S();
    s.post.Release();
    glDeleteVertexArrays(1, &s.emptyVao);
    s.emptyVao = 0;
    Free(s.world);
    // The textures themselves are left alone, as they were only borrowed.
    for (auto& [id, image] : s.images) {
        glDeleteFramebuffers(1, &image.fbo);
        glDeleteRenderbuffers(1, &image.depth);
    }
    s.images.clear();
}

IVec2 BeginWorldTarget(IVec2 window) {
    State& s = S();
    const Quality& quality = RenderSettings::GetQuality();
    // Also keeps the division by window.x below from dividing by zero.
    window = glm::max(window, IVec2(1));
    // The world is drawn no wider than the window: a larger target would only cost time and be thrown away.
    const int width = quality.renderWidth > 0 ? std::min(quality.renderWidth, window.x) : window.x;
    // Keeps the window's proportions: a renderWidth of 1280 in a 1920x1080 window gives 1280x720.
    const IVec2 size{width, std::max(1, RoundToInt(static_cast<float>(width) * window.y / window.x))};
    // Asking for 8 where the driver allows 4 gives 4, and asking for 0 gives 1. The inner max
    // keeps the upper bound from falling below the lower, which std::clamp does not allow.
    const int samples = std::clamp(quality.multisampling, 1, std::max(1, static_cast<int>(s.maxSamples)));
    if (size != s.world.size || samples != s.world.samples) {
        Free(s.world);
        Make(s.world, size, samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 1 ? s.world.multiFbo : s.world.fbo);
    glViewport(0, 0, size.x, size.y);
    Counts().renderSize = size;
    Counts().multisampling = samples;
    return size;
}

void FinishWorldTarget(IVec2 window) {
    State& s = S();
    WorldTarget& t = s.world;
    // A shader cannot sample a multisampled renderbuffer, so its colour is resolved into `texture`
    // first. Both rectangles match because GL ES does not scale while resolving.
    if (t.samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t.multiFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.fbo);
        glBlitFramebuffer(0, 0, t.size.x, t.size.y, 0, 0, t.size.x, t.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    const bool post = RenderSettings::PostProcessing();
    if (post) {
        // The glow is read from a small copy: a mip chain of the whole picture costs a software rasteriser
        // more than the rest of the pass.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.glowFbo);
        // Reads `fbo`, so it has to follow the resolve above.
        glBlitFramebuffer(0, 0, t.size.x, t.size.y, 0, 0, t.glowSize.x, t.glowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const IVec2 origin = Draw2D::ScreenOrigin();
    glViewport(origin.x, origin.y, window.x, window.y);
    // The triangle must overwrite the whole viewport whatever the world pass left set. These
    // states are not restored here, so later drawing sets its own.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    s.post.Use();
    s.post.Set("uScene", 0);
    s.post.Set("uGlow", 1);
    s.post.Set("uGlowTexel", Vec2(1.0f) / Vec2(t.glowSize));
    s.post.Set("uPost", post ? 1 : 0);
    // Units 1 and 0 match the uGlow and uScene values above. Unit 0 comes last, so it is the
    // active one afterwards.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, t.glow);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glBindVertexArray(s.emptyVao);
    // One triangle without attributes; the vertex shader has to place its three corners by itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
    glBindVertexArray(0);
}

// Frees the framebuffer and depth buffer but not the texture; an id never drawn into is ignored.
void ForgetTextureTarget(TextureId texture) {
    State& s = S();
    auto found = s.images.find(texture.value);
    if (found == s.images.end()) return;
    glDeleteFramebuffers(1, &found->second.fbo);
    glDeleteRenderbuffers(1, &found->second.depth);
    s.images.erase(found);
}

bool BeginTextureTarget(TextureId texture, IVec2 size) {
    State& s = S();
    const GLuint colour = TextureFor(texture);
    // A new id gets an empty entry, whose zero size differs from the one asked for and so leads
    // into the building below.
    TextureTarget& image = s.images[texture.value];
    // The GL texture is compared as well as the size, because the framebuffer stays attached to
    // the old one if the id now resolves to another.
    if (image.texture != colour || image.size != size) {
        glDeleteFramebuffers(1, &image.fbo);
        glDeleteRenderbuffers(1, &image.depth);
        image = {0, Renderbuffer(GL_DEPTH_COMPONENT24, size, 1), colour, size};
        glGenFramebuffers(1, &image.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, image.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, image.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("a camera's image of {}x{} cannot be drawn into", size.x, size.y);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, image.fbo);
    glViewport(0, 0, size.x, size.y);
    return true;
}

} // namespace engine::drawing
