// A compiled shader program and its uniforms; the one place the renderer's files meet OpenGL ES directly.
#pragma once

#include <vector>

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"

namespace engine {

/// Owns a GL program; needs a current context for every call, including destruction through Release.
class GlProgram {
public:
    /// Compiles and links; false, with the driver's message logged, when either fails.
    bool Build(std::string_view name, std::string_view vertex, std::string_view fragment);
    void Release();
    void Use() const { glUseProgram(program_); }
    bool IsBuilt() const { return program_ != 0; }

    /// -1 for a uniform the driver optimised away; setting it does nothing then.
    GLint Uniform(const char* name);
    void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2f(Uniform(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) { glUniform3f(Uniform(name), value.x, value.y, value.z); }
    void Set(const char* name, Vec4 value) { glUniform4f(Uniform(name), value.x, value.y, value.z, value.w); }
    void Set(const char* name, const std::vector<float>& values) {
        glUniform1fv(Uniform(name), static_cast<GLsizei>(values.size()), values.data());
    }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0][0]); }

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace engine
