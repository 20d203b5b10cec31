#include "engine/render/gl/GlDevice.h"

#include "engine/core/Log.h"
#include "engine/core/StartupError.h"
#include "engine/render/text/GlyphCache.h"

#include <cstddef>
#include <iterator>
#include <limits>
#include <thread>

namespace pindra::engine {
namespace {

// Beside the column, and wherever nothing is drawn.
constexpr Color Surround = Color::Hex(0x232a4d);

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// `clip` and `within`, where drawing is kept to, are in the column's pixels.
void SetScissor(std::optional<Rect> clip, const Viewport& column, const std::optional<Rect>& within = std::nullopt) {
    if (within)
        clip = clip ? clip->Intersection(*within) : *within;
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    const Rect inside = clip->Intersection({{0, 0}, Vec2(column.width, column.height)});
    const glm::ivec2 corner = glm::round(inside.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(inside.max)) - corner, 0);
    glScissor(column.x + corner.x, column.y + corner.y, size.x, size.y);
}

// A column at the window's corner fills it: columns are centred in the window.
bool FillsWindow(const Viewport& column) {
    return column.x == 0 && column.y == 0;
}

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void BeginPass(const DrawPass& pass, std::span<const DrawBatch> batches, const Viewport& column,
               const std::optional<Rect>& within = std::nullopt) {
    if (pass.clearColor) {
        // A clear is far quicker without a scissor.
        SetScissor(FillsWindow(column) ? std::nullopt : std::optional(Rect{{0, 0}, Vec2(column.width, column.height)}),
                   column, within);
        ClearColor(*pass.clearColor);
    }
    const auto usesDepth = [](const DrawBatch& batch) { return batch.state.material->Depth() != DepthMode::Ignore; };
    if (std::ranges::any_of(batches, usesDepth)) {
        SetScissor(std::nullopt, column, within);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// Whether the triangle may show within the area, in the column's pixels. Finding that here costs far less than having
// the driver transform and set up the triangles of a large shape that lie elsewhere, only for the scissor to cut them.
bool IsSeenWithin(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> triangle,
                  const Mat4& worldToClip, const Rect& area, const Viewport& column) {
    const Vec2 half(column.width / 2.0f, column.height / 2.0f);
    Rect box{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    for (const std::uint32_t index : triangle) {
        const Vec4 clip = worldToClip * Vec4(vertices[index].position, 1);
        if (clip.w <= 0)
            return true; // Behind the eye, and cut by the driver.
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * half;
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box.max.x >= area.min.x && box.min.x <= area.max.x && box.max.y >= area.min.y && box.min.y <= area.max.y;
}

} // namespace

GlDevice::GlDevice() {
    // The picture's quad, over the whole column, its texels matched to the pixels.
    glBindVertexArray(_pictureArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _pictureBuffer.Name());
    DescribeDrawVertices();
    const auto corner = [](float u, float v) {
        return DrawVertex{.position = {2 * u - 1, 2 * v - 1, 0}, .uv = {u, v}, .color = Color::White()};
    };
    const std::array quad{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad.data(), GL_STATIC_DRAW);

    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
    DescribeDrawVertices();
    SetDeviceDefaults();

    try {
        const std::string& basic = Material::Default().Shader();
        _programs[true][basic].emplace(basic, true);
    } catch (const std::runtime_error& error) {
        throw StartupError(error.what());
    }
}

int GlDevice::Draw(const DrawList& list, GlyphCache& glyphs, const Viewport& column, Pictures pictures) {
    _hasLeftOut = false;
    _textures.FitToScreen(column.width);
    _textures.UploadGlyphs(glyphs);
    using Way = BackdropPicture::Way;
    const Way way = pictures == Pictures::Use && list.Backdrop() && CanShowFromPicture(list)
                        ? _backdrop.Plan(list, column, _textures.ChangeCount())
                        : Way::Whole;

    // A picture made before is shown first, and handed to the driver at once: its threads draw it while this one cuts
    // and uploads what goes over it, and tells them of that. On a deep board that saved a third of a floor.
    using Picture = BackdropPicture::Picture;
    const bool isPictureReady = way == Way::OverPicture || way == Way::OverPart || way == Way::OverFull;
    const std::size_t backdropShapes = list.Backdrop() ? list.Backdrop()->shapeCount : 0;
    const std::size_t partEnd = _backdrop.PartEnd();
    const Viewport picture{0, 0, column.width, column.height};
    if (isPictureReady) {
        _backdrop.Show(way == Way::OverFull ? Picture::Full : Picture::Part);
        ShowPicture(column);
        glFlush();
    }

    if (way == Way::OverPicture || way == Way::OverFull)
        UploadOverPicture(list, _backdrop.Changes(), column, way == Way::OverFull ? partEnd : 0);
    else if (way == Way::OverPart || way == Way::GrowPart || way == Way::NewFull)
        UploadOverPart(list, way == Way::GrowPart ? _backdrop.GrownFrom() : partEnd);
    else
        Upload(list);

    int drawCalls = way == Way::Whole ? 0 : 1;
    if (way == Way::NewPicture || way == Way::NewPart || way == Way::GrowPart) {
        _backdrop.BeginDrawing(column);
        SetScissor(std::nullopt, column);
        if (way == Way::GrowPart) {
            drawCalls += DrawShapes(list, _backdrop.GrownFrom(), partEnd, false, picture);
        } else {
            ClearColor(Surround);
            drawCalls += way == Way::NewPicture ? DrawPart(list, Part::Backdrop, picture)
                                                : DrawShapes(list, 0, partEnd, true, picture);
        }
        _backdrop.EndDrawing();
        _backdrop.Show(Picture::Part);
        ShowPicture(column);
    } else if (way == Way::NewFull) {
        // The picture, and what lies over it, as the frame before drew them.
        _backdrop.BeginDrawing(column, Picture::Full);
        _backdrop.Show(Picture::Part);
        drawCalls += DrawPicture(picture, std::nullopt) + DrawShapes(list, partEnd, backdropShapes, false, picture);
        _backdrop.EndDrawing();
        _backdrop.Show(Picture::Full);
        ShowPicture(column);
    }

    if (way == Way::Whole) {
        BeginScreen(column);
        drawCalls += DrawPart(list, Part::Whole, column);
    } else if (way == Way::NewPart || way == Way::OverPart || way == Way::GrowPart) {
        drawCalls +=
            DrawShapes(list, partEnd, backdropShapes, false, column) + DrawPart(list, Part::OverBackdrop, column);
    } else {
        drawCalls += DrawChanges(list, column, way == Way::OverFull) + DrawPart(list, Part::OverBackdrop, column);
    }
    SetScissor(std::nullopt, column);
    return drawCalls;
}

void GlDevice::BeginScreen(const Viewport& column) {
    glViewport(column.x, column.y, column.width, column.height);
    SetScissor(std::nullopt, column);
    ClearColor(Surround);
}

int GlDevice::DrawWithoutWaiting(const DrawList& list, GlyphCache& glyphs, const Viewport& column, bool isCovered) {
    CollectWarmers();
    if (_canWarm && isCovered) {
        std::vector<DrawState> cold = ColdOf(list.Batches() | std::views::transform(&DrawBatch::state));
        if (!cold.empty()) {
            _textures.FitToScreen(column.width);
            _textures.UploadGlyphs(glyphs);
            _canWarm = StartWarmers(cold, glyphs.Side(), column);
        }
    }
    if (!isCovered && std::ranges::any_of(list.Batches(), [this](const DrawBatch& batch) {
            return _warmingVariants.contains(VariantOf(batch.state));
        })) {
        // What shows uncovered must not be missing, and a warmer has it ready sooner than the driver here.
        AwaitWarmers(std::chrono::steady_clock::time_point::max());
        CollectWarmers();
    }
    // A picture made meanwhile would lack what is left out, or have the driver compile for it here.
    return Draw(list, glyphs, column, _warmings.empty() ? Pictures::Use : Pictures::Ignore);
}

// And what shows a backdrop's picture, which the frames after a cover, or a new screen, are likely to make.
template <class States>
std::vector<DrawState> GlDevice::ColdOf(States&& states) const {
    std::vector<DrawState> cold;
    std::set<VariantView> coldVariants;
    const auto add = [&](const DrawState& state) {
        if (const VariantView variant = VariantOf(state); !_compiledVariants.contains(variant) &&
                                                          !_warmingVariants.contains(variant) &&
                                                          coldVariants.insert(variant).second)
            cold.push_back(state);
    };
    add(PictureState());
    std::ranges::for_each(states, add);
    return cold;
}

void GlDevice::Expect(std::span<const DrawState> states, GlyphCache& glyphs, const Viewport& column) {
    CollectWarmers();
    if (_canWarm && !states.empty()) {
        const std::vector<DrawState> cold = ColdOf(states);
        if (!cold.empty()) {
            _textures.FitToScreen(column.width);
            _textures.UploadGlyphs(glyphs);
            _canWarm = StartWarmers(cold, glyphs.Side(), column, ShaderWarmer::Urgency::Later);
        }
    }
    for (const DrawState& state : states)
        _loadAhead.push_back({*state.material, state.texture});
    LoadAhead(column);
}

// The driver's cache holds what a warmer compiled, but the window's context still takes 1 to 6 ms to load each
// shader from it the first time it draws with it, and a new screen needs several: one a frame is loaded ahead, by a
// draw into one pixel that the next frame clears.
void GlDevice::LoadAhead(const Viewport& column) {
    while (!_loadAhead.empty()) {
        const auto& [material, texture] = _loadAhead.back();
        const DrawState state{&material, texture};
        if (_warmingVariants.contains(VariantOf(state)))
            return;
        const bool isLoaded = _loadedVariants.contains(VariantOf(state));
        if (!isLoaded) {
            _loadedVariants.insert(Owned(VariantOf(state)));
            glViewport(column.x, column.y, column.width, column.height);
            glBindVertexArray(_pictureArray.Name());
            if (Prepare(state, Mat4(1), column, Rect{{0, 0}, {1, 1}}))
                glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(_vertexArray.Name());
            SetScissor(std::nullopt, column);
        }
        _loadAhead.pop_back();
        if (!isLoaded)
            return;
    }
}

// Only what a warmer compiled counts as compiled: where one failed, its variants are left to the frames, one each.
void GlDevice::CollectWarmers() {
    for (Warming& warming : _warmings) {
        const ShaderWarmer::Progress progress = warming.warmer->State();
        if (progress == ShaderWarmer::Progress::Warming || warming.isCollected)
            continue;
        warming.isCollected = true;
        for (const Variant& variant : warming.variants)
            _warmingVariants.erase(variant);
        if (progress == ShaderWarmer::Progress::Done)
            _compiledVariants.insert(warming.variants.begin(), warming.variants.end());
        else
            _canWarm = false;
    }
    std::erase_if(_warmings,
                  [](const Warming& warming) { return warming.isCollected && warming.warmer->IsFinished(); });
}

bool GlDevice::WarmUp(const DrawList& list, GlyphCache& glyphs, const Viewport& column) {
    CollectWarmers();
    if (IsWarming())
        return false;

    struct Found {
        const DrawPass* pass;
        const DrawBatch* batch;
        std::size_t firstIndex;
    };
    std::vector<Found> cold; // The first batch of each variant that is not yet compiled.
    std::set<VariantView> coldVariants;
    std::size_t firstIndex = 0;
    for (const DrawPass& pass : list.Passes()) {
        for (const DrawBatch& batch : list.Batches(pass)) {
            if (const VariantView variant = VariantOf(batch.state);
                !_compiledVariants.contains(variant) && coldVariants.insert(variant).second)
                cold.push_back({&pass, &batch, firstIndex});
            firstIndex += batch.indices.size();
        }
    }
    if (cold.empty())
        return true;

    _textures.FitToScreen(column.width);
    _textures.UploadGlyphs(glyphs);
    if (_canWarm) {
        std::vector<DrawState> states;
        std::ranges::transform(cold, std::back_inserter(states), [](const Found& found) { return found.batch->state; });
        for (const DrawState& basic : BasicStates()) {
            if (const VariantView variant = VariantOf(basic);
                !_compiledVariants.contains(variant) && coldVariants.insert(variant).second)
                states.push_back(basic);
        }
        _canWarm = StartWarmers(states, glyphs.Side(), column);
        if (_canWarm)
            return false;
    }

    // Without a warmer, one each call, and the last with the frame.
    if (cold.size() == 1)
        return true;
    const Found& first = cold.front();
    Upload(list);
    glViewport(column.x, column.y, column.width, column.height);
    if (Prepare(first.batch->state, first.pass->worldToClip, column)) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(first.batch->indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first.firstIndex * sizeof(std::uint32_t)));
    }
    SetScissor(std::nullopt, column);
    return false;
}

bool GlDevice::AwaitWarmers(std::chrono::steady_clock::time_point until) const {
    while (IsWarming() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !IsWarming();
}

bool GlDevice::IsWarming() const {
    return std::ranges::any_of(
        _warmings, [](const Warming& warming) { return warming.warmer->State() == ShaderWarmer::Progress::Warming; });
}

// The variants shared among two warmers, since the driver compiles each on one core, and the window's thread has
// nothing to do meanwhile: on two cores the first picture's three took 220 ms one after the other. More warmers cost
// more in contexts than they save where the cache is filled.
bool GlDevice::StartWarmers(const std::vector<DrawState>& states, int glyphSide, const Viewport& column,
                            ShaderWarmer::Urgency urgency) {
    constexpr std::size_t MostWarmers = 2;
    std::vector<std::vector<ShaderWarmer::Variant>> shares(std::min(states.size(), MostWarmers));
    std::vector<std::vector<Variant>> keys(shares.size());
    for (std::size_t index = 0; index < states.size(); ++index) {
        const DrawState& state = states[index];
        const auto texture = state.texture == NoTexture        ? ShaderWarmer::Texture::None
                             : state.texture == GlyphTexture   ? ShaderWarmer::Texture::Glyphs
                             : state.texture == PictureTexture ? ShaderWarmer::Texture::Picture
                                                               : ShaderWarmer::Texture::Page;
        try {
            shares[index % shares.size()].push_back(
                {ShaderProgram::Sources::Read(state.material->Shader(), state.texture != NoTexture), *state.material,
                 texture});
            keys[index % shares.size()].push_back(Owned(VariantOf(state)));
        } catch (const std::runtime_error&) {
            MarkCompiled(state); // Drawing it says what is wrong.
        }
    }
    for (std::size_t share = 0; share < shares.size(); ++share) {
        if (shares[share].empty())
            continue;
        auto warmer = ShaderWarmer::Start(
            std::move(shares[share]), {_textures.FirstPageShape(), glyphSide, {column.width, column.height}}, urgency);
        if (!warmer)
            return !_warmings.empty();
        _warmingVariants.insert(keys[share].begin(), keys[share].end());
        _warmings.push_back({std::move(warmer), std::move(keys[share])});
    }
    return true;
}

// What nearly every screen draws with: the default shader, untextured both opaque and blended, and blended with either
// kind of texture. They are warmed with the first variants that a frame needs, so that what soon follows, such as a
// notice over the boot picture, finds them ready rather than waiting for another round.
std::span<const DrawState> GlDevice::BasicStates() {
    static const Material opaque = Material::Background();
    static const std::array states{
        DrawState{&opaque, NoTexture},
        DrawState{&Material::Default(), NoTexture},
        DrawState{&Material::Default(), GlyphTexture},
        DrawState{&Material::Default(), 0},
    };
    return states;
}

GlDevice::Variant GlDevice::Owned(const VariantView& variant) {
    return std::apply([](std::string_view shader, auto... rest) { return Variant(shader, rest...); }, variant);
}

void GlDevice::MarkCompiled(const DrawState& state) {
    if (const VariantView variant = VariantOf(state); !_compiledVariants.contains(variant))
        _compiledVariants.insert(Owned(variant));
}

// Its backdrop's depth is not kept, so nothing over it in the same pass may test against that.
bool GlDevice::CanShowFromPicture(const DrawList& list) {
    const BackdropEnd& backdrop = *list.Backdrop();
    const DrawPass& pass = list.Passes()[backdrop.pass];
    const auto over =
        list.Batches().subspan(backdrop.batchCount, pass.firstBatch + pass.batchCount - backdrop.batchCount);
    return std::ranges::none_of(
        over, [](const DrawBatch& batch) { return batch.state.material->Depth() != DepthMode::Ignore; });
}

int GlDevice::DrawPart(const DrawList& list, Part part, const Viewport& column) {
    const BackdropEnd backdrop = list.Backdrop().value_or(BackdropEnd{});
    const std::size_t firstBatch = part == Part::OverBackdrop ? backdrop.batchCount : 0;
    const std::size_t endBatch = part == Part::Backdrop ? backdrop.batchCount : list.Batches().size();

    int drawCalls = 0;
    std::size_t firstIndex = 0;
    for (std::size_t passIndex = 0; passIndex < list.Passes().size(); ++passIndex) {
        const DrawPass& pass = list.Passes()[passIndex];
        if (part == Part::Backdrop && passIndex > backdrop.pass)
            break;
        if (part != Part::OverBackdrop || passIndex > backdrop.pass)
            BeginPass(pass, list.Batches(pass), column);
        for (std::size_t index = pass.firstBatch; index < pass.firstBatch + pass.batchCount; ++index) {
            const DrawBatch& batch = list.Batches()[index];
            if (index >= firstBatch && index < endBatch && Prepare(batch.state, pass.worldToClip, column)) {
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
                ++drawCalls;
            }
            firstIndex += batch.indices.size();
        }
    }
    return drawCalls;
}

int GlDevice::DrawShapes(const DrawList& list, std::size_t from, std::size_t to, bool beginsPasses,
                         const Viewport& column) {
    const BackdropEnd& backdrop = *list.Backdrop();
    int drawCalls = 0;
    std::size_t firstIndex = 0;
    for (std::size_t passIndex = 0; passIndex <= backdrop.pass; ++passIndex) {
        const DrawPass& pass = list.Passes()[passIndex];
        const std::size_t batchCount =
            std::min(pass.firstBatch + pass.batchCount, backdrop.batchCount) - pass.firstBatch;
        const auto batches = list.Batches().subspan(pass.firstBatch, batchCount);
        if (beginsPasses)
            BeginPass(pass, batches, column);
        for (const DrawBatch& batch : batches) {
            const std::size_t first = list.IndicesBefore(batch, from);
            const std::size_t count = list.IndicesBefore(batch, to) - first;
            if (count > 0 && Prepare(batch.state, pass.worldToClip, column)) {
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>((firstIndex + first) * sizeof(std::uint32_t)));
                ++drawCalls;
            }
            firstIndex += batch.indices.size();
        }
    }
    return drawCalls;
}

int GlDevice::DrawChanges(const DrawList& list, const Viewport& column, bool isOverPart) {
    // Each change is cleared, and each pass begun in each, before the pass draws in any: as the changes do not
    // overlap, it matters not in which order they are drawn, and what is cut to all of them is drawn once. Over the
    // part, each shows the picture of the part, which was cleared and begun so.
    const std::span<const Rect> changes = _backdrop.Changes();
    int drawCalls = 0;
    std::optional<Rect> around;
    if (isOverPart)
        _backdrop.Show(BackdropPicture::Picture::Part);
    for (const Rect& area : changes) {
        if (isOverPart) {
            drawCalls += DrawPicture(column, area);
        } else {
            SetScissor(std::nullopt, column, area);
            ClearColor(Surround);
        }
        around = around ? Rect{glm::min(around->min, area.min), glm::max(around->max, area.max)} : area;
    }

    const BackdropEnd& backdrop = *list.Backdrop();
    auto draw = _changeDraws.begin();
    for (std::size_t passIndex = 0; passIndex <= backdrop.pass; ++passIndex) {
        const DrawPass& pass = list.Passes()[passIndex];
        const std::size_t batchCount = std::min(pass.batchCount, backdrop.batchCount - pass.firstBatch);
        for (const Rect& area : isOverPart ? std::span<const Rect>() : changes)
            BeginPass(pass, list.Batches().subspan(pass.firstBatch, batchCount), column, area);
        for (; draw != _changeDraws.end() && draw->pass == passIndex; ++draw) {
            const Rect& within = draw->change ? changes[*draw->change] : *around;
            if (Prepare(list.Batches()[draw->batch].state, pass.worldToClip, column, within)) {
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw->indexCount), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(draw->firstIndex * sizeof(std::uint32_t)));
                ++drawCalls;
            }
        }
    }
    return drawCalls;
}

