/*
 * Owns the GL objects the drawing code shares: vertex buffers cached by mesh version, textures
 * cached by Draw2D id, one instance buffer, and a white texture that stands in for unknown ids.
 * StartResources comes first, with a GL context current, since the lookups hand out what it
 * creates. After that SyncTextures brings the texture map in line with Draw2D's queues, BufferFor
 * uploads a mesh the first time it is asked for, and BindInstances points the bound vertex array
 * at fresh instance data. ForgetUnusedMeshes trims idle meshes, and ReleaseResources deletes the
 * GL objects.
 */
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/RenderContext.h"

namespace engine::drawing {
namespace {

// A mesh last used on frame 100 is still kept on frame 219 and dropped on frame 220.
constexpr std::int64_t kMeshIdleFrames = 120;

struct GpuTexture {
    GLuint id = 0;
    IVec2 size{1};
};

struct State {
    std::unordered_map<std::uint64_t, MeshBuffer> meshes;
    std::unordered_map<std::uint32_t, GpuTexture> textures;
    GLuint instanceBuffer = 0;
    GLuint white = 0;
    FrameCounts counts;
};

State* state = nullptr;

// Created on first use. ReleaseResources clears the GL objects but keeps this one, so a reference
// from Counts() stays valid.
State& S() {
    if (!state) state = new State();
    return *state;
}

void Attribute(GLuint index, GLint size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

// Leaves the new texture bound to GL_TEXTURE_2D. With null pixels the storage is still allocated,
// but its contents are undefined.
GLuint MakeTexture(IVec2 size, const std::uint8_t* pixels, bool smooth) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps; without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

} // namespace

FrameCounts& Counts() { return S().counts; }

void CountDraw(int triangles) {
    FrameCounts& counts = S().counts;
    ++counts.drawCalls;
    counts.triangles += triangles;
}

MeshBuffer& BufferFor(const Mesh& mesh) {
    State& s = S();
    // Keyed by version, so changed vertices are uploaded only under a new version. The reference
    // survives other meshes being added, until this entry is erased.
    MeshBuffer& buffer = s.meshes[mesh.version];
    // Stamped before the early return, so that a cached mesh counts as used too.
    buffer.usedFrame = Counts().frame;
    if (buffer.vao) return buffer;
    glGenVertexArrays(1, &buffer.vao);
    glGenBuffers(1, &buffer.vbo);
    glBindVertexArray(buffer.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    Attribute(0, 3, GL_FLOAT, stride, offsetof(MeshVertex, position));
    Attribute(1, 3, GL_FLOAT, stride, offsetof(MeshVertex, normal));
    Attribute(2, 4, GL_FLOAT, stride, offsetof(MeshVertex, color));
    Attribute(3, 1, GL_FLOAT, stride, offsetof(MeshVertex, emission));
    Attribute(11, 1, GL_FLOAT, stride, offsetof(MeshVertex, piece));
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    // Attributes 4 to 10 advance once per instance. The vertex array remembers this, so once is
    // enough; BindInstances supplies their pointers.
    for (GLuint i = 4; i <= 10; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    buffer.vertexCount = static_cast<GLsizei>(mesh.vertices.size());
    buffer.version = mesh.version;
    return buffer;
}

// The mesh's vertex array must already be bound, since it records these pointers. Each call
// replaces the buffer's whole contents, so one set must be drawn before the next is bound.
void BindInstances(const InstanceData* instances, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, S().instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(InstanceData)), instances, GL_STREAM_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // A matrix takes one attribute slot per column: column 2 goes to attribute 6, 32 bytes into
    // the model.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(InstanceData, model) + column * sizeof(Vec4)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(InstanceData, tint)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(InstanceData, glow)));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(InstanceData, params)));
}

// An id without a texture gets the white one, so there is still something to sample; TextureSize
// answers 1x1 for it, to match.
GLuint TextureFor(TextureId id) {
    State& s = S();
    auto found = s.textures.find(id.value);
    return found != s.textures.end() ? found->second.id : s.white;
}

IVec2 TextureSize(TextureId id) {
    State& s = S();
    auto found = s.textures.find(id.value);
    return found != s.textures.end() ? found->second.size : IVec2(1);
}

void SyncTextures() {
    State& s = S();
    for (const Draw2D::PendingTexture& pending : Draw2D::TakePendingTextures()) {
        const IVec2 size{std::max(pending.width, 1), std::max(pending.height, 1)};
        const std::size_t bytes = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
        // Null when fewer bytes came than the size needs: 64x32 pixels need 8192.
        const std::uint8_t* pixels = pending.Pixels().size() >= bytes ? pending.Pixels().data() : nullptr;
        if (pending.isUpdate) {
            auto found = s.textures.find(pending.id.value);
            if (found == s.textures.end() || !pixels) continue;
            const IVec2 room = found->second.size;
            // GL rejects an update that leaves the texture: 8 pixels wide at x 60 ends at 68, past
            // a width of 64.
            if (pending.x < 0 || pending.y < 0 || pending.x + size.x > room.x || pending.y + size.y > room.y) {
                Log::Error("a change of {}x{} at {}, {} does not fit in a texture of {}x{}", size.x, size.y, pending.x,
                           pending.y, room.x, room.y);
                continue;
            }
            glBindTexture(GL_TEXTURE_2D, found->second.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, pending.x, pending.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            continue;
        }
        // Shared pixels may hold only the rows their owner has filled so far; the rest of the texture is clear.
        std::vector<std::uint8_t> whole;
        // Null pixels mean the data is shorter than the texture, so the copy fits. A 4x4 texture
        // with 32 of its 64 bytes filled gets two rows of pixels and two transparent ones.
        if (!pixels && pending.shared && !pending.Pixels().empty()) {
            whole.assign(bytes, 0);
            std::copy(pending.Pixels().begin(), pending.Pixels().end(), whole.begin());
            pixels = whole.data();
        }
        GpuTexture& texture = s.textures[pending.id.value];
        // A creation under an id already in the map replaces its texture, so the old GL object
        // goes first.
        if (texture.id) glDeleteTextures(1, &texture.id);
        texture = {MakeTexture(size, pixels, pending.smooth), size};
    }
    // After the creations: a texture made and dropped in the same frame must not outlive it.
    for (TextureId id : Draw2D::TakeDestroyedTextures()) {
        // Called even for an id with no entry here, and before its GL texture is deleted.
        ForgetTextureTarget(id);
        auto found = s.textures.find(id.value);
        if (found == s.textures.end()) continue;
        glDeleteTextures(1, &found->second.id);
        s.textures.erase(found);
    }
}

void StartResources() {
    State& s = S();
    glGenBuffers(1, &s.instanceBuffer);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    s.white = MakeTexture({1, 1}, white, false);
}

void ReleaseResources() {
    State& s = S();
    for (auto& [version, buffer] : s.meshes) {
        glDeleteVertexArrays(1, &buffer.vao);
        glDeleteBuffers(1, &buffer.vbo);
    }
    s.meshes.clear();
    for (auto& [id, texture] : s.textures) glDeleteTextures(1, &texture.id);
    s.textures.clear();
    glDeleteBuffers(1, &s.instanceBuffer);
    glDeleteTextures(1, &s.white);
    // Zeroed so that StartResources can build them afresh. Meshes then upload again on their next
    // use, but a texture returns only once Draw2D queues its creation again.
    s.instanceBuffer = s.white = 0;
}

void ForgetUnusedMeshes(std::int64_t frame) {
    State& s = S();
    std::erase_if(s.meshes, [&](auto& entry) {
        if (frame - entry.second.usedFrame < kMeshIdleFrames) return false;
        glDeleteVertexArrays(1, &entry.second.vao);
        glDeleteBuffers(1, &entry.second.vbo);
        return true;
    });
}

} // namespace engine::drawing
