/*
 * Checks how the boxes of what changed are merged into a few areas to redraw. Both the areas and
 * the boxes are painted into a count per pixel, which shows directly whether areas overlap,
 * whether a needed pixel is missing and how much is covered in excess. Each case carries its own
 * limit for that excess, as a multiple of the pixels that are really needed.
 */
#include "engine/render/ChangeAreas.h"

#include "support/EngineTest.h"

#include <functional>

namespace pindra::tests {
namespace {

constexpr Viewport Column{0, 0, 540, 960};

// Pixel by pixel: how many of the areas hold each.
std::vector<int> Coverings(std::span<const Rect> areas) {
    // One count per pixel, row after row. Coordinates are used as indices unchecked, so the areas
    // passed in have to lie within the column.
    std::vector<int> held(Column.width * Column.height);
    for (const Rect& area : areas) {
        // The upper bounds are excluded, so two areas that share an edge do not both count the
        // pixels along it.
        for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x)
                ++held[y * Column.width + x];
        }
    }
    return held;
}

// The boxes of what changed in a frame after level 125's first tap: ropes, long and thin, over a swinging plate and
// shutters, bombs' glows, and the five slots glowing side by side.
const std::vector<Rect> BusyTap = [] {
    std::vector<Rect> boxes;
    for (const auto [x, y, width, height] : std::initializer_list<std::array<float, 4>>{
             {265, 261, 12, 151},  {62, 553, 12, 87},   {264, 266, 12, 151}, {61, 558, 12, 87},    {140, 423, 114, 103},
             {139, 428, 114, 103}, {43, 640, 25, 46},   {66, 640, 25, 46},   {161, 462, 107, 174}, {168, 472, 95, 162},
             {189, 564, 29, 29},   {355, 578, 109, 62}, {354, 582, 109, 62}, {381, 498, 50, 50},   {400, 508, 23, 18},
             {285, 545, 25, 25},   {275, 560, 28, 28},  {260, 570, 25, 25},  {359, 289, 25, 46},   {399, 289, 25, 46},
             {105, 411, 25, 46},   {168, 411, 25, 46},  {116, 533, 25, 46},  {156, 533, 25, 46},   {256, 544, 41, 34},
             {111, 703, 59, 59},   {176, 703, 59, 59},  {241, 703, 59, 59},  {306, 703, 59, 59},   {371, 703, 59, 59},
             {195, 595, 19, 43},   {181, 611, 49, 49},  {184, 618, 41, 41},  {187, 621, 35, 35}})
        boxes.push_back({{x, y}, {x + width, y + height}});
    return boxes;
}();

TEST(ChangeAreasTest, CoverEveryBoxOnceWithFewAreasAndLittleMore) {
    std::vector<Rect> chain, scattered;
    for (int link = 0; link < 8; ++link) {
        // Links are 70 by 80 but step by 50 and 60, so neighbours share a corner of 20 by 20 and a
        // single box around the chain would be mostly waste.
        const float x = 40 + 50 * static_cast<float>(link), y = 100 + 60 * static_cast<float>(link);
        chain.push_back({{x, y}, {x + 70, y + 80}});
    }
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Twenty boxes cannot each have an area when at most 12 are allowed, so distant ones
            // have to be joined; hence the generous limit of 10 for this case.
            const Vec2 corner(20 + 130 * column, 30 + 180 * row);
            scattered.push_back({corner, corner + Vec2(20, 20)});
        }
    }
    const std::vector<std::tuple<std::string, std::vector<Rect>, float>> cases{
        {"a busy tap", BusyTap, 1.15f},
        {"a chain of boxes that overlap the next", chain, 1.3f},
        {"twenty boxes far apart", scattered, 10.0f},
        {"one box within another", {{{100, 100}, {300, 300}}, {{150, 150}, {200, 200}}}, 1.0f},
        {"none", {}, 1.0f},
    };
    // Shared by the cases, so that anything Clear leaves behind would show up in the next one.
    ChangeAreas areas;
    for (const auto& [what, boxes, mostCovered] : cases) {
        areas.Clear();
        for (const Rect& box : boxes)
            areas.Add(box, Column);
        areas.Make();

        EXPECT_LE(areas.Areas().size(), 12u) << what;
        std::vector<Rect> padded;
        // What has to be covered is the box rounded out to whole pixels plus one more on each
        // side: 100 to 300 becomes 99 to 301. With a limit of 1.0, the case of one box within
        // another therefore allows exactly 202 * 202 pixels.
        for (const Rect& box : boxes)
            padded.push_back({glm::floor(box.min) - 1.0f, glm::ceil(box.max) + 1.0f});
        const std::vector<int> held = Coverings(areas.Areas()), needed = Coverings(padded);
        int covered = 0, union_ = 0;
        for (std::size_t pixel = 0; pixel < held.size(); ++pixel) {
            ASSERT_LE(held[pixel], 1) << what << ": areas overlap at pixel " << pixel;
            ASSERT_TRUE(held[pixel] || !needed[pixel]) << what << ": a box's pixel " << pixel << " is left out";
            covered += held[pixel];
            union_ += needed[pixel] > 0;
        }
        // For no boxes the union is 0, so not a single pixel may be covered.
        EXPECT_LE(static_cast<float>(covered), mostCovered * static_cast<float>(union_)) << what;
    }
}

} // namespace
} // namespace pindra::tests
