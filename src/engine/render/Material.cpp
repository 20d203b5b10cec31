/*
 * Keeps a material's uniform values in a vector sorted by name, which the setters maintain and the
 * comparison relies on. The factories only preset queue, blending and depth. `HasSameEffect`
 * decides whether two materials can share a draw call.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace pindra::engine {

// `_name` is declared before `_shader`, so it copies the string before that is moved from.
Material::Material(std::string shader, int renderQueue)
    : _name(shader), _shader(std::move(shader)), _properties{{"_Color", Vec4(1)}}, _renderQueue(renderQueue) {}

const Material& Material::Default() {
    // Made once, so its address stays good for painters that hold it.
    static const Material material;
    return material;
}

Material Material::Background(std::string shader) {
    Material material(std::move(shader), RenderQueues::Background);
    material.SetBlending(Blend::Opaque);
    return material;
}

Material Material::Solid(std::string shader) {
    Material material(std::move(shader), RenderQueues::Solid);
    material.SetBlending(Blend::Opaque);
    material.SetDepth(DepthMode::Solid);
    return material;
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = std::ranges::find(_properties, name, &Property::name);
    return found == _properties.end() ? Vec4(0) : found->value;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetVector(std::string_view name, Vec4 value) {
    // Inserting at the lower bound keeps the order.
    const auto place = std::ranges::lower_bound(_properties, name, std::less(), &Property::name);
    if (place != _properties.end() && place->name == name)
        place->value = value;
    else
        _properties.insert(place, {std::string(name), value});
}

// Since properties are sorted, the order in which they were set makes no difference.
bool Material::HasSameEffect(const Material& other) const {
    return this == &other ||
           (_blend == other._blend && _depth == other._depth && _cullsBackFaces == other._cullsBackFaces &&
            _shader == other._shader && _properties == other._properties);
}

} // namespace pindra::engine
