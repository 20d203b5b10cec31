/*
 * Builds a GL program from the texts of one shader and sets the state that a draw with it needs.
 * `Read` only gathers text; the constructor compiles, links and lists the active uniforms, and
 * `Use` then fills those by name from a material. The free functions change the context's state,
 * which lasts until something else sets it. Apart from reading the texts, everything here needs a
 * current context on the calling thread.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <stdexcept>

namespace pindra::engine {
namespace {

// Serves compiling and linking alike, as GL's getters for shaders and programs have the same
// signatures. GL cuts a longer log to fit and ends it with a zero.
void RequireSuccess(GLuint object, GLenum status, decltype(glGetShaderiv) getStatus,
                    decltype(glGetShaderInfoLog) getLog, std::string_view file) {
    GLint isDone = GL_FALSE;
    getStatus(object, status, &isDone);
    if (isDone)
        return;
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("{} does not compile: {}", file, log.data()));
}

std::string Source(std::string_view prelude, std::string_view file) {
    return fmt::format("#version 300 es\n{}\n#line 1\n{}", prelude, Assets::Read(file));
}

GlShader Compile(GLenum stage, const std::string& source, std::string_view file) {
    const char* const text = source.c_str();
    GlShader shader(glCreateShader(stage));
    glShaderSource(shader.Name(), 1, &text, nullptr);
    glCompileShader(shader.Name());
    RequireSuccess(shader.Name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
    return shader;
}

} // namespace

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// Takes the array buffer bound at the time of the call, within which `offset` counts bytes, though
// GL wants it as a pointer.
void DescribeAttribute(GLuint location, GLint floatCount, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floatCount, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offset));
}

ShaderProgram::Sources ShaderProgram::Sources::Read(const std::string& name, bool isTextured) {
    std::string file = "shaders/" + name + ".frag";
    const std::string prelude = (isTextured ? "#define TEXTURED\n" : "") + Assets::Read("shaders/prelude.glsl");
    // Built before the return, whose braces are evaluated from left to right and would have moved
    // `file` away by then.
    std::string fragment = Source(prelude, file);
    return {std::move(file), Source("", "shaders/common.vert"), std::move(fragment)};
}

ShaderProgram::ShaderProgram(const Sources& sources) {
    const GLuint program = _program.Name();
    // The handle is a temporary that ends with the statement; GL keeps an attached shader for as
    // long as the program holds it.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, sources.vertex, "shaders/common.vert").Name());
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, sources.fragment, sources.file).Name());
    glLinkProgram(program);
    RequireSuccess(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, sources.file);

    // It is -1 if the shader does not use it, and GL ignores a value set there.
    _worldToClip = glGetUniformLocation(program, "uWorldToClip");
    GLint uniformCount = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (GLint index = 0; index < uniformCount; ++index) {
        std::array<char, 128> uniform{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, uniform.size(), nullptr, &length, &type, uniform.data());
        _uniforms.push_back({uniform.data(), glGetUniformLocation(program, uniform.data()), type});
    }
}

void ShaderProgram::Use(const Mat4& worldToClip, const Material& material) const {
    glUseProgram(_program.Name());
    glUniformMatrix4fv(_worldToClip, 1, GL_FALSE, &worldToClip[0].x);
    // Other types match no branch: the matrix is already set, and a sampler keeps GL's initial
    // zero, the first texture unit.
    for (const Uniform& uniform : _uniforms) {
        const Vec4 value = material.GetVector(uniform.name);
        if (uniform.type == GL_FLOAT)
            glUniform1f(uniform.location, value.x);
        else if (uniform.type == GL_FLOAT_VEC2)
            glUniform2f(uniform.location, value.x, value.y);
        else if (uniform.type == GL_FLOAT_VEC3)
            glUniform3f(uniform.location, value.x, value.y, value.z);
        else if (uniform.type == GL_FLOAT_VEC4)
            glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
    }
}

void SetDeviceDefaults() {
    glDisable(GL_DITHER);
    // Equal depth passes, so of two shapes at one depth the later shows.
    glDepthFunc(GL_LEQUAL);
}

void DescribeDrawVertices() {
    DescribeAttribute(0, 3, offsetof(DrawVertex, position));
    DescribeAttribute(1, 3, offsetof(DrawVertex, normal));
    DescribeAttribute(2, 2, offsetof(DrawVertex, local));
    DescribeAttribute(3, 2, offsetof(DrawVertex, uv));
    DescribeAttribute(4, 4, offsetof(DrawVertex, color));
}

void SetDrawingState(const Material& material) {
    Switch(GL_BLEND, material.Blending() != Blend::Opaque);
    // Colours come multiplied by alpha: 0.3 at alpha 0.5 over 0.8 gives 0.3 + 0.4 = 0.7, and 1.1
    // before clamping when additive.
    glBlendFunc(GL_ONE, material.Blending() == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, material.Depth() != DepthMode::Ignore);
    // This also masks clearing, so the depth buffer can be cleared only while it is on.
    glDepthMask(material.Depth() == DepthMode::Solid);
    Switch(GL_CULL_FACE, material.CullsBackFaces());
}

} // namespace pindra::engine