// By a draw of the device's own rather than a blit, since the driver compiles a blit's shaders on the thread that
// first asks for one, 60 ms in software, where a warmer can compile this one ahead.
void GlDevice::ShowPicture(const Viewport& column) {
    // The picture covers the column, so only the window around it needs clearing: none, where the column fills it.
    if (FillsWindow(column)) {
        glViewport(column.x, column.y, column.width, column.height);
        SetScissor(std::nullopt, column);
    } else {
        BeginScreen(column);
    }
    DrawPicture(column, std::nullopt);
}

int GlDevice::DrawPicture(const Viewport& column, const std::optional<Rect>& within) {
    glBindVertexArray(_pictureArray.Name());
    const bool isDrawn = Prepare(PictureState(), Mat4(1), column, within);
    if (isDrawn)
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(_vertexArray.Name());
    return isDrawn ? 1 : 0;
}

DrawState GlDevice::PictureState() {
    static const Material opaque = Material::Background();
    return {&opaque, PictureTexture};
}

void GlDevice::DrawFloor(const Viewport& column) {
    const auto corner = [](float u, float v) {
        return DrawVertex{.position = {2 * u - 1, 2 * v - 1, 0}, .uv = {u, v}};
    };
    const std::array quad{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad.data(), GL_STREAM_DRAW);

    glViewport(column.x, column.y, column.width, column.height);
    Prepare({&Material::Default(), GlyphTexture}, Mat4(1), column);
    _textures.BindFloor();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, quad.size());
}

