#include "engine/render/gl/ShaderWarmer.h"

#include "engine/core/RunLocal.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Textures.h"

#include <EGL/egl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <stdexcept>

namespace pindra::engine {
namespace {

std::atomic<int> contextCount = 0;
RunLocal<ShaderWarmer::Refusal> refusal;

} // namespace

// A context that shares nothing with the window's, so that neither thread ever touches what the other uses: the
// driver's cache is all that they share.
struct ShaderWarmer::Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    Context() { ++contextCount; }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        if (surface != EGL_NO_SURFACE)
            eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT)
            eglDestroyContext(display, context);
        --contextCount;
    }
};

int ShaderWarmer::ContextCount() {
    return contextCount;
}

void ShaderWarmer::Refuse(Refusal refused) {
    *refusal = refused;
}

std::unique_ptr<ShaderWarmer> ShaderWarmer::Start(std::vector<Variant> variants, TextureShapes shapes,
                                                  Urgency urgency) {
    if (*refusal == Refusal::AtStart)
        return nullptr;
    auto context = std::make_unique<Context>();
    context->display = eglGetCurrentDisplay();
    const EGLContext current = eglGetCurrentContext();
    EGLint configId = 0;
    if (context->display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT ||
        !eglQueryContext(context->display, current, EGL_CONFIG_ID, &configId))
        return nullptr;

    // The window's own configuration, so that the surface's formats, which the shaders depend on, are the same.
    const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, configId, EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(context->display, wanted.data(), &context->config, 1, &count) || count != 1)
        return nullptr;
    return std::unique_ptr<ShaderWarmer>(
        new ShaderWarmer(std::move(context), std::move(variants), shapes, urgency, *refusal));
}

ShaderWarmer::ShaderWarmer(std::unique_ptr<Context> context, std::vector<Variant> variants, TextureShapes shapes,
                           Urgency urgency, Refusal refusal)
    : _context(std::move(context)),
      _variants(std::move(variants)),
      _shapes(shapes),
      _urgency(urgency),
      _refusal(refusal),
      _thread([this] { Run(); }) {}

ShaderWarmer::~ShaderWarmer() {
    _isStopping = true;
    _thread.join();
}

bool ShaderWarmer::MakeCurrent() {
    if (_refusal == Refusal::OnItsThread)
        return false;
    // Made here rather than by the window's thread, which would wait several milliseconds for each.
    const std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _context->context = eglCreateContext(_context->display, _context->config, EGL_NO_CONTEXT, version.data());
    const std::array<EGLint, 5> size{EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    _context->surface = eglCreatePbufferSurface(_context->display, _context->config, size.data());
    return _context->context != EGL_NO_CONTEXT && _context->surface != EGL_NO_SURFACE &&
           eglMakeCurrent(_context->display, _context->surface, _context->surface, _context->context);
}

void ShaderWarmer::Run() {
    const auto yieldToFrames = [] { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19); };
    if (_urgency == Urgency::Later)
        yieldToFrames();
    if (!MakeCurrent()) {
        _context.reset();
        _progress = Progress::Failed;
        _isFinished = true;
        return;
    }
    {
        const GlVertexArray vertexArray = GlVertexArray::Generate(glGenVertexArrays);
        const GlBuffer vertexBuffer = GlBuffer::Generate(glGenBuffers);
        const GlBuffer indexBuffer = GlBuffer::Generate(glGenBuffers);
        glBindVertexArray(vertexArray.Name());
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
        DescribeDrawVertices();
        const auto corner = [](float u, float v) {
            return DrawVertex{.position = {u - 0.5f, v - 0.5f, 0}, .uv = {u, v}, .color = Color::White()};
        };
        const std::array quad{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
        const std::array<std::uint32_t, 6> indices{0, 1, 2, 2, 1, 3};
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices.data(), GL_STATIC_DRAW);
        // Only the textures that its variants draw with, since a page is large.
        const auto uses = [&](Texture texture) {
            return std::ranges::any_of(_variants, [&](const Variant& variant) { return variant.texture == texture; });
        };
        const GlTexture page =
            uses(Texture::Page) ? Textures::CreatePage(_shapes.page.x, _shapes.page.y, _shapes.page.z) : GlTexture();
        const GlTexture glyphs =
            uses(Texture::Glyphs) ? Textures::CreateGlyphSheet(std::max(_shapes.glyphSide, 1)) : GlTexture();
        const GlTexture picture = uses(Texture::Picture) ? Textures::CreatePicture(std::max(_shapes.picture.x, 1),
                                                                                   std::max(_shapes.picture.y, 1))
                                                         : GlTexture();
        glViewport(0, 0, 16, 16);
        SetDeviceDefaults();

        // The driver compiles again for each kind of target: first the window's, for the frames that wait; then a
        // backdrop's picture, before which no picture is made.
        std::vector<std::optional<ShaderProgram>> programs(_variants.size());
        const auto drawAll = [&] {
            for (std::size_t index = 0; index < _variants.size() && !_isStopping; ++index) {
                const Variant& variant = _variants[index];
                try {
                    if (!programs[index])
                        programs[index].emplace(variant.sources);
                    programs[index]->Use(Mat4(1), variant.material);
                    SetDrawingState(variant.material);
                    const std::array textures{&page, &glyphs, &page, &picture};
                    if (variant.texture != Texture::None)
                        glBindTexture(GL_TEXTURE_2D, textures[static_cast<int>(variant.texture)]->Name());
                    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
                    glFinish();
                } catch (const std::runtime_error&) {
                    continue; // The window's thread meets the same error, and says so.
                }
            }
        };
        drawAll();
        _progress = Progress::Done;
        // What follows is for later, and must not slow the frames that can now be drawn: the first picture most.
        yieldToFrames();

        const GlTexture target = Textures::CreatePicture(16, 16);
        const GlRenderbuffer depth = GlRenderbuffer::Generate(glGenRenderbuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 16, 16);
        const GlFramebuffer framebuffer = GlFramebuffer::Generate(glGenFramebuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Name(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
        drawAll();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Its context and surface are of no more use, and would otherwise be kept until the game ends.
    eglMakeCurrent(_context->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    _context.reset();
    eglReleaseThread();
    _isFinished = true;
}

} // namespace pindra::engine
