#pragma once

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/toolbox/Box.h"

#include <array>

namespace pindra::gameplay {

// The current box and the next three.
inline constexpr int ToolboxLength = 4;
using ToolboxRow = std::array<Ref<Box>, ToolboxLength>;

// Moves the toolbox row. The boxes that take screws stand open in the middle, the next one waits small and shut at the
// right, and full ones leave to the left. Poses depend on the boxes' widths, so they are worked out, not keyed.
//
// It runs in the late step: no screw can land between the end of a change and the controller's next task.
class ToolboxAnimator final : public Component {
public:
    enum class Cue {
        BoxCloseVibration,
        ChangePreEnd,
        ChangeEnd, // The handler moves every box one position up the row.
        ChangeDoublePreEnd,
        ChangeDoubleEnd, // And here, two.
        MakeDoubleEnd,
    };

    struct Parts {
        ToolboxRow boxes;
        Ref<ParticleSystem> sparkles;
        float screenWidth = 0; // In canvas units.
    };

    explicit ToolboxAnimator(const Parts& parts) : _parts(parts) {}

    Event<Cue> CueReached;

    // Drops whatever is playing, and shows one current box.
    void Stop();

    // Sends the first one or two boxes away.
    void Play(int leavingCount);

    // Opens a second box, and brings it in as soon as no change is playing.
    void Double();

    // Shuts the first or the second box while it still stands in the middle.
    void SetLid(int box, bool isShut) { _isLidShut.at(box) = isShut; }

    bool IsPlaying() const { return _clip != Clip::None || _isDoubleDue; }

private:
    enum class Clip { None, Change, Double };

    struct Pose {
        Vec2 position{};
        float scale = 1;
    };
    using Poses = std::array<Pose, ToolboxLength>;

    void OnLateFrame() override;

    void Begin(Clip clip);
    void AdvanceChange(Seconds before);
    void AdvanceDouble();
    void MoveLids();
    void Celebrate();

    Poses RestingPoses(int first, int currentCount) const;
    void Show(int box, const Pose& pose, float squash = 0);
    void Rest();

    Parts _parts;
    Poses _shown;
    Poses _clipStart;
    Clip _clip = Clip::None;
    Seconds _clipTime{};
    int _leavingCount = 0;
    int _openCount = 1;
    bool _isDoubleDue = false;
    std::array<bool, 2> _isLidShut{};
};

} // namespace pindra::gameplay
