/*
 * Reads a location's file, adds the shared palette and props, and then checks the links between
 * parts. The `Validate` methods judge the fields of one part or repeat, while `LinkCheck` needs
 * the merged data, because a name may be defined only in the shared file. It walks the parts as
 * the mesh builder later does, through groups and props, and throws at the first name, depth or
 * count that does not hold.
 */
#include "meta/diorama/DioramaData.h"

#include "engine/assets/Json.h"

namespace pindra::meta {

namespace {

// Follows every name, so that building the meshes cannot fail or run away.
class LinkCheck {
public:
    LinkCheck(const DioramaData& data, std::string file) : _data(data), _file(std::move(file)) {}

    void Check(const std::vector<DioramaPart>& parts, const std::string& path, int depth = 0) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            Check(parts[i], fmt::format("{}[{}]", path, i), depth);
    }

private:
    static constexpr int MaxDepth = 12;
    static constexpr std::int64_t MaxParts = 20'000;

    void Check(const DioramaPart& part, const std::string& path, int depth) {
        // Each step into a group or a prop adds one to the depth, so a prop that leads back to
        // itself ends here instead of recursing without end.
        if (depth > MaxDepth)
            throw DataError(_file, path, "expected no prop that contains itself, and at most 12 levels of parts");
        CheckColor(part.color, path, "color");
        CheckColor(part.stripe, path, "stripe");

        // Remembered so that the size of everything beneath this part, itself included, is known
        // when its copies are counted.
        const std::int64_t before = _partCount++;
        Check(part.parts, path + ".parts", depth + 1);
        if (!part.prop.empty()) {
            if (!_data.props.contains(part.prop))
                throw DataError(_file, path + ".prop", "expected the name of a prop");
            // Walked again at each use, so a prop's parts count as often as they will be built.
            Check(_data.props.at(part.prop), "props." + part.prop, depth + 1);
        }
        if (part.repeat) {
            // The first copy is already counted. A group of 3 plain parts counts 4, and repeating
            // it 4 times adds 4 * 3 for a total of 16. Repeats within repeats multiply, since the
            // inner copies are part of the difference.
            _partCount += (_partCount - before) * (part.repeat->count - 1);
            for (const std::string& color : part.repeat->colors)
                CheckColor(color, path, "repeat.colors");
        }
        if (_partCount > MaxParts)
            throw DataError(_file, path, "expected at most 20000 parts, copies included");
    }

    void CheckColor(const std::string& name, const std::string& path, std::string_view field) const {
        if (!name.empty() && !_data.palette.contains(name))
            throw DataError(_file, fmt::format("{}.{}", path, field), "expected a colour of the palette");
    }

    const DioramaData& _data;
    std::string _file;
    // Runs on through both calls in `Read`, so scenery and buildings share one limit.
    std::int64_t _partCount = 0;
};

} // namespace

void DioramaRepeat::Validate(const JsonField& at) const {
    if (count < 1 || count > 100)
        at["count"].Fail("a whole number from 1 to 100");
}

void DioramaPart::Validate(const JsonField& field) const {
    // Each of the three conditions adds 0 or 1, so a part with both a shape and a prop gives 2 and
    // fails, as does an empty one with 0.
    field.Require(shape.has_value() + !prop.empty() + !parts.empty() == 1, "exactly one of shape, prop and parts");
    // `DioramaModel` divides by scales that are made of these sizes, so none may be 0.
    if (glm::any(glm::lessThanEqual(size, Vec3(0))))
        field["size"].Fail("three numbers above 0");
    if (sides < 3 || sides > 64)
        field["sides"].Fail("a whole number from 3 to 64");
    if (top < 0)
        field["top"].Fail("0 or more");
    if (hole <= 0 || hole >= 1)
        field["hole"].Fail("a number between 0 and 1");
}

DioramaData DioramaData::Read(const std::filesystem::path& file) {
    auto data = ReadJsonFile<DioramaData>(file);
    auto shared = ReadJsonFile<DioramaData>(file.parent_path() / "props.json");
    // `merge` leaves keys that are already there, so the location's own colours and props win over
    // shared ones of the same name.
    data.palette.merge(shared.palette);
    data.props.merge(shared.props);

    LinkCheck links(data, file);
    links.Check(data.scenery, "scenery");
    links.Check(data.buildings, "buildings");
    return data;
}

} // namespace pindra::meta
