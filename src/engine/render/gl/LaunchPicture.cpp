/*
 * Draws a gradient and one atlas picture over it, with a program, buffer and texture that live for
 * that one draw. `DrawLaunchScreen` reads the picture's texels straight from the page's file,
 * builds both quads in clip space and hands them to `Draw`. The gradient samples white rows stored
 * under the picture, so one texture and one draw call serve both quads. `WarmLaunchScreen` sends a
 * small quad down the same path, so that the driver meets the same shaders and blending.
 */
#include "engine/render/gl/LaunchPicture.h"

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasFormat.h"
#include "engine/render/gl/GlObject.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace pindra::engine {
namespace {

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
})";

struct Vertex {
    Vec2 position; // In clip space.
    Vec2 uv;
    Color color;
};

// The picture's texels at one level of its page, rows from the top. Below them lie a clear row, so that the picture's
// edge blends into nothing as it does in the atlas, and two white rows, which the gradient is drawn with.
struct Texels {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> bytes;

    int Height() const { return size.y + 3; }
};

// No picture: the clear row and the white ones alone.
Texels WhiteTexels() {
    // One texel wide and three high, to agree with `Height()`. All three rows are white here, as
    // there is no picture whose edge needs a clear one; the height of 0 in `size` is what keeps
    // `DrawLaunchScreen` from adding a picture quad.
    return {.size = {1, 0}, .bytes = std::vector<std::uint8_t>(3 * AtlasFormat::BytesPerTexel, 0xff)};
}

// The level whose texels are no smaller than the window's pixels, as the game samples it.
int LevelFor(float texelsPerPixel) {
    // Rounds down, so 3 texels to a pixel (log2 about 1.58) give level 1, where 1.5 are left to a
    // pixel. A picture shown enlarged is held to 1, whose logarithm of 0 gives the first level.
    const int level = static_cast<int>(std::floor(std::log2(std::max(texelsPerPixel, 1.0f))));
    return std::min(level, AtlasFormat::LevelCount - 1);
}

// Copies the picture's rows out of the page and appends the clear and white rows. Throws when a
// row can't be read, which also covers a file that didn't open.
Texels ReadTexels(const AtlasEntry& entry, int level) {
    const Atlas::Page& page = Atlas::Get().Pages().at(entry.page);
    const Vec2 pageSize(page.width, page.height);
    // In texels of the first level; the atlas's grid keeps them whole at every level.
    const glm::ivec2 corner = glm::round(Vec2(entry.uv.min.x, entry.uv.max.y) * pageSize);
    // The first row read is the one at `uv.max.y`, and the rest follow at growing y, so the
    // difference in v may be negative and its absolute value is the height.
    const glm::ivec2 size = glm::round(glm::abs(entry.uv.max - entry.uv.min) * pageSize);

    std::ifstream file(page.file, std::ios::binary);
    // The levels lie one after another in the file, the largest first: level 2 begins after the
    // bytes of levels 0 and 1.
    std::size_t offset = 0;
    for (int skipped = 0; skipped < level; ++skipped)
        offset += AtlasFormat::LevelBytes(page.width, page.height, skipped);
    const int rowTexels = page.width >> level;
    const glm::ivec2 first = corner >> level;
    Texels texels{.size = size >> level};
    const std::size_t rowBytes = static_cast<std::size_t>(texels.size.x) * AtlasFormat::BytesPerTexel;
    texels.bytes.resize(rowBytes * texels.Height(), 0);
    for (int row = 0; row < texels.size.y; ++row) {
        // Skips the level's rows above this one, then the texels to its left. In a level 256
        // texels wide, with the picture at (16, 8), row 2 starts 10 * 256 + 16 = 2576 texels in.
        file.seekg(static_cast<std::streamoff>(offset + AtlasFormat::LevelBytes(rowTexels, first.y + row, 0) +
                                               AtlasFormat::LevelBytes(first.x, 1, 0)));
        if (!file.read(reinterpret_cast<char*>(&texels.bytes[row * rowBytes]), static_cast<std::streamsize>(rowBytes)))
            throw std::runtime_error("cannot read " + page.file.string());
    }
    // Only the last two rows turn white; the one before them keeps the zeroes from `resize` and is
    // the clear row.
    std::fill(texels.bytes.end() - static_cast<std::ptrdiff_t>(rowBytes * 2), texels.bytes.end(), 0xff);
    return texels;
}

// Texel rows run from the top while clip space runs upwards, so `uv.min.y` goes with the upper
// edge. The two triangles share the diagonal from corner 0 to corner 2.
void AddQuad(std::vector<Vertex>& vertices, Rect clip, Rect uv, Color top, Color bottom) {
    const Vertex corners[] = {
        {clip.min, {uv.min.x, uv.max.y}, bottom},
        {{clip.max.x, clip.min.y}, uv.max, bottom},
        {clip.max, {uv.max.x, uv.min.y}, top},
        {{clip.min.x, clip.max.y}, uv.min, top},
    };
    for (const int corner : {0, 1, 2, 0, 2, 3})
        vertices.push_back(corners[corner]);
}

