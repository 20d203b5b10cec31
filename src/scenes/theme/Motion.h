#pragma once

// Small motions that run by themselves while their object shows: `AddIcon(...).With<Pulse>()`. Each owns the scale or
// the rotation of its object, so a button takes one through a group around it. Things grow into place with the
// framework's `PopIn`, which knows that they take no tap until they are in place.
//
// The endless ones hold still while a popup's veil covers them: dimmed behind a card they draw no eye, and a screen
// that stays the same behind a popup is drawn from a picture.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"
#include "framework/ui/widgets/PopIn.h"

namespace pindra::scenes {

// How long an endless motion has run in real time, less the time that a veil covered it.
class MotionClock {
public:
    Seconds Advance(const SceneObject& object);
    void Restart() { _time = 0s; }

private:
    Seconds _time{0};
};

// Breathes, to draw the eye.
class Pulse final : public Component {
public:
    explicit Pulse(float peakScale = 1.06f) : _peakScale(peakScale) {}

private:
    void OnEnable() override;
    void OnFrame() override;

    float _peakScale;
    MotionClock _clock;
};

// Drifts to and fro, as a cloud does. It owns the position, so it is not for a row or column.
class Sway final : public Component {
public:
    Sway(Vec2 reach, Seconds legTime) : _reach(reach), _legTime(legTime) {}

private:
    void OnFrame() override;

    Vec2 _reach;
    Seconds _legTime;
    Vec2 _offset{0};
    MotionClock _clock;
};

// Clockwise.
class Spin final : public Component {
public:
    explicit Spin(Seconds turnTime) : _turnTime(turnTime) {}

private:
    void OnFrame() override;

    Seconds _turnTime;
    MotionClock _clock;
};

} // namespace pindra::scenes
