/*
 * Turns the words and numbers of a line into one outline. ReadPlainShape looks up the first word
 * in a table and hands the line to that shape's function, which takes its own numbers from it;
 * ReadShape then joins further shapes to the result. The order in which a function reads is
 * therefore the order in which the numbers are written. Shapes that can be turned are built around
 * the origin and set in place last.
 */
#include "levels/builder/Shapes.h"

#include <fmt/format.h>

#include <map>
#include <numbers>

namespace pindra::levels {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Wide enough for a screw with a little plate around it.
constexpr float BarRadius = 0.55f;

Vec2 Turned(Vec2 point, float degrees) {
    return RotationZ(degrees) * Vec3(point, 0);
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

// Turns about the outline's own origin before moving it, so an outline handed over to be turned
// must not yet include its place.
Outline Placed(Outline outline, Vec2 origin, float degrees = 0) {
    for (Vec2& corner : outline)
        corner = origin + Turned(corner, degrees);
    return outline;
}

// With both its ends. Larger curves get more corners.
void AddArc(Outline& outline, Vec2 centre, Vec2 radii, float from, float to) {
    const float cornersInACircle = 12 + 12 * std::sqrt(std::max(std::abs(radii.x), std::abs(radii.y)));
    // Halved, rounded up and doubled, so the count is even and the arc has a corner exactly in its
    // middle, such as the top of a dome. A full circle of radius 1 gets 24 steps.
    const int steps = 2 * static_cast<int>(std::ceil(std::abs(to - from) / 720 * cornersInACircle));
    for (int step = 0; step <= steps; ++step)
        outline.push_back(centre + radii * Turned({1, 0}, Lerp(from, to, static_cast<float>(step) / steps)));
}

Outline Ellipse(Vec2 radii) {
    Outline outline;
    AddArc(outline, {0, 0}, radii, -90, 270);
    // The arc ends where it began, at the lowest point, which must not be there twice.
    outline.pop_back();
    return outline;
}

// A Catmull-Rom curve through the points.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, bool isClosed) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round, so -1 is the last point; an open one repeats its end points as
    // their own neighbours.
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

    std::vector<Vec2> curve;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        const int steps = 3 + static_cast<int>(glm::distance(b, c) * 1.5f);
        // Stops short of c, which the next span adds as its own first point. An open curve's last
        // span has no next one, so its end is added below.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    if (!isClosed)
        curve.push_back(points.back());
    return curve;
}

std::vector<Vec2> WithLeftHalf(std::vector<Vec2> points) {
    // From the last point back to the first, so the mirrored half goes on where the given one
    // stopped. Points on the axis stay single: (0, -2), (1, 0), (0, 2) gains just (-1, 0).
    for (auto i = points.size(); i-- > 0;) {
        if (const Vec2 point = points[i]; point.x != 0)
            points.emplace_back(-point.x, point.y);
    }
    return points;
}

Outline Require(const Line& line, const std::optional<Outline>& outline) {
    if (!outline)
        line.Fail("the shape is not one piece");
    return *outline;
}

Outline Disc(Line& line) {
    const Vec2 centre = line.Point();
    return Placed(Ellipse(Vec2(line.Number())), centre);
}

Outline Oval(Line& line) {
    const Vec2 centre = line.Point(), radii = line.Point();
    return Placed(Ellipse(radii), centre, line.NumberOr(0));
}

Outline Dome(Line& line) {
    const Vec2 centre = line.Point(), radii = line.Point();
    Outline outline;
    // Both ends of the arc lie level with the centre, and the closing edge between them is the
    // flat side.
    AddArc(outline, {0, 0}, radii, 0, 180);
    return Placed(outline, centre, line.NumberOr(0));
}

Outline Pie(Line& line) {
    const Vec2 centre = line.Point();
    const float radius = line.Number(), from = line.Number(), to = line.Number();
    Outline outline{centre};
    AddArc(outline, centre, Vec2(radius), from, to);
    return outline;
}

Outline Box(Line& line) {
    const Vec2 low = line.Point(), high = line.Point();
    if (!line.HasNumber())
        return {low, {high.x, low.y}, high, {low.x, high.y}};

    const float radius = line.Number();
    // Centres of the corner circles. From the top right one round, each arc covers the next
    // quarter turn, and the straight sides come from joining one arc's end to the next one's
    // start.
    const Vec2 from = low + radius, to = high - radius;
    Outline outline;
    for (float angle = 0; const Vec2& centre : {to, Vec2(from.x, to.y), from, Vec2(to.x, from.y)}) {
        AddArc(outline, centre, Vec2(radius), angle, angle + 90);
        angle += 90;
    }
    return outline;
}

Outline Bar(Line& line) {
    const Vec2 from = line.Point(), to = line.Point();
    // Each declarator is finished before the next begins, so the numbers are read in this order;
    // as arguments of one call they could be read in any.
    const float fromRadius = line.NumberOr(BarRadius), toRadius = line.NumberOr(fromRadius);
    const float length = glm::distance(from, to);
    // Also catches two equal points, and keeps the quotient below within the range of asin.
    if (std::abs(toRadius - fromRadius) >= length)
        line.Fail("one end of the bar lies within the other");

    // The angle at which the straight sides touch both circles. Equal radii give 90, two half
    // circles; radii 1 and 2 with centres 2 apart give 120, so the larger end spans 240 degrees
    // and the smaller one 120.
    const float tangent = 90 + glm::degrees(std::asin((toRadius - fromRadius) / length));
    Outline outline;
    AddArc(outline, {length, 0}, Vec2(toRadius), -tangent, tangent);
    AddArc(outline, {0, 0}, Vec2(fromRadius), tangent, 360 - tangent);
    return Placed(outline, from, AngleOf(to - from));
}

Outline Leaf(Line& line) {
    constexpr int Steps = 10;
    const Vec2 from = line.Point(), to = line.Point();
    const float halfWidth = line.Number();
    Outline outline;
    // Runs from the far tip along one side to the near tip and back along the other, leaving out
    // the last step, which would repeat the far tip. Halfway, 4 * 0.5 * 0.5 is 1, so the leaf
    // reaches halfWidth there.
    for (int step = -Steps; step < Steps; ++step) {
        const float along = static_cast<float>(std::abs(step)) / Steps;
        outline.emplace_back(along * glm::distance(from, to), (step < 0 ? 4 : -4) * halfWidth * along * (1 - along));
    }
    return Placed(outline, from, AngleOf(to - from));
}

Outline Star(Line& line) {
    const Vec2 centre = line.Point();
    const float outer = line.Number(), inner = line.Number();
    // A turn can be given only after the count of points, since the first further number is taken
    // as the count.
    const int corners = 2 * (line.HasNumber() ? line.Count() : 5);
    Outline outline;
    for (int i = 0; i < corners; ++i)
        outline.push_back(Turned({0, i % 2 == 0 ? outer : inner}, 360.0f * i / corners));
    return Placed(outline, centre, line.NumberOr(0));
}

Outline Gear(Line& line) {
    constexpr float ToothHeight = 0.5f;
    const Vec2 centre = line.Point();
    const float radius = line.Number();
    const int teeth = line.Count();
    Outline outline;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        for (const float offset : {-0.32f, -0.2f, 0.2f, 0.32f}) {
            // The outer two of a tooth's four corners lie in the groove, the inner two at full
            // radius. With 12 teeth, 30 degrees each, the top spans 12 degrees and the foot 19.2.
            const float reach = std::abs(offset) > 0.25f ? radius - ToothHeight : radius;
            outline.push_back(Turned({0, reach}, 360 * (tooth + offset) / teeth));
        }
    }
    return Placed(outline, centre);
}

