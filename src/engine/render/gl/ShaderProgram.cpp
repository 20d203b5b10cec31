#include "engine/render/gl/ShaderProgram.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace pindra::engine {
namespace {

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

GlShader Compile(GLenum stage, std::string_view prelude, std::string_view file) {
    const std::string source = fmt::format("#version 300 es\n{}\n#line 1\n{}", prelude, Assets::Read(file));
    const char* const text = source.c_str();
    GlShader shader(glCreateShader(stage));
    glShaderSource(shader.Name(), 1, &text, nullptr);
    glCompileShader(shader.Name());
    RequireSuccess(shader.Name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(const std::string& name, bool isTextured) {
    const std::string file = "shaders/" + name + ".frag";
    const std::string prelude = (isTextured ? "#define TEXTURED\n" : "") + Assets::Read("shaders/prelude.glsl");
    const GLuint program = _program.Name();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, "", "shaders/common.vert").Name());
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, prelude, file).Name());
    glLinkProgram(program);
    RequireSuccess(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, file);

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

} // namespace pindra::engine
