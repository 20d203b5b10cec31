/*
 * Turns a location's data file into a template that builds its scenery, its buildings and the
 * `MetaLocationView` over them. Reading and checking happen when the template is made, the scene
 * objects when it is used. `AddModel` does the drawing part for scenery and buildings alike, and
 * gathers the drawables that share the surface's shader, so that a building can hand them to its
 * `MetaBuilding`.
 */
#include "scenes/meta/LocationTemplate.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/shapes/EdgeFringe.h"
#include "engine/render/shapes/FacetedRenderer.h"
#include "engine/scene/Layers.h"
#include "meta/diorama/DioramaModel.h"
#include "meta/view/MetaLocationView.h"
#include "meta/view/MetaStage.h"

namespace pindra::scenes {

using namespace meta;

namespace {

// Above a full building, so that the bright line at the top of the fill leaves its roof.
constexpr float FillHeadroom = 0.1f;

// A building's shadow lies over the paths.
constexpr int GroundDecals = 0;
constexpr int BuildingDecals = 1;

Material Surface(std::string shader) {
    Material material = Material::Solid(std::move(shader));
    material.SetCullsBackFaces(true);
    return material;
}

// Under the fringes of what stands on them.
MaterialPtr DecalMaterial() {
    // One step after the solids and tested against their depth, so that a wall already drawn hides
    // the decals behind it.
    Material material("sprite", RenderQueues::Solid + 1);
    material.SetDepth(DepthMode::Test);
    return Share(std::move(material));
}

// Adds whatever draws with the surface's shader to `shaded`.
void AddModel(SceneObject& object, const DioramaModel& model, const Material& surface, int decalOrder,
              std::vector<Ref<Drawable>>& shaded) {
    // Set on each object that draws. The recursion below does the same for the spinners; an axle
    // draws nothing and goes without.
    object.SetLayer(MetaLayer());
    shaded.emplace_back(object.AddComponent<FacetedRenderer>(model.solids, Share(surface)));
    shaded.emplace_back(object.AddComponent<EdgeFringe>(model.solids, surface));
    // A model without decals gets no renderer for them.
    if (!model.decals->vertices.empty())
        object.AddComponent<MeshRenderer>(model.decals, DecalMaterial()).SetSortingOrder(decalOrder);

    // The axle keeps the spinner's place and tilt, and only the child inside it turns. On a single
    // object the rotation would disturb the tilt.
    for (const DioramaModel::Spinner& spinner : model.spinners) {
        SceneObject& axle = object.CreateChild("Axle");
        axle.SetLocalPosition(spinner.position);
        axle.SetLocalRotation(spinner.rotation);
        SceneObject& turning = axle.CreateChild("Spinner");
        turning.AddComponent<MetaRotator>(spinner.speed);
        // Passes the same list down, so a building's moving parts, at any depth, end up among its
        // shaded drawables. The recursion ends at a model without spinners.
        AddModel(turning, spinner.model, surface, decalOrder, shaded);
    }
}

void AddScenery(SceneObject& root, const DioramaData& data) {
    std::vector<Ref<Drawable>> shaded;
    // The list is needed for the call only: scenery has no `MetaBuilding` to take it.
    AddModel(root.CreateChild("Scenery"), DioramaModel::OfScenery(data), Surface("lit"), GroundDecals, shaded);
}

MetaBuilding& AddBuilding(SceneObject& root, const DioramaData& data, const DioramaPart& building) {
    const DioramaModel model = DioramaModel::OfBuilding(data, building);
    SceneObject& object = root.CreateChild(building.name);
    object.SetLocalPosition(building.at);

    std::vector<Ref<Drawable>> shaded;
    AddModel(object, model, Surface("building"), BuildingDecals, shaded);
    // Only the top is raised: a reach that ends at 3 gives bounds that end at 3.1.
    Bounds bounds = model.Reach();
    bounds.max.y += FillHeadroom;
    return object.AddComponent<MetaBuilding>(bounds, std::move(shaded));
}

} // namespace

// Both the objects here and the camera's culling mask ask this function, so that they agree on the
// layer.
int MetaLayer() {
    return Layers::Define("Meta");
}

Template LoadLocationTemplate(const std::filesystem::path& file, std::size_t buildingCount) {
    const auto data = std::make_shared<const DioramaData>(DioramaData::Read(file));
    // Checked before a template exists: a file with 4 buildings for a count of 5 throws here, not
    // when the location is shown.
    if (data->buildings.size() != buildingCount) {
        throw DataError(file.native(), "buildings",
                        fmt::format("expected {} buildings, one for each of the location's weights", buildingCount));
    }

    // The template shares ownership of the data, which outlives this function and stays unchanged,
    // so the template can be used more than once.
    return [data](SceneObject& root) {
        AddScenery(root, *data);
        std::vector<Ref<MetaBuilding>> buildings;
        for (const DioramaPart& building : data->buildings)
            buildings.emplace_back(AddBuilding(root, *data, building));
        // Comes last because it takes the finished buildings, in the order of the file.
        root.AddComponent<MetaLocationView>(std::move(buildings));
    };
}

// Unlike a location's template, this reads its file on each use. The read is complete before
// `AddScenery` starts, so if it throws, nothing has been added to the root.
void BuildLockedLocation(SceneObject& root) {
    Log::Guard("loading the locked location",
               [&] { AddScenery(root, DioramaData::Read(Assets::Path("locations/locked.json"))); });
}

} // namespace pindra::scenes
