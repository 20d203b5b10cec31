/*
 * Reads every drawing in a folder into named motifs and named tints. The first word of a line
 * decides what it is: "tint" and "motif" name an entry, and any other line is a figure of the
 * motif opened last in that file. A figure gives its tints, its shape and then its options, which
 * are applied from left to right to the copies made so far, so their order changes the result.
 */
#include "levels/builder/Motifs.h"

#include "engine/assets/Json.h"
#include "levels/builder/Shapes.h"

#include <fmt/format.h>

#include <set>

namespace pindra::levels {
namespace {

// The matrix is given column by column, so the shift stands in the third one.
glm::mat3 Shift(Vec2 by) {
    return {{1, 0, 0}, {0, 1, 0}, Vec3(by, 1)};
}

// Repeats all the copies so far, each time a step further.
void Repeat(std::vector<glm::mat3>& copies, int times, const glm::mat3& step) {
    // The count is fixed before the list grows, while the loop goes on to read copies it has just
    // added. With 2 copies and 3 times it adds 4: the first two are one step away, and the next
    // two are made from those, two steps away.
    const std::size_t count = copies.size();
    for (std::size_t i = 0; i < count * (times - 1); ++i)
        copies.push_back(step * copies[i]);
}

Figure ReadFigure(Line& line) {
    Figure figure{.place = line.Place(), .copies = {glm::mat3(1)}, .tints = Split(line.Word(), ',')};
    figure.outline = ReadShape(line);
    while (!line.IsAtEnd()) {
        if (line.Take("mirror")) {
            // Takes x to 2m - x, where m is the number given, or 0 without one. With m = 1.5, a
            // corner at x = 1 lands on 2.
            Repeat(figure.copies, 2, {{-1, 0, 0}, {0, 1, 0}, {2 * line.NumberOr(0), 0, 1}});
        } else if (line.Take("row")) {
            const int count = line.Count();
            Repeat(figure.copies, count, Shift(line.Point()));
        } else if (line.Take("ring")) {
            const int count = line.Count();
            const Vec2 centre = line.Point();
            // Without an angle the copies share a full circle, so 6 of them stand 60 degrees
            // apart. The shifts around the turn make it pivot on the centre and not on the origin.
            const glm::mat3 turn = glm::mat3_cast(RotationZ(line.NumberOr(360.0f / count)));
            Repeat(figure.copies, count, Shift(centre) * turn * Shift(-centre));
        } else if (line.Take("screws")) {
            figure.screws = line.Count();
        } else {
            line.Fail(fmt::format("\"{}\" does not belong here", line.Word()));
        }
    }
    return figure;
}

} // namespace

Motifs Motifs::Read(const std::filesystem::path& folder) {
    // A directory is listed in no particular order; the set sorts the paths, so every run reads
    // them alike.
    const std::set<std::filesystem::path> files{std::filesystem::directory_iterator(folder), {}};

    Motifs motifs;
    for (const std::filesystem::path& file : files) {
        // Starts empty for each file, so a figure cannot join a motif from the file before.
        // Entries of a map stay where they are when others are added, which keeps the pointer
        // good.
        std::vector<Figure>* motif = nullptr;
        for (Line& line : Line::ReadAll(file)) {
            if (line.Take("tint")) {
                Color& tint = motifs.tints[line.Word()];
                tint = ReadJson<Color>(JsonField(Json(line.Word()), line.Place()));
            } else if (line.Take("motif")) {
                motif = &motifs.figures[line.Word()];
                if (!motif->empty())
                    line.Fail("there is a motif of this name already");
            } else if (motif) {
                motif->push_back(ReadFigure(line));
            } else {
                line.Fail("expected \"motif\" or \"tint\"");
            }
        }
    }
    return motifs;
}

} // namespace pindra::levels
