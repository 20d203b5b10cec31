#pragma once

// A location's file as it is written; docs/locations.md describes every field.

#include "engine/assets/JsonField.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <boost/describe.hpp>

#include <map>
#include <optional>

namespace pindra::meta {

BOOST_DEFINE_ENUM_CLASS(DioramaShape, Box, Cylinder, Cone, Sphere, Dome, Prism, Ring, Patch, Strip, Shadow)

struct DioramaRepeat {
    void Validate(const JsonField& at) const;

    int count = 1;
    Vec3 step{0};
    Vec3 turn{0};
    bool upright = false;
    std::vector<std::string> colors;
};
BOOST_DESCRIBE_STRUCT(DioramaRepeat, (), (count, step, turn, upright, colors))

// A shape, a prop, or a group of further parts.
struct DioramaPart {
    void Validate(const JsonField& field) const;

    std::string name;
    std::optional<DioramaShape> shape;
    std::string prop;
    std::vector<DioramaPart> parts;

    Vec3 at{0};
    Vec3 size{1};
    Vec3 turn{0};
    std::optional<DioramaRepeat> repeat;
    std::optional<Vec3> spin;

    std::string color;
    std::string stripe;
    bool glows = false;
    int sides = 10;
    float top = 1;
    float hole = 0.8f;
};
BOOST_DESCRIBE_STRUCT(DioramaPart, (),
                      (name, shape, prop, parts, at, size, turn, repeat, spin, color, stripe, glows, sides, top, hole))

struct DioramaData {
    // With the palette and the props of the props.json beside it, where it has none of that name. Throws `DataError`,
    // also for a name that leads nowhere.
    static DioramaData Read(const std::filesystem::path& file);

    std::map<std::string, Color> palette;
    std::map<std::string, std::vector<DioramaPart>> props;
    std::vector<DioramaPart> scenery;
    std::vector<DioramaPart> buildings;
};
BOOST_DESCRIBE_STRUCT(DioramaData, (), (palette, props, scenery, buildings))

} // namespace pindra::meta
