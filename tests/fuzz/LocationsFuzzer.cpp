// A location's diorama, beside the shipped props.json: a clear error, or data whose meshes can be built, with every
// corner finite and every index in range.

#include "Fuzzing.h"
#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "meta/diorama/DioramaModel.h"

namespace pindra::fuzz {
namespace {

void CheckMesh(const Mesh& mesh) {
    for (const Vertex& vertex : mesh.vertices)
        Check(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) && std::isfinite(vertex.position.z),
              "every corner is finite");
    for (const std::uint32_t index : mesh.indices)
        Check(index < mesh.vertices.size(), "every index names a vertex");
}

void CheckModel(const meta::DioramaModel& model) {
    CheckMesh(*model.solids);
    CheckMesh(*model.decals);
    for (const meta::DioramaModel::Spinner& spinner : model.spinners)
        CheckModel(spinner.model);
}

// The reader takes a file, and finds the shared props beside it.
const std::filesystem::path& InputFile() {
    static const TemporaryFolder folder;
    static const std::filesystem::path file = [] {
        std::filesystem::copy_file(Assets::Path("locations/props.json"), folder.Path() / "props.json");
        return folder.Path() / "fuzz.json";
    }();
    return file;
}

} // namespace
} // namespace pindra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pindra;
    const std::filesystem::path& file = fuzz::InputFile();
    fuzz::Check(!Files::Replace(file, fuzz::Text(data, size)), "the input can be written");

    meta::DioramaData diorama;
    try {
        diorama = meta::DioramaData::Read(file);
    } catch (const DataError&) {
        return 0;
    }
    fuzz::CheckModel(meta::DioramaModel::OfScenery(diorama));
    for (const meta::DioramaPart& building : diorama.buildings)
        fuzz::CheckModel(meta::DioramaModel::OfBuilding(diorama, building));
    return 0;
}
