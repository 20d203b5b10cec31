#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ShaderProgram.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace pindra::engine {

// The driver compiles a shader for each program, kind of texture and blending that it first draws with, 25 to 60 ms
// each in software, and keeps what it compiled in its cache. A warmer draws each of them once, on a thread with a
// context of its own, into a small surface of the window's kind, so that the thread that draws the frames then finds
// them in the cache and does not stop for long. Without the cache it costs only a core for a moment.
class ShaderWarmer {
public:
    enum class Texture { None, Glyphs, Page, Picture };

    struct Variant {
        ShaderProgram::Sources sources;
        Material material; // Of it, only what decides the shader counts.
        Texture texture;
    };

    // What the textures are like, since the driver's shaders depend on their formats, sizes and filtering.
    struct TextureShapes {
        glm::ivec3 page; // Width, height and levels.
        int glyphSide;
        glm::ivec2 picture;
    };

    // `Later` for variants that no frame waits for yet, which then yield to the frames from the start.
    enum class Urgency { Now, Later };

    // From the thread whose context is current. Null when no context can be made for another thread at all.
    static std::unique_ptr<ShaderWarmer> Start(std::vector<Variant> variants, TextureShapes shapes,
                                               Urgency urgency = Urgency::Now);

    // Waits for the draw under way.
    ~ShaderWarmer();

    // `Done` once the window's thread can draw each variant without waiting long; `Failed` when its context could not
    // be made or made current on its thread, so that it compiled nothing.
    enum class Progress { Warming, Done, Failed };
    Progress State() const { return _progress; }
    // Once they are compiled for a backdrop's picture too. Its context and surface are then gone.
    bool IsFinished() const { return _isFinished; }

    // How many warmers' contexts exist, in the whole process.
    static int ContextCount();

    using Refusal = Renderer::WarmerRefusal;
    static void Refuse(Refusal refusal);

private:
    struct Context;

    ShaderWarmer(std::unique_ptr<Context> context, std::vector<Variant> variants, TextureShapes shapes, Urgency urgency,
                 Refusal refusal);
    bool MakeCurrent();
    void Run();

    std::unique_ptr<Context> _context;
    std::vector<Variant> _variants;
    TextureShapes _shapes;
    Urgency _urgency;
    Refusal _refusal;
    std::atomic<Progress> _progress = Progress::Warming;
    std::atomic<bool> _isFinished = false;
    std::atomic<bool> _isStopping = false;
    std::jthread _thread;
};

} // namespace pindra::engine
