/*
 * Keeps a list of timed lines for the current run and paints them as thin quads in screen pixels.
 * `Draw` drops expired entries, then adds the new one, and the first call subscribes `Paint` to
 * the painter's overlay event. From then on `Paint` projects what `Shown` returns through the main
 * camera.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Application.h"
#include "engine/core/Direction.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace pindra::engine::DebugLines {
namespace {

constexpr float HalfWidthInPixels = 1;

struct Entry {
    // Both must hold, so a line of zero duration, whose end has already come, still shows for the
    // rest of its own frame.
    bool IsOver() const { return Time::FrameNumber() > frame && Time::Now() >= end; }

    Line line;
    std::int64_t frame;
    Seconds end;
};

struct State {
    std::vector<Entry> entries;
    Subscription painting;
};

RunLocal<State> state;

void AddLine(Mesh& mesh, const Camera& camera, const Line& line) {
    // What lies behind the camera would come out mirrored, so the line is cut at the near plane.
    const float nearClip = camera.Settings().nearClip;
    const float fromDepth = camera.WorldToScreenPoint(line.from).z, toDepth = camera.WorldToScreenPoint(line.to).z;
    if (std::max(fromDepth, toDepth) < nearClip)
        return;
    // With depths of -1 and 3 and a near plane at 1, this is the midpoint. Equal depths never use
    // it, since both ends are then kept or the line has been dropped.
    const Vec3 cut = Lerp(line.from, line.to, InverseLerp(fromDepth, toDepth, nearClip));
    const Vec2 from = camera.WorldToScreenPoint(fromDepth < nearClip ? cut : line.from);
    const Vec2 to = camera.WorldToScreenPoint(toDepth < nearClip ? cut : line.to);

    const Vec2 side = NormalizedOrZero(Vec2(from.y - to.y, to.x - from.x)) * HalfWidthInPixels;
    const auto vertex = [&](Vec2 point) { return Vertex{Vec3(point, 0), {}, line.color}; };
    mesh.AddQuad(vertex(from - side), vertex(to - side), vertex(to + side), vertex(from + side));
}

void Paint(Painter& painter) {
    const Camera* const camera = Camera::Main();
    if (!camera)
        return;
    Mesh& mesh = painter.ScratchMesh();
    for (const Line& line : Shown())
        AddLine(mesh, *camera, line);
    if (mesh.vertices.empty())
        return;
    painter.SetTransform(Mat4(1));
    painter.SetMaterial(nullptr);
    painter.SetClip(std::nullopt);
    painter.DrawMesh(mesh);
}

} // namespace

void Draw(const Line& line, Seconds duration) {
    if (!Application::IsDevelopmentBuild())
        return;
    if (!state->painting.IsActive())
        state->painting = Painter::OverlayRequested().Subscribe(Paint);
    // Expired entries leave the list only here, so `Shown` has to skip them itself.
    std::erase_if(state->entries, std::mem_fn(&Entry::IsOver));
    state->entries.push_back({line, Time::FrameNumber(), Time::Now() + duration});
}

std::vector<Line> Shown() {
    std::vector<Line> lines;
    for (const Entry& entry : state->entries) {
        if (!entry.IsOver())
            lines.push_back(entry.line);
    }
    return lines;
}

} // namespace pindra::engine::DebugLines
