#pragma once

// A level as its file has it; docs/levels.md describes the format. Lengths are board units, and holes are numbered
// from 0 in the order of the file.

#include "engine/assets/JsonField.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "gameplay/core/ScrewBoxConfig.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pindra::gameplay {

BOOST_DEFINE_ENUM_CLASS(ShutterState, open, closed)

struct BoxData {
    ColorType color = ColorType::None;
    std::vector<ScrewType> slots;

    ScrewBoxConfig ToConfig() const;

    static constexpr std::array RequiredFields{"color", "slots"};
    void Validate(const JsonField& field) const;
};
BOOST_DESCRIBE_STRUCT(BoxData, (), (color, slots))

struct HoleData {
    Vec2 at; // On the plate.
    ColorType color = ColorType::None;
    ScrewType head = ScrewType::Cross;
    std::optional<ShutterState> shutter;
    std::optional<int> ice;
    std::optional<int> bomb;

    // A hole without one pins its plate for good.
    bool HasScrew() const { return color != ColorType::None; }

    static constexpr std::array RequiredFields{"at", "color"};
    void Validate(const JsonField& field) const;
};
BOOST_DESCRIBE_STRUCT(HoleData, (), (at, color, head, shutter, ice, bomb))

struct PlateData {
    static constexpr int HighestLayer = 99;

    int layer = 1;
    ColorType color = ColorType::None;
    std::optional<Color> tint; // In place of the preset's colour.
    Vec2 position;
    float rotation = 0;
    std::vector<Vec2> outline;
    std::vector<HoleData> holes;

    Vec2 ToBoard(Vec2 onPlate) const;

    static constexpr std::array RequiredFields{"layer", "position", "outline", "holes"};
    void Validate(const JsonField& field) const;
};
BOOST_DESCRIBE_STRUCT(PlateData, (), (layer, color, tint, position, rotation, outline, holes))

struct TutorialData {
    std::string text;        // A term.
    std::optional<int> hole; // To point at.

    static constexpr std::array RequiredFields{"text"};
};
BOOST_DESCRIBE_STRUCT(TutorialData, (), (text, hole))

struct LevelData {
    int emptySlots = 0;
    std::vector<BoxData> boxes;
    std::vector<PlateData> plates;
    std::vector<std::array<int, 2>> ropes;
    std::vector<int> solution;
    float levelScale = 1;
    float screwsScale = 1;
    float widthReserve = 0;
    std::optional<TutorialData> tutorial;

    // Where each hole starts on the board, by its number.
    std::vector<Vec2> HolePositions() const;

    static constexpr std::array RequiredFields{"emptySlots", "boxes", "plates"};
    void Validate(const JsonField& field) const;
};
BOOST_DESCRIBE_STRUCT(LevelData, (),
                      (emptySlots, boxes, plates, ropes, solution, levelScale, screwsScale, widthReserve, tutorial))

// Both throw a `DataError` that names the file and the field. What they return can be built and simulated.
LevelData ReadLevelFile(const std::filesystem::path& file);
LevelData ReadLevelText(std::string_view text, std::string_view file);

} // namespace pindra::gameplay