// An oval with a scalloped edge: a cloud, a mane, a fleece.
Outline Puff(Line& line) {
    constexpr int Steps = 720;
    const Vec2 centre = line.Point(), radii = line.Point();
    const int lobes = line.Count();
    // The first bound leaves the core at least 0.3 of the smaller radius, the second makes many
    // lobes small. Radii 3 and 2 with 10 lobes give 0.7, so the core is 2.3 by 1.3 and the lobes
    // reach out to the radii asked for.
    const float lobeRadius = std::min(0.7f * std::min(radii.x, radii.y), 1.4f * (radii.x + radii.y) / lobes);
    const Vec2 core = radii - lobeRadius;

    // The lobes are equally far apart along the core's edge, which equal angles would not make them.
    const auto pointAt = [&](std::ptrdiff_t step) { return core * Turned({0, 1}, 360.0f * step / Steps); };
    std::vector<float> lengths{0};
    for (int step = 0; step < Steps; ++step)
        lengths.push_back(lengths.back() + glm::distance(pointAt(step), pointAt(step + 1)));

    // A little larger than the core, so every lobe's centre lies inside it and each union stays
    // one piece.
    Outline outline = Ellipse(core + 0.2f * lobeRadius);
    for (int lobe = 0; lobe < lobes; ++lobe) {
        const auto step = std::ranges::lower_bound(lengths, lengths.back() * lobe / lobes) - lengths.begin();
        outline = Require(line, Outlines::Union(outline, Placed(Ellipse(Vec2(lobeRadius)), pointAt(step))));
    }
    return Placed(outline, centre);
}

