// The least a game can do before its first picture: open the window as the game does, read one PNG, draw it over the
// whole window with the simplest shader, show it and quit. The benchmark holds the game's first picture against this.
#include "references/ReferenceWindow.h"

#include <stb_image.h>

#include <cstdio>

namespace {

constexpr const char* VertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv.x * 2.0 - 1.0, 1.0 - uv.y * 2.0, 0, 1);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

int Fail(const char* what) {
    std::fprintf(stderr, "one-image: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return Fail("give it the PNG to show");
    const pindra::references::Window window = pindra::references::OpenWindow("one-image", "One image");
    if (!window)
        return 1;

    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* const pixels = stbi_load(argv[1], &width, &height, &channels, 4);
    if (!pixels)
        return Fail(stbi_failure_reason());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    glLinkProgram(program);
    glUseProgram(program);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glViewport(0, 0, 540, 960);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window.window);
    pindra::references::Close(window);
    return 0;
}
