#include "gameplay/toolbox/ToolboxAnimator.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace pindra::gameplay {

namespace {

constexpr Seconds LidTime = 0.15s;
constexpr Seconds SquashEnd = 0.33s;
constexpr Seconds SlideStart = 0.22s;
constexpr Seconds ChangeTime = 0.62s;
constexpr Seconds DoubleTime = 0.3s;

constexpr float Gap = 28;
constexpr float Margin = 20;
constexpr float OutOfSight = 120; // Beyond the edge, with room for a stage that is zoomed out.
constexpr float WaitingScale = 0.56f;
constexpr float WaitingDrop = 32; // So that a small box stands on the same line as a big one.

float Progress(Seconds time, Seconds from, Seconds to) {
    return Clamp01(static_cast<float>((time - from) / (to - from)));
}

} // namespace

void ToolboxAnimator::Stop() {
    _clip = Clip::None;
    _leavingCount = 0;
    _openCount = 1;
    _isDoubleDue = false;
    _isLidShut = {};
    Rest();
}

void ToolboxAnimator::Play(int leavingCount) {
    _leavingCount = leavingCount;
    _openCount = 1;
    _isDoubleDue = false;
    Begin(Clip::Change);
}

void ToolboxAnimator::Double() {
    _openCount = 2;
    _isDoubleDue = true;
}

void ToolboxAnimator::Begin(Clip clip) {
    _clip = clip;
    _clipTime = {};
    _clipStart = _shown;
}

void ToolboxAnimator::OnLateFrame() {
    if (_clip == Clip::None && std::exchange(_isDoubleDue, false))
        Begin(Clip::Double);

    MoveLids();
    if (_clip == Clip::Change)
        AdvanceChange(std::exchange(_clipTime, _clipTime + Time::Delta()));
    else if (_clip == Clip::Double)
        AdvanceDouble();
}

void ToolboxAnimator::AdvanceChange(Seconds before) {
    const bool isDouble = _leavingCount == 2;
    const auto passes = [&](Seconds moment) { return before <= moment && moment < _clipTime; };

    // At once, so that no tap of this change is sent to a box that will only be waiting after it.
    if (passes(0s))
        CueReached.Raise(isDouble ? Cue::ChangeDoublePreEnd : Cue::ChangePreEnd);
    if (passes(LidTime)) {
        Celebrate();
        CueReached.Raise(Cue::BoxCloseVibration);
    }

    const Poses end = RestingPoses(_leavingCount, 1);
    const float slide = Progress(_clipTime, SlideStart, ChangeTime);
    const float squash = 0.1f * std::sin(std::numbers::pi_v<float> * Progress(_clipTime, LidTime, SquashEnd));
    for (int i = 0; i < ToolboxLength; ++i) {
        const bool isLeaving = i < _leavingCount;
        const float t = Eased(isLeaving ? Ease::InCubic : Ease::InOutCubic, isLeaving ? slide * 1.35f : slide);
        Show(i, {Lerp(_clipStart[i].position, end[i].position, t), Lerp(_clipStart[i].scale, end[i].scale, t)},
             isLeaving ? squash : 0);
    }

    if (passes(ChangeTime)) {
        _clip = Clip::None;
        _leavingCount = 0;
        CueReached.Raise(isDouble ? Cue::ChangeDoubleEnd : Cue::ChangeEnd);
        Rest();
    }
}

void ToolboxAnimator::AdvanceDouble() {
    _clipTime += Time::Delta();
    const Poses end = RestingPoses(0, 2);
    const float t = Eased(Ease::OutBack, Progress(_clipTime, 0s, DoubleTime));
    for (int i = 0; i < ToolboxLength; ++i)
        Show(i, {Lerp(_clipStart[i].position, end[i].position, t), Lerp(_clipStart[i].scale, end[i].scale, t)});

    if (_clipTime >= DoubleTime) {
        _clip = Clip::None;
        CueReached.Raise(Cue::MakeDoubleEnd);
    }
}

void ToolboxAnimator::MoveLids() {
    const auto step = static_cast<float>(Time::Delta() / LidTime);
    for (int i = 0; i < ToolboxLength; ++i) {
        const bool takesScrews = i >= _leavingCount && i < _leavingCount + _openCount;
        const bool isShut = !takesScrews || (i < std::ssize(_isLidShut) && _isLidShut[i]);
        Box& box = *_parts.boxes[i];
        if (const float closure = Clamp01(box.LidClosure() + (isShut ? step : -step)); closure != box.LidClosure())
            box.SetLidClosure(closure);
    }
}

void ToolboxAnimator::Celebrate() {
    float width = 0;
    for (int i = 0; i < _leavingCount; ++i)
        width += _parts.boxes[i]->Width() * _shown[i].scale;
    if (width == 0)
        return;
    _parts.sparkles->Settings().area.x = width;
    _parts.sparkles->Play();
}

ToolboxAnimator::Poses ToolboxAnimator::RestingPoses(int first, int currentCount) const {
    const auto widthOf = [&](int box) { return _parts.boxes[box]->Width(); };
    const int firstWaiting = first + currentCount;
    const float edge = _parts.screenWidth / 2;

    float span = widthOf(first);
    for (int i = first + 1; i < firstWaiting; ++i)
        span += widthOf(i) > 0 ? Gap + widthOf(i) : 0;
    const float fit = std::min(1.0f, (_parts.screenWidth - 2 * Margin) / std::max(span, 1.0f));

    Poses poses;
    float left = -edge - OutOfSight;
    for (int i = first - 1; i >= 0; --i) {
        poses[i] = {{left - widthOf(i) * _clipStart[i].scale / 2, 0}, _clipStart[i].scale};
        left -= widthOf(i) * _clipStart[i].scale + Gap;
    }

    // The boxes in use stand in the middle, unless that leaves the next box no room beside them: then the row moves
    // left as far as the margin allows, so that the next box is not cut off by the edge.
    float right = -span * fit / 2;
    if (firstWaiting < ToolboxLength && widthOf(firstWaiting) > 0) {
        const float needed = Gap + widthOf(firstWaiting) * WaitingScale;
        right = std::max(-edge + Margin, std::min(right, edge - Margin - span * fit - needed));
    }
    for (int i = first; i < firstWaiting; ++i) {
        poses[i] = {{right + widthOf(i) * fit / 2, 0}, fit};
        right += (widthOf(i) + Gap) * fit;
    }

    // The next box takes the middle of the room that is left, if it fits there. The others stay off the screen, and so
    // does it when the edge would cut it even so, as beside two open boxes that are wide.
    for (int i = firstWaiting; i < ToolboxLength; ++i) {
        const float half = widthOf(i) * WaitingScale / 2;
        float x = std::max(right + half, (right + edge - Gap) / 2);
        if (x + half > edge)
            x = std::max(x, edge + OutOfSight + half);
        poses[i] = {{x, -WaitingDrop}, WaitingScale};
        right = std::max(x + half + Gap, edge + OutOfSight);
    }
    return poses;
}

void ToolboxAnimator::Show(int box, const Pose& pose, float squash) {
    _shown[box] = pose;
    SceneObject& object = _parts.boxes[box]->Object();
    object.SetLocalPosition({pose.position, 0});
    object.SetLocalScale(Vec3(1 + squash / 2, 1 - squash, 1) * pose.scale);
}

void ToolboxAnimator::Rest() {
    const Poses poses = RestingPoses(0, 1);
    for (int i = 0; i < ToolboxLength; ++i)
        Show(i, poses[i]);
}

} // namespace pindra::gameplay
