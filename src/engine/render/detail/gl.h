/// The graphics library, for the renderer's own files only, with a little help for its shader programs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace kestrun::detail {

/// A linked program; uniforms are looked up by name once. Throws with the compiler's words if it fails.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name);
    /// Reads the uniform block of that name from the buffer bound at `binding`.
    void BindBlock(const char* name, GLuint binding) {
        glUniformBlockBinding(id, glGetUniformBlockIndex(id, name), binding);
    }

    void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
    void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2f(Uniform(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) { glUniform3f(Uniform(name), value.x, value.y, value.z); }
    void Set(const char* name, Vec4 value) { glUniform4f(Uniform(name), value.x, value.y, value.z, value.w); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0][0]); }
    void Set(const char* name, const Vec4* values, int count) { glUniform4fv(Uniform(name), count, &values[0].x); }

private:
    GLuint id = 0;
    std::unordered_map<std::string, GLint> uniforms;
};

/// One float attribute of an interleaved vertex.
struct FloatAttribute {
    GLint components;
    size_t offset;  ///< bytes into the vertex
};

/// A vertex array over `buffer` whose attributes are numbered from 0 in the order given.
GLuint MakeVertexArray(GLuint buffer, GLsizei stride, std::initializer_list<FloatAttribute> attributes);

/// sRGB with the gamma of 2 that the shaders assume, as they light in linear space.
inline Vec3 Linear(Color color) { return Vec3{color.r * color.r, color.g * color.g, color.b * color.b}; }
inline Vec4 AsVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace kestrun::detail
