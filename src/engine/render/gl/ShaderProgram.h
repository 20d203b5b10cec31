#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GlObject.h"

namespace pindra::engine {

// A shader of assets/shaders, compiled for shapes with a texture or for those without.
class ShaderProgram {
public:
    // Throws `std::runtime_error` with the compiler's words.
    ShaderProgram(const std::string& name, bool isTextured);

    void Use(const Mat4& worldToClip, const Material& material) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    GlProgram _program{glCreateProgram()};
    GLint _worldToClip;
    std::vector<Uniform> _uniforms;
};

} // namespace pindra::engine
