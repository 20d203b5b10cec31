/*
 * Turns the parts of a diorama into meshes by walking them with a transform and an inherited
 * colour. `Add` places every copy of a part, and `AddContent` either goes on into a group or prop
 * or writes a shape to the solids or decals. A part that spins gets a model of its own, built by
 * the same walk. Colours and props are looked up with `at`, which throws for unknown names, so the
 * data should have passed the checks of `DioramaData::Read`.
 */
#include "meta/diorama/DioramaModel.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace pindra::meta {

namespace {

// Makes up for the shade on a wall, so that a lit window is as bright as its colour.
constexpr Color Glow{1.14f, 1.14f, 1.1f, 1};

constexpr Color ShadowColor = Color::Hex(0x1B2450, 0.24f);
constexpr float ShadowCore = 0.7f; // The share of a shadow's width that is fully dark.

// In world units: just enough to smooth the outline.
constexpr float PatchRim = 0.025f;

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Turned(Vec3 degrees) {
    return glm::mat4_cast(EulerRotation(degrees));
}

// Needs a part with a shape. The flat shapes, patch, strip and shadow, are sent to `AddDecal`
// before this is reached, which leaves the default to the box.
Polyhedron PrimitiveOf(const DioramaPart& part) {
    switch (*part.shape) {
    case DioramaShape::Cylinder:
        return Primitives::Cylinder(part.sides, part.top);
    case DioramaShape::Cone:
        return Primitives::Cone(part.sides);
    case DioramaShape::Sphere:
        return Primitives::Sphere(part.sides);
    case DioramaShape::Dome:
        return Primitives::Dome(part.sides);
    case DioramaShape::Prism:
        return Primitives::Prism();
    case DioramaShape::Ring:
        return Primitives::Ring(part.sides, part.hole);
    default:
        return Primitives::Box(part.top);
    }
}

// The base of `outline`, in its colour within `core`, a share of its width and depth, and fading from there to its rim.
void AddDecal(Mesh& decals, const Mat4& transform, const Polyhedron& outline, Color color, Vec2 core) {
    // Counts on the primitive listing its base as the last face.
    const std::vector<int>& rim = outline.faces.back();
    // The corner index wraps around, so the last quad closes the ring at the first corner. The 0
    // for y flattens the outline, and a share below 1 draws the corner in towards the centre.
    const auto vertex = [&](std::size_t corner, Vec2 share, Color tint) {
        const Vec3 point = outline.corners[rim[corner % rim.size()]] * Vec3(share.x, 0, share.y);
        return Vertex{.position = transform * Vec4(point, 1), .color = tint};
    };
    // The same colour without opacity, so that the rim fades without a shift in hue.
    const Color clear = color.WithAlpha(0);
    const auto first = static_cast<std::uint32_t>(decals.vertices.size());
    for (std::uint32_t i = 0; i < rim.size(); ++i) {
        decals.AddQuad(vertex(i, core, color), vertex(i, Vec2(1), clear), vertex(i + 1, Vec2(1), clear),
                       vertex(i + 1, core, color));
        // Fills the core with a fan of triangles. Each quad takes four vertices and starts with
        // its core corner, so corner i is at first + 4 * i. A rim of 4 corners gives the triangles
        // 0, 4, 8 and 0, 8, 12, counted from `first`.
        if (i >= 2)
            decals.indices.insert(decals.indices.end(), {first, first + 4 * (i - 1), first + 4 * i});
    }
}

// The length of each column is the scale along that axis; a mirrored axis would lose its sign.
Vec3 ScaleOf(const Mat4& transform) {
    return {glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])};
}

class ModelBuilder {
public:
    ModelBuilder(const DioramaData& data, DioramaModel& model) : _data(data), _model(model) {}