void GlDevice::Upload(const DrawList& list) {
    _indices.clear();
    for (const DrawBatch& batch : list.Batches())
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    _changeDraws.clear();
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
}

void GlDevice::UploadOverPart(const DrawList& list, std::size_t from) {
    // Only what lies over the part is drawn. Its vertices alone are uploaded, and its indices lessened to match, while
    // the rest of the index buffer is left as room, so that what is drawn lies where `DrawShapes` and `DrawPart` look
    // for it: room for the vertices of a deep board cost more than all that lies over its part.
    const BackdropEnd& backdrop = *list.Backdrop();
    const auto firstVertex = list.Shapes()[from].firstVertex;
    UploadVertices(list, firstVertex);

    const std::size_t indexSize = sizeof(std::uint32_t);
    std::size_t indexCount = 0;
    for (const DrawBatch& batch : list.Batches())
        indexCount += batch.indices.size();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * indexSize), nullptr, GL_STREAM_DRAW);
    std::size_t firstIndex = 0;
    for (std::size_t index = 0; index < list.Batches().size(); ++index) {
        const DrawBatch& batch = list.Batches()[index];
        std::size_t split = 0;
        if (index < backdrop.batchCount)
            split = list.IndicesBefore(batch, from);
        if (split < batch.indices.size()) {
            _indices.clear();
            std::ranges::transform(std::span(batch.indices).subspan(split), std::back_inserter(_indices),
                                   [&](std::uint32_t vertex) { return vertex - firstVertex; });
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>((firstIndex + split) * indexSize),
                            static_cast<GLsizeiptr>(_indices.size() * indexSize), _indices.data());
        }
        firstIndex += batch.indices.size();
    }
    _changeDraws.clear();
}

