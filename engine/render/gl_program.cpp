/*
 * Compiles a vertex and a fragment body, links them into one program and caches its uniform
 * locations. Build starts by destroying the previous program, and a failed Build leaves program_
 * at 0 with the GL log in the returned status. Every call that reaches GL needs a current context,
 * including the destructor when a program exists.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include <vector>

namespace Engine {

namespace {

constexpr std::string_view kHeader = "#version 330 core\nprecision highp float;\n";

// Returns the shader, which the caller must delete, or 0 with the log in error.
GLuint Compile(GLenum kind, std::string_view body, std::string* error) {
    // The header goes first because GLSL allows only comments and white space before #version.
    const std::string source = std::string(kHeader) + std::string(body);
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so an empty log still reads as a terminated string.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        *error = log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    Destroy();
}

RenderStatus GlProgram::Build(std::string_view name, std::string_view vertexBody,
                              std::string_view fragmentBody) {
    Destroy();
    std::string error;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, &error);
    if (vertex == 0) {
        return RenderStatus::Fail("shader " + std::string(name) + " (vertex) did not compile: " + error);
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody, &error);
    if (fragment == 0) {
        // The vertex shader is already compiled and would leak here.
        glDeleteShader(vertex);
        return RenderStatus::Fail("shader " + std::string(name) + " (fragment) did not compile: " + error);
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Deleting an attached shader only marks it; GL frees it once the program is gone.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        Destroy();
        return RenderStatus::Fail("shader " + std::string(name) + " did not link: " + log.data());
    }
    return RenderStatus::Ok();
}

void GlProgram::Destroy() {
    if (program_ != 0) {
        glDeleteProgram(program_);
        program_ = 0;
    }
    // Locations belong to one linked program, so they must not outlive it.
    uniforms_.clear();
}

void GlProgram::Use() const {
    glUseProgram(program_);
}

int GlProgram::Uniform(const char* name) {
    const auto found = uniforms_.find(name);
    if (found != uniforms_.end()) {
        return found->second;
    }
    const int location = glGetUniformLocation(program_, name);
    // A missing name is cached too, as -1, which the glUniform calls ignore.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace Engine
