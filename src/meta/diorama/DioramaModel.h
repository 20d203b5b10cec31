#pragma once

#include "engine/render/shapes/FacetedMesh.h"
#include "meta/diorama/DioramaData.h"

#include <memory>

namespace pindra::meta {

// Parts merged into meshes: one for all that stands still, and a model of its own for each thing that turns.
struct DioramaModel {
    struct Spinner;

    static DioramaModel OfScenery(const DioramaData& data);

    // About the building's own position.
    static DioramaModel OfBuilding(const DioramaData& data, const DioramaPart& building);

    // Around the solids, however the spinners stand.
    Bounds Reach() const;

    std::shared_ptr<FacetedMesh> solids = std::make_shared<FacetedMesh>();
    std::shared_ptr<Mesh> decals = std::make_shared<Mesh>(); // Paths, ponds and shadows: flat, blended and in order.
    std::vector<Spinner> spinners;
};

struct DioramaModel::Spinner {
    Vec3 position;
    Quat rotation;
    Vec3 speed; // In degrees a second.
    DioramaModel model;
};

} // namespace pindra::meta
