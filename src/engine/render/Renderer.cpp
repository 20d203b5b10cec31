#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/DrawnFrame.h"
#include "engine/render/FrameComposer.h"
#include "engine/render/Painter.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/scene/SceneObject.h"

#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace pindra::engine {
namespace {

constexpr std::size_t Channels = 4;

RunLocal<int> covers;

// What `Expect` was told of, until a frame hands it to the device. The materials are copies, as their drawables may be
// gone by then.
struct Expected {
    Material material;
    int texture;
};
RunLocal<std::vector<Expected>> expected;

} // namespace

Color Snapshot::At(int x, int y) const {
    const std::size_t first = (static_cast<std::size_t>(y) * width + x) * Channels;
    const auto channel = [&](std::size_t offset) { return pixels.at(first + offset) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Snapshot::SavePng(const std::filesystem::path& file) const {
    // Through a stream, since the library's own writing does not notice a full disk.
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* bytes, int count) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(write, &stream, width, height, Channels, pixels.data(), 0) || !stream.flush())
        throw std::runtime_error("Cannot write " + file.string());
}

struct Renderer::State {
    FrameComposer composer;
    GlDevice device;
    DrawnFrame drawn;
    int drawCalls = 0;

    // Only a caller that asks whether a frame changed pays for keeping what it drew. A frame that left out what waits
    // for a shader would look the same as the next without being what that shows.
    void Keep(const DrawList& list, const Viewport& column, bool isKept) {
        if (isKept && device.IsWhole())
            drawn.Keep(list, column, device.TextureChanges());
        else
            drawn.Forget();
    }

    // Before a frame is drawn or found the same as the last.
    void Expect(const Viewport& column) {
        std::vector<DrawState> states;
        for (const Expected& each : *expected)
            states.push_back({&each.material, each.texture});
        device.Expect(states, composer.Glyphs(), column);
        expected->clear();
    }
};

Renderer::Renderer() : _state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(const Viewport& column) {
    const DrawList& list = _state->composer.Compose();
    _state->drawCalls = _state->device.Draw(list, _state->composer.Glyphs(), column);
    _state->Keep(list, column, false);
}

bool Renderer::DrawFrameIfChanged(const Viewport& column) {
    const DrawList& list = _state->composer.Compose();
    _state->Expect(column);
    if (_state->drawn.IsSame(list, column, _state->device.TextureChanges()))
        return false;
    _state->drawCalls = _state->device.DrawWithoutWaiting(list, _state->composer.Glyphs(), column, *covers > 0);
    _state->Keep(list, column, true);
    return true;
}

void Renderer::DrawLastFrameWhole(const Viewport& column) {
    _state->drawCalls =
        _state->device.Draw(_state->composer.Composed(), _state->composer.Glyphs(), column, GlDevice::Pictures::Ignore);
}

bool Renderer::TryDrawFrame(const Viewport& column) {
    const DrawList& list = _state->composer.Compose();
    if (!_state->device.WarmUp(list, _state->composer.Glyphs(), column)) {
        _state->drawn.Forget();
        return false;
    }
    _state->drawCalls = _state->device.Draw(list, _state->composer.Glyphs(), column);
    _state->Keep(list, column, true);
    return true;
}

void Renderer::DrawFrameWithoutWaiting(const Viewport& column) {
    const DrawList& list = _state->composer.Compose();
    _state->Expect(column);
    _state->drawCalls = _state->device.DrawWithoutWaiting(list, _state->composer.Glyphs(), column, *covers > 0);
    _state->Keep(list, column, true);
}

Renderer::Cover::Cover() {
    ++*covers;
}

Renderer::Cover::~Cover() {
    --*covers;
}

bool Renderer::IsWarming() {
    return ShaderWarmer::ContextCount() > 0;
}

// Painted as a camera would, though only which materials and kinds of texture come of it counts.
void Renderer::Expect(const SceneObject& root, const Camera& camera) {
    DrawList list;
    GlyphCache glyphs;
    Painter painter(list, glyphs);
    list.BeginPass(camera.WorldToClip(), camera.Object().Rotation(), std::nullopt);
    for (const Drawable* drawable : root.GetComponentsInChildren<Drawable>(Inactive::Include))
        Log::Guard("painting what is expected", [&] { drawable->Draw(painter); });
    for (const DrawBatch& batch : list.Batches())
        expected->push_back({*batch.state.material, batch.state.texture});
}

bool Renderer::AwaitShaders(std::chrono::steady_clock::time_point until) const {
    return _state->device.AwaitWarmers(until);
}

int Renderer::DrawCalls() const {
    return _state->drawCalls;
}

void Renderer::DrawFloor(const Viewport& column) {
    _state->drawn.Forget();
    _state->device.DrawFloor(column);
}

void Renderer::Finish() {
    glFinish();
}

Snapshot Renderer::ReadPixels(const Viewport& area) {
    const std::size_t rowBytes = area.width * Channels;
    Snapshot snapshot{area.width, area.height, std::vector<std::uint8_t>(rowBytes * area.height)};
    std::uint8_t* const pixels = snapshot.pixels.data();
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

    for (int top = 0, bottom = area.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels + top * rowBytes, pixels + (top + 1) * rowBytes, pixels + bottom * rowBytes);

    // The screen is opaque, whatever was written to its alpha.
    for (std::size_t alpha = Channels - 1; alpha < snapshot.pixels.size(); alpha += Channels)
        pixels[alpha] = 0xff;
    return snapshot;
}

void Renderer::RefuseWarmer(WarmerRefusal refusal) {
    ShaderWarmer::Refuse(refusal);
}

int Renderer::WarmerContextCount() {
    return ShaderWarmer::ContextCount();
}

} // namespace pindra::engine
