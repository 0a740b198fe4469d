/*
 * Compiles two shader stages, links them into a program and remembers its uniform locations. Build
 * first releases any earlier program, and a failure at either stage is logged and leaves none
 * behind.
 */
#include "engine/render/GlProgram.h"

#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The version directive must come first in the source, so shader bodies must not carry their own.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

GLuint Compile(std::string_view name, GLenum kind, std::string_view body) {
    const std::string text = std::string(kHeader) + std::string(body);
    const char* source = text.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte is kept, so that an empty log still reads as a terminated string.
    std::vector<char> message(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, message.data());
    Log::Error("the {} shader ({}) does not compile: {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
               message.data());
    glDeleteShader(shader);
    return 0;
}

} // namespace

bool GlProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment) {
    Release();
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        // One of these may be 0, which GL ignores.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are just marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char message[1024] = {};
    glGetProgramInfoLog(program_, sizeof message, nullptr, message);
    Log::Error("the {} shader does not link: {}", name, message);
    Release();
    return false;
}

void GlProgram::Release() {
    if (program_) glDeleteProgram(program_);
    program_ = 0;
    // Locations belong to one program, so they must not outlive it.
    uniforms_.clear();
}

GLint GlProgram::Uniform(const char* name) {
    auto found = uniforms_.find(name);
    if (found != uniforms_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_, name);
    // A result of -1 is stored too, so an absent uniform is looked up once.
    uniforms_.emplace(name, location);
    return location;
}

} // namespace engine