void GlDevice::UploadVertices(const DrawList& list, std::size_t from) {
    const auto vertices = std::span(list.Vertices()).subspan(from);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
}

void GlDevice::UploadOverPicture(const DrawList& list, std::span<const Rect> changes, const Viewport& column,
                                 std::size_t from) {
    // The backdrop's batches are not drawn as they are, so their indices are left out, though their room is kept so
    // that those of the later batches lie where `DrawPart` looks for them.
    const BackdropEnd& backdrop = *list.Backdrop();
    std::size_t skipped = 0;
    for (const DrawBatch& batch : list.Batches().first(backdrop.batchCount))
        skipped += batch.indices.size();
    _indices.clear();
    for (const DrawBatch& batch : list.Batches().subspan(backdrop.batchCount))
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());

    // Then, batch by batch, the triangles of the backdrop that may show in the changes. Each is cut to the changes it
    // lies in, so that one draw serves them all: a scissor for each change cost the driver more than what it drew.
    // A batch with a triangle that cannot be cut is drawn change by change under a scissor instead, with those of
    // its triangles that may show there: the driver would take as long over each triangle of a large plate as if all
    // of it were seen, though the scissor cuts most.
    _changeDraws.clear();
    _cutAreas.clear();
    for (const Rect& area : changes)
        _cutAreas.push_back(TriangleCut::AreaOf(area, {column.width, column.height}));
    _cut.Begin(list.Vertices());
    for (std::size_t passIndex = 0; passIndex <= backdrop.pass; ++passIndex) {
        const DrawPass& pass = list.Passes()[passIndex];
        const std::size_t end = std::min(pass.firstBatch + pass.batchCount, backdrop.batchCount);
        for (std::size_t index = pass.firstBatch; index < end; ++index) {
            const DrawBatch& batch = list.Batches()[index];
            const std::size_t firstIndex = _indices.size();
            if (CutToChanges(list, batch, pass.worldToClip, changes, from)) {
                if (_indices.size() > firstIndex)
                    _changeDraws.push_back(
                        {std::nullopt, passIndex, index, skipped + firstIndex, _indices.size() - firstIndex});
                continue;
            }

            _indices.resize(firstIndex);
            for (std::size_t change = 0; change < changes.size(); ++change) {
                const std::size_t changeFirstIndex = _indices.size();
                const auto isSeen = [&](std::uint32_t shape) {
                    return shape >= from && Overlap(list.Shapes()[shape].covered, changes[change]);
                };
                for (const std::uint32_t seen : batch.shapes | std::views::filter(isSeen)) {
                    const DrawShape& shape = list.Shapes()[seen];
                    const auto indices = std::span(batch.indices).subspan(shape.firstIndex, shape.indexCount);
                    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
                        const auto triangle = indices.subspan(corner, 3);
                        if (IsSeenWithin(list.Vertices(), triangle, pass.worldToClip, changes[change], column))
                            _indices.insert(_indices.end(), triangle.begin(), triangle.end());
                    }
                }
                if (_indices.size() > changeFirstIndex)
                    _changeDraws.push_back(
                        {change, passIndex, index, skipped + changeFirstIndex, _indices.size() - changeFirstIndex});
            }
        }
    }

    // Where nothing of the backdrop is drawn anew, its vertices are left out too, and the indices lessened to match:
    // the picture shows all of them.
    const auto shownFrom = static_cast<std::uint32_t>(changes.empty() ? backdrop.vertexCount : 0);
    if (shownFrom > 0) {
        for (std::uint32_t& vertex : _indices)
            vertex -= shownFrom;
    }
    if (_cut.Corners().empty()) {
        UploadVertices(list, shownFrom);
    } else {
        const auto vertices = std::span(list.Vertices());
        const auto corners = std::span(_cut.Corners());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes() + corners.size_bytes()), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertices.size_bytes()),
                        static_cast<GLsizeiptr>(corners.size_bytes()), corners.data());
    }
    const std::size_t indexSize = sizeof(std::uint32_t);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>((skipped + _indices.size()) * indexSize), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(skipped * indexSize),
                    static_cast<GLsizeiptr>(_indices.size() * indexSize), _indices.data());
}

