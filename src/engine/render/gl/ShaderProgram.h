#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GlObject.h"

namespace pindra::engine {

// A shader of assets/shaders, compiled for shapes with a texture or for those without.
class ShaderProgram {
public:
    // Its texts, read from the assets, so that any thread can compile them.
    struct Sources {
        std::string file;
        std::string vertex;
        std::string fragment;

        // Throws `DataError`.
        static Sources Read(const std::string& name, bool isTextured);
    };

    // Throw `std::runtime_error` with the compiler's words.
    ShaderProgram(const std::string& name, bool isTextured) : ShaderProgram(Sources::Read(name, isTextured)) {}
    explicit ShaderProgram(const Sources& sources);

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

// What the device sets once for all its draws, and which the driver's shaders depend on.
void SetDeviceDefaults();

// The vertex attributes of a `DrawVertex`, for the vertex array and buffer that are bound.
void DescribeDrawVertices();

// The blending, depth and culling that a material asks for.
void SetDrawingState(const Material& material);

} // namespace pindra::engine