    // A part without a colour takes that of the group or prop that it is in.
    void Add(const DioramaPart& part, const Mat4& parent, Color inherited) const {
        // A part without a repeat is built as a single copy with no step or turn, so both cases
        // share the loop.
        static const DioramaRepeat once;
        const DioramaRepeat& repeat = part.repeat ? *part.repeat : once;
        for (int i = 0; i < repeat.count; ++i) {
            const auto times = static_cast<float>(i);
            const Mat4 orbit = Turned(repeat.turn * times);
            // The order matters: the turn comes after the step and before `part.at`, so copies
            // circle a centre at the distance of `at`. With a turn of 90 about y, a count of 4 and
            // `at` {2, 0, 0}, they stand 2 from the centre, a quarter turn apart.
            Mat4 place = parent * Moved(repeat.step * times) * orbit * Moved(part.at);
            if (repeat.upright)
                place *= glm::transpose(orbit);

            // The colours of a repeat replace the part's own and are used in rotation: two colours
            // over five copies give 0, 1, 0, 1, 0.
            const std::string& name = repeat.colors.empty() ? part.color : repeat.colors[i % repeat.colors.size()];
            const Color color = name.empty() ? inherited : _data.palette.at(name);
            if (part.spin)
                AddSpinner(part, place * Turned(part.turn), color);
            else
                AddContent(part, glm::scale(place * Turned(part.turn), part.size), color);
        }
    }

private:
    void AddSpinner(const DioramaPart& part, const Mat4& place, Color color) const {
        const Vec3 scale = ScaleOf(place);
        // Dividing the scale out leaves a pure rotation, which the quaternion needs. The scale
        // goes into the spinner's mesh instead: a parent scale of 2 and a size of 3 give a mesh
        // scaled by 6.
        DioramaModel::Spinner spinner{place[3], glm::quat_cast(glm::scale(place, 1.0f / scale)), *part.spin};
        // The builder writes to the spinner's own model, so a spinner inside this one is stored
        // there, relative to it.
        ModelBuilder(_data, spinner.model).AddContent(part, glm::scale(Mat4(1), scale * part.size), color);
        _model.spinners.push_back(std::move(spinner));
    }

    void AddContent(const DioramaPart& part, const Mat4& transform, Color color) const {
        if (!part.shape) {
            // The transform holds this part's size, so the size of a group or prop scales all that
            // is in it.
            for (const DioramaPart& child : part.prop.empty() ? part.parts : _data.props.at(part.prop))
                Add(child, transform, color);
        } else if (part.shape == DioramaShape::Shadow) {
            AddDecal(*_model.decals, transform, Primitives::Cone(part.sides), ShadowColor, Vec2(ShadowCore));
        } else if (part.shape == DioramaShape::Patch || part.shape == DioramaShape::Strip) {
            const Vec3 size = ScaleOf(transform);
            // Turns the rim's fixed width into a share of the size: at a width of 1 the core is 1
            // - 0.05 = 0.95. The lower limit of 0 keeps the core of a very narrow decal from
            // turning inside out.
            const Vec2 core = glm::max(1.0f - 2 * PatchRim / Vec2(size.x, size.z), 0.0f);
            const bool isRound = part.shape == DioramaShape::Patch;
            AddDecal(*_model.decals, transform, isRound ? Primitives::Cone(part.sides) : Primitives::Box(), color,
                     core);
        } else {
            const Color main = part.glows ? color * Glow : color;
            const std::array colors{main, part.stripe.empty() ? main : _data.palette.at(part.stripe)};

            // Shapes stand on their base, where primitives lie about their centre.
            _model.solids->Add(PrimitiveOf(part), transform * Moved({0, 0.5f, 0}), colors);
        }
    }

    const DioramaData& _data;
    DioramaModel& _model;
};

} // namespace

DioramaModel DioramaModel::OfScenery(const DioramaData& data) {
    DioramaModel model;
    for (const DioramaPart& part : data.scenery)
        ModelBuilder(data, model).Add(part, Mat4(1), Color::White());
    return model;
}

DioramaModel DioramaModel::OfBuilding(const DioramaData& data, const DioramaPart& building) {
    DioramaModel model;
    // Cancels the `building.at` that `Add` applies, so a building at {3, 0, 1} has its first copy
    // at the origin.
    ModelBuilder(data, model).Add(building, Moved(-building.at), Color::White());
    return model;
}

Bounds DioramaModel::Reach() const {
    Bounds reach = solids->LocalBounds();
    for (const Spinner& spinner : spinners) {
        // A turn about y alone leaves the height as it is; any other may bring the furthest point to the top.
        Bounds swept = spinner.model.Reach();
        const Vec3 furthest = glm::max(-swept.min, swept.max);
        if (spinner.speed.x != 0 || spinner.speed.z != 0) {
            // A corner can reach further than either extent: a vertex at {3, 4, 0} is 5 from the
            // centre, and a turn may bring it to the top.
            float radius = std::max(furthest.x, furthest.y);
            for (const Vertex& vertex : spinner.model.solids->vertices)
                radius = std::max(radius, glm::length(vertex.position));
            swept.min.y = -radius;
            swept.max.y = radius;
        }
        // Brought from the spinner's own space into that of this model before the two are joined.
        swept = swept.Transformed(Moved(spinner.position) * glm::mat4_cast(spinner.rotation));
        reach.Include(swept.min);
        reach.Include(swept.max);
    }
    return reach;
}

} // namespace pindra::meta