GlShader Compile(GLenum stage, const char* source) {
    GlShader shader(glCreateShader(stage));
    glShaderSource(shader.Name(), 1, &source, nullptr);
    glCompileShader(shader.Name());
    return shader;
}

// Leaves OpenGL's state as a new context has it, but for the viewport.
void Draw(const Texels& texels, const std::vector<Vertex>& vertices, glm::ivec2 viewport) {
    // Its texels are drawn at most a little smaller than they are, so a single level does.
    auto texture = GlTexture::Generate(glGenTextures);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // The default filter samples smaller levels, and without them the texture would be incomplete
    // and read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Repeating would blend the picture's top edge with the white row at the texture's bottom.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texels.size.x, texels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.bytes.data());

    const GlProgram program(glCreateProgram());
    const GlShader vertex = Compile(GL_VERTEX_SHADER, VertexShader);
    const GlShader fragment = Compile(GL_FRAGMENT_SHADER, FragmentShader);
    // The shaders' owners are destroyed before the program's; OpenGL keeps an attached shader
    // until its program lets go of it.
    glAttachShader(program.Name(), vertex.Name());
    glAttachShader(program.Name(), fragment.Name());
    glLinkProgram(program.Name());
    // `uTexture` keeps its value of 0 from linking, the texture unit that is active in a new
    // context.
    glUseProgram(program.Name());

    auto buffer = GlBuffer::Generate(glGenBuffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Component count and offset of each attribute; the index here is the `location` in
    // `VertexShader`, so the two orders must agree.
    constexpr std::array<std::pair<GLint, std::size_t>, 3> Attributes{
        {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}}};
    for (GLuint location = 0; location < Attributes.size(); ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, Attributes[location].first, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(Attributes[location].second));
    }

    glViewport(0, 0, viewport.x, viewport.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // The atlas is multiplied by alpha.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));

    // Unbound before the owners delete the names on return: a program still in use would live on
    // until another replaced it.
    glDisable(GL_BLEND);
    for (GLuint location = 0; location < Attributes.size(); ++location)
        glDisableVertexAttribArray(location);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

} // namespace

void DrawLaunchScreen(const LaunchScreen& screen, glm::ivec2 pixels) {
    const Vec2 window(pixels);
    const float pixelsPerUnit = window.x / static_cast<float>(AtlasFormat::CanvasWidth);
    Texels texels;
    Rect pictureClip{};
    try {
        const AtlasEntry* const entry = Atlas::Get().Find(screen.picture);
        if (!entry)
            throw std::runtime_error("the atlas has no " + screen.picture);
        // Counts one texel of the first level to a canvas unit: a window half as wide as the
        // canvas has 2 texels to a pixel, so level 1.
        texels = ReadTexels(*entry, LevelFor(1 / pixelsPerUnit));
        const Vec2 size = entry->size * pixelsPerUnit;
        // Puts the pivot at `place`, then maps pixels to clip space. On an axis of 1000 pixels,
        // with place and pivot 0.5 and a size of 200, the corner is at 400 and the clip range is
        // -0.2 to 0.2.
        const Vec2 corner = screen.place * window - entry->pivot * size;
        pictureClip = {corner / window * 2.0f - 1.0f, (corner + size) / window * 2.0f - 1.0f};
    } catch (const std::exception& error) {
        Log::Warning("The launch screen shows no picture: {}", error.what());
        texels = WhiteTexels();
    }

    const float height = static_cast<float>(texels.Height());
    std::vector<Vertex> vertices;
    // The border between the two white rows, where linear filtering mixes white with white only.
    // With 61 picture rows the height is 64 and v is 63/64.
    const Vec2 white(0.5f, (height - 1) / height);
    // Goes first, since the picture blends over what is already drawn.
    AddQuad(vertices, {Vec2(-1), Vec2(1)}, {white, white}, screen.top, screen.bottom);
    if (texels.size.y > 0)
        AddQuad(vertices, pictureClip, {Vec2(0), Vec2(1, texels.size.y / height)}, Color::White(), Color::White());
    Draw(texels, vertices, pixels);
}

void WarmLaunchScreen() {
    constexpr glm::ivec2 Size(16);
    std::vector<Vertex> vertices;
    AddQuad(vertices, {Vec2(-1), Vec2(1)}, {Vec2(0), Vec2(1)}, Color::White(), Color::White());
    // The size equals that of the surface `LaunchScreenWarmer` makes.
    Draw(WhiteTexels(), vertices, Size);
    // Returns only once the draw is carried out, and with it whatever compiling the driver put off
    // until then.
    glFinish();
}

} // namespace pindra::engine