bool GlDevice::CutToChanges(const DrawList& list, const DrawBatch& batch, const Mat4& worldToClip,
                            std::span<const Rect> changes, std::size_t from) {
    const std::size_t cornerCount = _cut.Corners().size();
    for (const std::uint32_t seen :
         batch.shapes | std::views::filter([&](std::uint32_t shape) { return shape >= from; })) {
        const DrawShape& shape = list.Shapes()[seen];
        _shapeChanges.clear();
        for (std::size_t change = 0; change < changes.size(); ++change) {
            if (Overlap(shape.covered, changes[change]))
                _shapeChanges.push_back(change);
        }
        if (_shapeChanges.empty())
            continue;

        // Most of a large plate's triangles lie outside all the changes that it overlaps, as the box around those
        // shows at once.
        Vec2 aroundLow = _cutAreas[_shapeChanges.front()].low, aroundHigh = _cutAreas[_shapeChanges.front()].high;
        for (const std::size_t change : _shapeChanges) {
            aroundLow = glm::min(aroundLow, _cutAreas[change].low);
            aroundHigh = glm::max(aroundHigh, _cutAreas[change].high);
        }
        _cut.Project(shape.firstVertex, shape.vertexCount, worldToClip);
        const auto indices = std::span(batch.indices).subspan(shape.firstIndex, shape.indexCount);
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const auto triangle = indices.subspan(corner, 3);
            const TriangleCut::Box box = _cut.BoxOf(triangle);
            if (box.IsOutside(aroundLow, aroundHigh))
                continue;
            for (const std::size_t change : _shapeChanges) {
                if (_cut.Cut(triangle, box, _cutAreas[change], _indices) == TriangleCut::Result::Uncut) {
                    _cut.ForgetCorners(cornerCount);
                    return false;
                }
            }
        }
    }
    return true;
}

