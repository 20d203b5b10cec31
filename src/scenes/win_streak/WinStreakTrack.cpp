/*
 * Builds a vertical rail with its fill and, over it, a column for lines, each with a stop on the
 * rail, a marker to the left and prizes to the right. AddWinStreakTrack makes the rail and hands
 * BuildLine to UITempWinStreakProgression; BuildLine receives an object and furnishes it as one
 * line. Rail and stops both take their place from RailX, so lines and track must share a left
 * edge.
 */
#include "scenes/win_streak/WinStreakTrack.h"

#include "scenes/store/Prizes.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace monetisation;

namespace {

// These widths split a line: marker up to 245, stop from 245 to 495 around the rail, prizes from
// 511 on.
constexpr float RailX = 370; // From the left.
constexpr float RailWidth = 56;
constexpr float MedalSize = 250;
constexpr float StopSize = 170;
constexpr float PrizeSize = 210;

// The lines share the track's height, so their pieces are drawn for a short track and shrink on a long one. This is a
// stretch of the line, from and to a distance from its left end.
Node<> AddLane(SceneObject& line, float left, float right) {
    // Both anchors are on the left edge, so the x values are plain distances, and a height of 0
    // means no difference from the line's own. The stop's lane gets {245, 0} and {250, 0}.
    return AddGroup(line, "Lane")
        .Place({Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {left, 0}, {right - left, 0}});
}

Node<> AddPiece(SceneObject& lane, Vec2 size) {
    return AddGroup(lane, "Piece", size).With<ShrinkToFit>();
}

Node<> AddDisc(SceneObject& parent, const Tone& tone) {
    const auto disc = AddGroup(parent, "Disc", Vec2(StopSize));
    AddGlossyLook(disc, tone, StopSize / 2);
    return disc;
}

// It arrives along with the rail's fill.
Node<> AddMarker(SceneObject& line) {
    const auto piece = AddPiece(AddLane(line, 0, RailX - MedalSize / 2), {240, 220});
    const auto marker = AddGroup(piece, "Marker", {190, 170}).With<PopIn>(0.0f, 0.4s);
    // A square turned by 45 degrees, whose outer corner makes the pointer. Its half diagonal is
    // about 37 and its middle lies 6 inside the edge, so it juts out by some 30. The marker's face
    // comes after it and covers the rest.
    const auto tip = AddGroup(marker, "Tip", Vec2(52)).On(Anchor::Right, {-Sizes::Rim, 0});
    AddRounded(tip, Palette::Cream, 8);
    tip.Object().SetLocalRotation(RotationZ(45));
    AddRounded(marker, Palette::Cream);

    AddIcon(marker, "streak/flame", 150).On(Anchor::Top, {0, -30}).With<Pulse>(1.1f);
    AddText(marker, "streak.you", TextStyles::Plain(52)).At(Anchor::Bottom, {0, Sizes::Rim});
    return marker;
}

// Gives the row that the prizes go into.
Node<> AddPrizeCard(SceneObject& lane) {
    const Insets padding{.left = 34, .top = 34, .right = 34, .bottom = 20};
    const auto card = AddRow(lane, {.spacing = Sizes::SmallGap, .padding = padding, .fit = Fit::Both});
    AddOutlinedBox(card, Palette::Cream, Tones::Orange.base, 1.5f * Sizes::Corner);
    return card.At(Anchor::Left).With<ShrinkToFit>();
}

void BuildLine(SceneObject& line) {
    // Gives the line its rectangle first, since the lanes are placed against it. Being flexible,
    // the line takes a share of the column's height.
    Node(RectTransform::Add(line, Placement::Centred(Vec2(StopSize)))).Flexible();

    const auto stop = AddPiece(AddLane(line, RailX - MedalSize / 2, RailX + MedalSize / 2), Vec2(MedalSize));
    const auto medal = AddIcon(stop, "streak/medal", MedalSize);
    AddDisc(stop, Tones::Purple);
    // The same size as the purple disc, so it hides that one while it is shown.
    const auto reached = AddDisc(stop, Tones::Green);
    const auto best = AddIcon(stop, "streak/crown", 104).On(Anchor::Centre, Vec2(StopSize * 0.42f));
    best.Object().SetLocalRotation(RotationZ(-28));

    const auto prizeLane = AddGroup(line, "Prizes").Fill({.left = RailX + MedalSize / 2 + Sizes::SmallGap});
    const auto prizes = AddPrizeCard(prizeLane.With<PopIn>(0.0f, 0.15s));

    // These calls run in the order written, which is also the order of the children: the score
    // lies over discs and crown, and the coins come before the boosters in the row.
    line.AddComponent<UITempProgressLine>(UITempProgressLine::Parts{
        .textScore = AddLabel(stop, TextStyles::Title).On(Anchor::Centre, {0, Sizes::Rim}),
        .milestoneMarks = {medal, prizeLane},
        .currentScoreMark = AddMarker(line),
        .bestScoreMark = best,
        .reachedMark = reached,
        .rewardCoins = AddPrize(prizes, PrizeSize),
        .rewardBoosters = AddPrizes(prizes, BoosterSlotCount, PrizeSize),
    });
}

} // namespace

Node<UITempWinStreakProgression> AddWinStreakTrack(SceneObject& parent) {
    const auto track = AddGroup(parent, "Track");
    const auto rail = AddGroup(track, "Rail");
    rail.Place({Anchor::BottomLeft, Anchor::TopLeft, Anchor::Centre, {RailX, 0}, {RailWidth, 0}});
    rail.With<Image>(Sprite(), Palette::Navy);
    const auto fill = AddGroup(rail, "Fill").Fill(Insets::Symmetric(10, 0)).With<Image>(Sprite(), Tones::Green.light);

    // The column is made after the rail and so lies over it. Its lines are stretched across the
    // track, which puts their left edge on the track's.
    return track.Object().AddComponent<UITempWinStreakProgression>(UITempWinStreakProgression::Parts{
        .linesParent = AddColumn(track, {.stretchesChildren = true}).Fill(),
        .viewObjectProgressLine = BuildLine,
        .rail = rail,
        .railFill = fill,
    });
}

} // namespace pindra::scenes