Outline Heart(Line& line) {
    const Vec2 centre = line.Point();
    const float size = line.Number();
    // From the tip up the right side to the notch. Both ends are on the axis, where WithLeftHalf
    // adds no double.
    Outline half{{0, -size}};
    AddArc(half, Vec2(0.46f, 0.36f) * size, Vec2(0.54f * size), -42, 140);
    half.emplace_back(0, 0.64f * size);
    return Placed(WithLeftHalf(half), centre, line.NumberOr(0));
}

// A box with a wavy top.
Outline Wave(Line& line) {
    constexpr int Steps = 8;
    const Vec2 low = line.Point(), high = line.Point();
    const int crests = line.Count();
    Outline outline{{high.x, low.y}, low};
    for (int step = 0; step <= crests * Steps; ++step) {
        // Whole numbers are troughs, 0.34 below the top, and halves are crests that touch it, so
        // the edge starts and ends in a trough.
        const float crest = static_cast<float>(step) / Steps;
        outline.emplace_back(Lerp(low.x, high.x, crest / crests), high.y - 0.17f * (1 + std::cos(2 * Pi * crest)));
    }
    return outline;
}

Outline Arc(Line& line) {
    const Vec2 centre = line.Point();
    const float radius = line.Number(), from = line.Number(), to = line.Number();
    Outline path;
    AddArc(path, centre, Vec2(radius), from, to);
    return Require(line, Outlines::Stroke(path, line.NumberOr(BarRadius)));
}

Outline Curve(Line& line) {
    const float radius = line.Number();
    return Require(line, Outlines::Stroke(Smoothed(line.Points(2), /*isClosed*/ false), radius));
}

Outline ReadPlainShape(Line& line) {
    static const std::map<std::string, Outline (*)(Line&)> shapes{
        {"disc", Disc},
        {"oval", Oval},
        {"dome", Dome},
        {"pie", Pie},
        {"box", Box},
        {"bar", Bar},
        {"leaf", Leaf},
        {"star", Star},
        {"gear", Gear},
        {"puff", Puff},
        {"heart", Heart},
        {"wave", Wave},
        {"arc", Arc},
        {"curve", Curve},
        {"poly", [](Line& line) { return line.Points(3); }},
        {"blob", [](Line& line) { return Smoothed(line.Points(3), /*isClosed*/ true); }},
        {"sympoly", [](Line& line) { return WithLeftHalf(line.Points(2)); }},
        {"symblob", [](Line& line) { return Smoothed(WithLeftHalf(line.Points(2)), /*isClosed*/ true); }},
    };
    const std::string name = line.Word();
    if (!shapes.contains(name))
        line.Fail(fmt::format("there is no shape \"{}\"", name));
    return shapes.at(name)(line);
}

} // namespace

Outline ReadShape(Line& line) {
    // Operators apply strictly from left to right: "a - b + c" adds c whole, even where b has cut.
    // Anything else that follows stays in the line for the caller.
    Outline outline = ReadPlainShape(line);
    while (true) {
        if (line.Take("+"))
            outline = Require(line, Outlines::Union(outline, ReadPlainShape(line)));
        else if (line.Take("-"))
            outline = Require(line, Outlines::Difference(outline, ReadPlainShape(line)));
        else if (line.Take("&"))
            outline = Require(line, Outlines::Intersection(outline, ReadPlainShape(line)));
        else
            return outline;
    }
}

} // namespace pindra::levels
