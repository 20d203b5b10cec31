#include "scenes/puzzle/board/LevelTemplate.h"

#include "engine/assets/Localization.h"
#include "engine/core/Polygon.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSpace.h"
#include "gameplay/board/Plate.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"
#include "scenes/puzzle/TutorialTemplate.h"
#include "scenes/puzzle/board/PlateTemplate.h"

#include <algorithm>
#include <set>

namespace pindra::scenes {
namespace {

using namespace gameplay;

const Vec2 Gravity{0, -32};

// In the world. A screw counts as hidden by what lies 0.5 or more in front of it, also on a shrunken level.
constexpr float DepthBetweenLayers = 0.9f;

// In board units, on the tallest screen.
constexpr float BottomOfTheScreen = -15;

// Pale, so that even a screw of the same hue stands out.
constexpr ColorPreset PlateColors{
    .red = Color::Hex(0xff9d94),
    .orange = Color::Hex(0xffc486),
    .yellow = Color::Hex(0xffeb99),
    .green = Color::Hex(0xa2e59a),
    .blue = Color::Hex(0x9dc0ff),
    .cyan = Color::Hex(0xa0ebe6),
    .pink = Color::Hex(0xffd3e2),
    .pink_2 = Color::Hex(0xf9a6dc),
    .purple = Color::Hex(0xc6aaf7),
    .gray = Color::Hex(0xd9dee8),
};

// So far down that a plate is out of sight when it touches it, and that none which hangs from a screw can reach it.
void AddPlateDestroyer(SceneObject& root, const LevelData& level) {
    float lowest = BottomOfTheScreen / level.levelScale;
    for (const Vec2& hole : level.HolePositions())
        lowest = std::min(lowest, hole.y);
    float longestPlate = 0;
    for (const PlateData& plate : level.plates)
        longestPlate = std::max(longestPlate, glm::length(Polygon::Bounds(plate.outline).Size()));

    SceneObject& object = root.CreateChild("FallingPlateDestroyer");
    object.SetLocalPosition({0, lowest - longestPlate - 1, 0});
    object.AddComponent<RigidBody>(BodyType::Static);
    const std::array<Vec2, 4> pit{{{-1000, -500}, {1000, -500}, {1000, 0}, {-1000, 0}}};
    object.AddComponent<PolygonCollider>(pit, ColliderOptions{.isTrigger = true});
    object.AddComponent<FallingPlateDestroyer>();
}

std::vector<Hole*> AddPlates(SceneObject& root, const LevelData& level) {
    std::set<int, std::greater<>> layers;
    for (const PlateData& plate : level.plates)
        layers.insert(plate.layer);

    const float totalScale = level.levelScale * LevelManager::GetScaleAdaptive(level.widthReserve);
    int firstHole = 0;
    for (const PlateData& plate : level.plates) {
        const auto layersAbove = static_cast<float>(std::distance(layers.begin(), layers.find(plate.layer)));
        SceneObject& object = root.CreateChild("Plate");
        object.SetLocalPosition(Vec3(plate.position, (1 + layersAbove * DepthBetweenLayers) / level.levelScale));
        object.SetLocalRotation(RotationZ(plate.rotation));
        BuildPlate(object, plate, firstHole, totalScale);
        firstHole += static_cast<int>(plate.holes.size());
    }
    return root.GetComponentsInChildren<Hole>();
}

Template TutorialOf(const LevelData& level) {
    if (!level.tutorial)
        return {};
    const std::optional<int> hole = level.tutorial->hole;
    return TutorialTemplate(level.tutorial->text, hole ? std::optional(level.HolePositions()[*hole]) : std::nullopt);
}

void BuildLevel(SceneObject& root, const LevelData& level) {
    root.AddComponent<PhysicsSpace>(Gravity);
    const std::vector<Hole*> holes = AddPlates(root, level);
    AddPlateDestroyer(root, level);

    LevelDescriptor::Parts parts{
        .emptySlots = level.emptySlots,
        .colorPreset = PlateColors,
        .tutorial = TutorialOf(level),
        .levelScale = level.levelScale,
        .screwsScale = level.screwsScale,
        .widthReserve = level.widthReserve,
        .solution = level.solution,
    };
    for (const BoxData& box : level.boxes)
        parts.boxes.push_back(box.ToConfig());
    for (const auto& [first, second] : level.ropes)
        parts.screwPairsWithRope.push_back({holes[first], holes[second]});

    auto& descriptor = root.AddComponent<LevelDescriptor>(std::move(parts));
    for (Hole* const hole : holes) {
        hole->ResetScale();
        hole->Rebuild();
    }
    descriptor.ApplyPlateColors();
    descriptor.ApplyGameMechanicsOnLevel();
    descriptor.ApplyLayersOrderOnLevel();
}

} // namespace

Template LevelTemplate(LevelData level) {
    return [level = std::move(level)](SceneObject& root) { BuildLevel(root, level); };
}

// The texts are the game's, so the reader of level files, which the level builder shares, leaves them to this.
Template LoadLevelTemplate(const std::filesystem::path& file) {
    LevelData level = ReadLevelFile(file);
    if (level.tutorial && !Localization::HasTerm(level.tutorial->text))
        throw DataError(file.native(), "tutorial.text",
                        fmt::format("expected a term of text/en.json, not \"{}\"", level.tutorial->text));
    return LevelTemplate(std::move(level));
}

} // namespace pindra::scenes
