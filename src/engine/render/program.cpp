/*
 * Turns shader text into linked OpenGL programs, remembers where their uniforms are, and records
 * how float vertex data is laid out. A failed compile or link throws with the driver's log and the
 * defines in use, so a `Program` that exists has linked.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/detail/gl.h"

namespace kestrun::detail {
namespace {

GLuint Compile(GLenum stage, std::string_view defines, std::string_view source) {
    // The version must be the first line of the shader, and the defines must precede the source
    // that tests them.
    const std::string text = fmt::format("#version 300 es\n{}\n{}", defines, source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::string log(4096, '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        // Nothing owns the shader yet, so it has to go before the throw. `c_str` then ends the
        // message at the log's first null rather than at all 4096 characters.
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("a shader did not compile ({}): {}", defines, log.c_str()));
    }
    return shader;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource);
    id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // Still attached, the shaders live on until the program itself is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::string log(4096, '\0');
        glGetProgramInfoLog(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
        // A constructor that throws never gets its destructor run, so the program is deleted here.
        glDeleteProgram(id);
        throw std::runtime_error(fmt::format("a shader program did not link ({}): {}", defines, log.c_str()));
    }
}

Program::~Program() { glDeleteProgram(id); }

GLint Program::Uniform(const char* name) {
    const auto found = uniforms.find(name);
    if (found != uniforms.end()) return found->second;
    // A name the program lacks is remembered as -1, which OpenGL's uniform setters ignore.
    return uniforms[name] = glGetUniformLocation(id, name);
}

GLuint MakeVertexArray(GLuint buffer, GLsizei stride, std::initializer_list<FloatAttribute> attributes) {
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Attributes take locations 0, 1, 2 and on in the order listed, so the list must match the
    // shader's inputs.
    GLuint index = 0;
    for (const FloatAttribute& attribute : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, attribute.components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(attribute.offset));
    }
    glBindVertexArray(0);
    return vertexArray;
}

}  // namespace kestrun::detail
