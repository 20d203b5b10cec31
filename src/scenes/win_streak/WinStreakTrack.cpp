#include "scenes/win_streak/WinStreakTrack.h"

#include "scenes/store/Prizes.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace monetisation;

namespace {

constexpr float RailX = 330; // From the left.
constexpr float RailWidth = 52;
constexpr float StopSize = 116;
constexpr float PrizeSize = 116;

Node<> AddDisc(SceneObject& parent, const Tone& tone) {
    const auto disc = AddGroup(parent, "Disc", Vec2(StopSize));
    AddGlossyLook(disc, tone, StopSize / 2);
    return disc;
}

// It arrives along with the rail's fill.
Node<> AddMarker(SceneObject& line) {
    const auto marker = AddGroup(line, "Marker", {190, 132}).With<PopIn>(0.0f, 0.4s);
    const auto tip = AddGroup(marker, "Tip", Vec2(48)).On(Anchor::Right, {-Sizes::Rim, 0});
    AddRounded(tip, Palette::Cream, 8);
    tip.Object().SetLocalRotation(RotationZ(45));
    AddRounded(marker, Palette::Cream);

    AddIcon(marker, "streak/flame", 110).On(Anchor::Top, {0, -24}).With<Pulse>(1.1f);
    AddText(marker, "streak.you", TextStyles::Plain(42)).At(Anchor::Bottom, {0, Sizes::Rim});
    return marker.At(Anchor::Left, {28, 0});
}

void BuildLine(SceneObject& line) {
    Node(RectTransform::Add(line, Placement::Centred(Vec2(StopSize)))).Flexible();

    const auto milestone = AddGroup(line, "Milestone");
    AddIcon(milestone, "streak/medal", StopSize * 1.5f).On(Anchor::Left, {RailX, 0});
    const auto prizes = AddRow(
        milestone, {.spacing = 12, .padding = {.left = 26, .top = 22, .right = 26, .bottom = 12}, .fit = Fit::Both});
    AddOutlinedBox(prizes.At(Anchor::Left, {RailX + 100, 0}).With<PopIn>(0.0f, 0.15s), Palette::Cream, Palette::Gold);

    const auto stop = AddGroup(line, "Stop", Vec2(StopSize)).On(Anchor::Left, {RailX, 0});
    AddDisc(stop, Tones::Purple);
    const auto reached = AddDisc(stop, Tones::Green);
    const auto best = AddIcon(stop, "streak/crown", 72).On(Anchor::TopRight, Vec2(-10));
    best.Object().SetLocalRotation(RotationZ(-28));

    line.AddComponent<UITempProgressLine>(UITempProgressLine::Parts{
        .textScore = AddLabel(stop, TextStyles::Value).On(Anchor::Centre, {0, Sizes::Rim}),
        .milestoneMark = milestone,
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
    AddRounded(track, Color::White().WithAlpha(0.1f), 1.5f * Sizes::Corner);
    const auto inside = AddGroup(track, "Inside").Fill(Insets::Symmetric(0, Sizes::Gap));

    const auto rail = AddGroup(inside, "Rail");
    rail.Place({Anchor::BottomLeft, Anchor::TopLeft, Anchor::Centre, {RailX, 0}, {RailWidth, 0}});
    rail.With<Image>(Sprite(), Palette::Navy);
    const auto fill = AddGroup(rail, "Fill").Fill(Insets::Symmetric(10, 0)).With<Image>(Sprite(), Tones::Green.light);

    return track.Object().AddComponent<UITempWinStreakProgression>(UITempWinStreakProgression::Parts{
        .linesParent = AddColumn(inside, {.stretchesChildren = true}).Fill(),
        .viewObjectProgressLine = BuildLine,
        .rail = rail,
        .railFill = fill,
    });
}

} // namespace pindra::scenes
