#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pindra::engine {

// `Opaque` ignores alpha and is the cheapest: use it for backgrounds.
enum class Blend { Alpha, Additive, Opaque };

// `Test` hides what lies behind solid things; `Solid` also hides what lies behind itself.
enum class DepthMode { Ignore, Test, Solid };

namespace RenderQueues {

inline constexpr int Background = 1000;
inline constexpr int Solid = 2000;
inline constexpr int Transparent = 3000;

} // namespace RenderQueues

// How a surface is shaded: a shader of assets/shaders and values for its uniforms. A value that was never set is
// zero, but for "_Color", which is white. Things whose materials have the same effect share a draw call, whatever the
// materials' names and queues. docs/art.md tells how to write a shader.
class Material {
public:
    struct Property {
        std::string name;
        Vec4 value;

        bool operator==(const Property&) const = default;
    };

    explicit Material(std::string shader = "sprite", int renderQueue = RenderQueues::Transparent);

    // Unlit and blended: what is drawn without a material gets this one.
    static const Material& Default();

    // Opaque, and before everything else.
    static Material Background(std::string shader = "sprite");

    // For 3D shapes: opaque and depth-tested.
    static Material Solid(std::string shader = "lit");

    // The shader's name at first.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::string& Shader() const { return _shader; }

    // A camera draws lower queues first.
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int renderQueue) { _renderQueue = renderQueue; }

    Blend Blending() const { return _blend; }
    void SetBlending(Blend blend) { _blend = blend; }

    DepthMode Depth() const { return _depth; }
    void SetDepth(DepthMode depth) { _depth = depth; }

    // Leaves out triangles whose corners run clockwise on the screen, which halves the work for a closed shape.
    bool CullsBackFaces() const { return _cullsBackFaces; }
    void SetCullsBackFaces(bool cullsBackFaces) { _cullsBackFaces = cullsBackFaces; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name = "_Color") const;
    Vec2 GetTextureOffset(std::string_view name) const { return GetVector(name); }

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetColor(Color color) { SetColor("_Color", color); }
    void SetTextureOffset(std::string_view name, Vec2 offset) { SetVector(name, {offset, 0, 0}); } // A `vec2` uniform.

    bool HasSameEffect(const Material& other) const;

private:
    std::string _name;
    std::string _shader;
    std::vector<Property> _properties; // Sorted by name.
    int _renderQueue;
    Blend _blend = Blend::Alpha;
    DepthMode _depth = DepthMode::Ignore;
    bool _cullsBackFaces = false;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Share(Material material) {
    return std::make_shared<Material>(std::move(material));
}

} // namespace pindra::engine
