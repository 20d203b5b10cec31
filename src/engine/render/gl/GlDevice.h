#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/BackdropPicture.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Textures.h"

#include <map>

namespace pindra::engine {

// Turns a `DrawList` into OpenGL calls.
class GlDevice {
public:
    GlDevice();

    // Gives the number of draw calls.
    int Draw(const DrawList& list, GlyphCache& glyphs, const Viewport& column);
    void DrawFloor(const Viewport& column);

private:
    enum class Part { Whole, Backdrop, OverBackdrop };

    static bool CanShowFromPicture(const DrawList& list, const BackdropEnd& backdrop);
    // `backdrop` is where the part of the list that the picture holds ends, unless the part is `Whole`.
    int DrawPart(const DrawList& list, Part part, const BackdropEnd& backdrop, const Viewport& column);
    void Upload(const DrawList& list);
    bool Prepare(const DrawState& state, const Mat4& worldToClip, const Viewport& column);

    // Null, after one logged error, for a shader that is unusable.
    const ShaderProgram* Program(const std::string& shader, bool isTextured);

    Textures _textures;
    BackdropPicture _backdrop;
    std::array<std::map<std::string, std::optional<ShaderProgram>>, 2> _programs; // Without and with a texture.
    GlVertexArray _vertexArray = GlVertexArray::Generate(glGenVertexArrays);
    GlBuffer _vertexBuffer = GlBuffer::Generate(glGenBuffers);
    GlBuffer _indexBuffer = GlBuffer::Generate(glGenBuffers);
    std::vector<std::uint32_t> _indices;
};

} // namespace pindra::engine
