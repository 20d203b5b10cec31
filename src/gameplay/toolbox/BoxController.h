#pragma once

// The rules of the toolbox: where a tapped screw goes, when a box closes, which waiting screws a new box takes, and
// whether the level is won or lost.
//
// A change of boxes takes time, and play goes on meanwhile: the target box is then the one that is sliding in, one or
// two positions down the row. When the change ends, the boxes move up so that the current one is first again. A loss
// is only decided while nothing flies or slides.

#include "engine/core/RunLocal.h"
#include "gameplay/holding/ExtraSlots.h"
#include "gameplay/toolbox/ToolboxAnimator.h"

namespace pindra::gameplay {

class Hinge;
class Hole;

class BoxController final : public Component, public HasInstance<BoxController> {
public:
    struct Parts {
        Ref<ToolboxAnimator> anim;
        Ref<ExtraSlots> extraSlots;
        ToolboxRow boxes;
    };

    explicit BoxController(const Parts& parts) : _parts(parts) {}

    // Taps that the board has let through. Without a slot for it, a screw stays where it is.
    void ScrewPress(IScrewHole& pressedSlot, Hinge* pressedHinge);
    void LinkedScrewsPress(Hole& pressedSlot, Hole& linkedSlot);

    // Whether a tap would send the screw off now, were nothing holding it: with its partner, or leaving it behind.
    bool HasPlaceFor(const Hole& screw) const;

    struct LoseVerdict {
        std::string_view reason;
        bool isAnotherChanceOfUse = true;         // Keep playing would let the player move.
        std::vector<BoostType> helpfulBoosters{}; // Or would, with one of these used after it.
        bool operator==(const LoseVerdict&) const = default;
    };

    // The loss that the board shows now, if any, whether or not this is a moment to look for one.
    std::optional<LoseVerdict> FindVerdict() const;
    bool IsAnotherChanceOfUse(std::string_view reason) const;

    // The boosters that, used on the board as it is, would give the player a move that it does not give him now.
    std::vector<BoostType> FindHelpfulBoosters() const;

    // Stops the game and tells of the loss, with whether another chance would help. A bomb's blast is reported here.
    static void ReportLoss(std::string_view reason);

    // The older way to send a pair off: the rope is dropped on the board, and the partner follows a moment later.
    Task<> LinkedScrewsTransitionOld(Ref<Hole> pressed, Ref<IScrewHole> pressedTarget, Ref<Hole> linked,
                                     Ref<IScrewHole> linkedTarget);

    // Send one or two boxes away, full or not. Nothing happens during a change.
    void ChangeBox();
    void ChangeDoubleBox() { StartChange(2); }

    static bool BoxInMove() { return *_boxInMove; }

    // No box moves, none is about to take screws from the holding slots, and no verdict waits for a plate.
    bool IsAtRest() const {
        return !BoxInMove() && !_parts.anim->IsPlaying() && !_endRoutine.IsRunning() && !_blockadeCheck.IsRunning() &&
               !_resumption.IsRunning();
    }

    // The target box's place in the level's queue. It may pass the end of the queue.
    int CurrentBoxNumber() const { return _currentBoxNumber; }

    // The box that takes screws now, and with 1 the one after it.
    Box& TargetBox(int offset = 0) const { return *_parts.boxes.at(_targetBox + offset); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnScrewPress(IScrewHole& pressedSlot) { ScrewPress(pressedSlot, nullptr); }
    void OnMovementCompleted();
    void OnBoost(BoostType boost);
    void OnKeepPlaying(std::string_view reason);
    Task<> CoResume();
    void OnCue(ToolboxAnimator::Cue cue);
    void UpdateBoxesOnLevelLoad();
    void ResetSlots() { *_boxInMove = false; }

    struct PairTargets {
        IScrewHole* pressed = nullptr; // Null when the pair cannot leave.
        IScrewHole* linked = nullptr;  // Null when the tapped screw leaves alone.
    };

    IScrewHole* FindBoxSlot(const IScrewHole& screw, const IScrewHole* exception = nullptr) const;
    IScrewHole* FindTarget(const IScrewHole& screw) const;
    PairTargets FindPairTargets(const Hole& pressed, const Hole& linked) const;
    void LinkedScrewsTransition(Hole& pressed, IScrewHole& pressedTarget, Hole& linked, IScrewHole& linkedTarget);
    void LinkedScrewsNoSlotsTransition(Hole& pressed, IScrewHole& pressedTarget);

    // Sends full boxes off, and answers whether it did.
    bool CloseFullBoxes();
    void StartChange(int boxCount);
    void EndChange(int boxCount);
    void EndDoubleToolbox();
    void MoveHoles(int boxCount);
    Task<> CoSettle();

    void ExtraSlotsCheck();
    void ExtraSlotsCheckForDoubleToolbox();
    void CheckLateArrivals();
    void CheckWin();
    void CheckLose();
    Task<> CoCheckBlockade();
    LoseVerdict MakeVerdict(std::string_view reason) const;
    static void Report(const LoseVerdict& verdict);

    static inline RunLocal<bool> _boxInMove;
    Parts _parts;
    TaskHandle _endRoutine;
    TaskHandle _blockadeCheck;
    TaskHandle _resumption;
    int _currentBoxNumber = 0;
    int _targetBox = 0;
    bool _doubleToolbox = false;
    bool _awaitsLateArrival = false; // The last look at the holding slots missed a screw that was flying there.
};

} // namespace pindra::gameplay