GlDevice::VariantView GlDevice::VariantOf(const DrawState& state) {
    const int texture = state.texture == NoTexture        ? 0
                        : state.texture == GlyphTexture   ? 1
                        : state.texture == PictureTexture ? 3
                                                          : 2;
    return {state.material->Shader(), texture, state.material->Blending(), state.material->Depth()};
}

bool GlDevice::Prepare(const DrawState& state, const Mat4& worldToClip, const Viewport& column,
                       const std::optional<Rect>& within) {
    const Material& material = *state.material;
    if (_warmingVariants.contains(VariantOf(state))) {
        _hasLeftOut = true;
        return false; // Left out until a warmer has it ready.
    }
    MarkCompiled(state);
    const ShaderProgram* const program = Program(material.Shader(), state.texture != NoTexture);
    if (!program)
        return false;
    program->Use(worldToClip, material);

    if (state.texture == GlyphTexture)
        _textures.BindGlyphs();
    else if (state.texture == PictureTexture)
        _backdrop.BindPicture();
    else if (state.texture != NoTexture)
        Log::Guard("loading the atlas", [&] { _textures.BindPage(state.texture); });

    SetDrawingState(material);
    SetScissor(state.clip, column, within);
    return true;
}

const ShaderProgram* GlDevice::Program(const std::string& shader, bool isTextured) {
    const auto [entry, isNew] = _programs[isTextured].try_emplace(shader);
    std::optional<ShaderProgram>& program = entry->second;
    if (isNew)
        Log::Guard("loading a shader", [&] { program.emplace(shader, isTextured); });
    return program ? &*program : nullptr;
}

} // namespace pindra::engine
