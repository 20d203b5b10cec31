#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TriangleCut.h"
#include "engine/render/gl/BackdropPicture.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderWarmer.h"
#include "engine/render/gl/Textures.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace pindra::engine {

// Turns a `DrawList` into OpenGL calls.
class GlDevice {
public:
    GlDevice();

    // `Ignore` draws the frame whole in place, and leaves the pictures and what they remember as they were: for a check
    // that a frame drawn over them looks as it should.
    enum class Pictures { Use, Ignore };

    // Gives the number of draw calls.
    int Draw(const DrawList& list, GlyphCache& glyphs, const Viewport& column, Pictures pictures = Pictures::Use);

    // True when drawing the list would have the driver compile no shader variant that nothing drawn before needed.
    // Otherwise it gives false, and has them compiled by a `ShaderWarmer`, and gives false until that is done. Where
    // no warmer can start or one failed, it is true for one such variant, and else has the first of them compiled by
    // drawing what needs it into `column` of the framebuffer, whose contents are then of no use.
    bool WarmUp(const DrawList& list, GlyphCache& glyphs, const Viewport& column);
    // Like `Draw`, but when the frame is covered, what needs a shader variant that nothing drawn before needed is left
    // out, and has the variant compiled by a `ShaderWarmer`, until that is done. Meanwhile no picture is made. Where no
    // warmer can start, it is `Draw`. A frame that is not covered leaves nothing out: it waits for the warmers that
    // compile what it needs.
    int DrawWithoutWaiting(const DrawList& list, GlyphCache& glyphs, const Viewport& column, bool isCovered);
    // Has the variants of states that later frames are to draw compiled by warmers, where they are not yet, and then
    // loaded into this context, one for each call: called once a frame, drawn or not.
    void Expect(std::span<const DrawState> states, GlyphCache& glyphs, const Viewport& column);
    // Whether the last draw left nothing out for a warmer.
    bool IsWhole() const { return !_hasLeftOut; }

    // Waits until the warmers that `WarmUp` started are done, or until the time, and gives whether they are.
    bool AwaitWarmers(std::chrono::steady_clock::time_point until) const;
    void DrawFloor(const Viewport& column);

    // Grows each time a texture that a list may use changes.
    std::uint64_t TextureChanges() const { return _textures.ChangeCount(); }

private:
    enum class Part { Whole, Backdrop, OverBackdrop };

    // Of a list with a backdrop.
    static bool CanShowFromPicture(const DrawList& list);
    int DrawPart(const DrawList& list, Part part, const Viewport& column);
    // The backdrop's shapes from `from` to `to`, whole: those of the picture's part, of what it grew by, or of what
    // lies over it.
    int DrawShapes(const DrawList& list, std::size_t from, std::size_t to, bool beginsPasses, const Viewport& column);
    // The backdrop anew within each of the picture's changes, over the picture.
    int DrawChanges(const DrawList& list, const Viewport& column, bool isOverPart);
    void Upload(const DrawList& list);
    // For a frame that shows a part of its backdrop from the picture, and draws the rest whole, from that shape on.
    void UploadOverPart(const DrawList& list, std::size_t from);
    // Those from that one on, as the first in the buffer.
    void UploadVertices(const DrawList& list, std::size_t from);
    // For a frame that shows its backdrop from the picture. The changes are those that `DrawChanges` is to draw, with
    // the backdrop's shapes from that one on.
    void UploadOverPicture(const DrawList& list, std::span<const Rect> changes, const Viewport& column,
                           std::size_t from);
    // Appends to `_indices` the batch's triangles, cut to the changes they lie in, and gives true; or false, appending
    // nothing, where one of them cannot be cut.
    bool CutToChanges(const DrawList& list, const DrawBatch& batch, const Mat4& worldToClip,
                      std::span<const Rect> changes, std::size_t from);
    bool Prepare(const DrawState& state, const Mat4& worldToClip, const Viewport& column,
                 const std::optional<Rect>& within = std::nullopt);

    // Clears all of the window, and draws into the column.
    void BeginScreen(const Viewport& column);
    // Begins the screen with the backdrop's picture over all of the column.
    void ShowPicture(const Viewport& column);
    // The backdrop's picture over the column, or within that area of it, and the draw calls that took.
    int DrawPicture(const Viewport& column, const std::optional<Rect>& within);
    static DrawState PictureState();

    // Null, after one logged error, for a shader that is unusable.
    const ShaderProgram* Program(const std::string& shader, bool isTextured);

    // What the driver compiles a shader anew for: the program, the kind of texture (none, glyphs, an atlas page),
    // the blending and the depth test. Only an estimate, but a draw with one of these already drawn compiles nothing
    // worth a frame.
    using Variant = std::tuple<std::string, int, Blend, DepthMode>;
    using VariantView = std::tuple<std::string_view, int, Blend, DepthMode>; // Valid while the state is.
    static VariantView VariantOf(const DrawState& state);
    static Variant Owned(const VariantView& variant);
    void MarkCompiled(const DrawState& state);
    // False when no warmer can start.
    bool StartWarmers(const std::vector<DrawState>& states, int glyphSide, const Viewport& column,
                      ShaderWarmer::Urgency urgency = ShaderWarmer::Urgency::Now);
    static std::span<const DrawState> BasicStates();
    bool IsWarming() const;
    void CollectWarmers();
    // Those of the states, and of a backdrop's picture, that are neither compiled nor being compiled.
    template <class States>
    std::vector<DrawState> ColdOf(States&& states) const;
    void LoadAhead(const Viewport& column);

    Textures _textures;
    std::set<Variant, std::less<>> _compiledVariants;
    struct Warming {
        std::unique_ptr<ShaderWarmer> warmer;
        std::vector<Variant> variants; // What it compiles.
        bool isCollected = false;
    };
    std::vector<Warming> _warmings;                   // Until they are finished.
    std::set<Variant, std::less<>> _warmingVariants;  // What warmers compile and draws leave out until then.
    std::vector<std::pair<Material, int>> _loadAhead; // Expected states and their kinds of texture.
    std::set<Variant, std::less<>> _loadedVariants;   // By `LoadAhead`.
    bool _canWarm = true;
    bool _hasLeftOut = false;
    BackdropPicture _backdrop;
    std::array<std::map<std::string, std::optional<ShaderProgram>>, 2> _programs; // Without and with a texture.
    GlVertexArray _vertexArray = GlVertexArray::Generate(glGenVertexArrays);
    GlBuffer _vertexBuffer = GlBuffer::Generate(glGenBuffers);
    GlBuffer _indexBuffer = GlBuffer::Generate(glGenBuffers);
    GlVertexArray _pictureArray = GlVertexArray::Generate(glGenVertexArrays);
    GlBuffer _pictureBuffer = GlBuffer::Generate(glGenBuffers);
    std::vector<std::uint32_t> _indices;

    // What of a batch of the backdrop the changes show, as its indices lie in `_indices`, in the order drawn.
    struct ChangeDraw {
        std::optional<std::size_t> change; // That the scissor cuts it to; none where it is cut to the changes already.
        std::size_t pass;
        std::size_t batch;
        std::size_t firstIndex;
        std::size_t indexCount;
    };
    std::vector<ChangeDraw> _changeDraws;
    TriangleCut _cut;                         // The backdrop's triangles, to the changes.
    std::vector<TriangleCut::Area> _cutAreas; // The changes.
    std::vector<std::size_t> _shapeChanges;   // Those that a shape lies in.
};

} // namespace pindra::engine
