#include "gameplay/toolbox/BoxController.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/board/Hole.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flight/ScrewMovementManager.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"

#include <algorithm>
#include <array>

namespace pindra::gameplay {

namespace {

constexpr Seconds LongestWaitForPlates = 4s;

const ScrewBoxConfig* BoxConfig(int boxNumber) {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->GetBoxConfig(boxNumber) : nullptr;
}

// The flight empties the one slot and reserves the other at once, so later checks pass over both.
void CheckExtraHoleWithBox(const Box& box, ScrewExtraHole& slot) {
    if (!slot.Enabled() || !slot.IsScrew() || slot.ScrewColor() != box.ScrewColor())
        return;
    if (IScrewHole* const target = box.TryGetEmptySlotOfType(slot.ScrewHeadType()))
        GameEvent::ScrewMove->Raise(slot, *target, /*near*/ true, /*countAsStep*/ false);
}

// Why no screw of the top layer can move, if there are some and none can. Colours do not matter here. Of the holds
// found, the player is told of the first in this order.
std::optional<std::string_view> FindBlockade() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    if (!levels || !levels->CurrentLevel())
        return std::nullopt;

    constexpr std::array order{Hold::Shutter, Hold::Ice, Hold::Rope};
    std::optional<std::size_t> blockade;
    for (const Ref<Hole>& hole : levels->CurrentLevel()->Holes()) {
        if (!hole || !hole->IsScrew())
            continue;
        const ScrewHold hold = hole->WhatHolds();
        if (hold.IsFree())
            return std::nullopt;
        if (hold.by == Hold::Cover && !hold.isPartners)
            continue;

        // A screw whose partner lies under a plate is held by its rope.
        const Hold by = hold.by == Hold::Cover ? Hold::Rope : hold.by;
        const auto index = static_cast<std::size_t>(std::ranges::find(order, by) - order.begin());
        blockade = std::min(blockade.value_or(index), index);
    }
    if (!blockade)
        return std::nullopt;
    static constexpr std::array reasons{LoseReasonId::NoMovesShutter, LoseReasonId::NoMovesFrozen,
                                        LoseReasonId::NoMovesRope};
    return reasons.at(*blockade);
}

bool IsAnyPlateMoving() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels && levels->CurrentLevel() && levels->CurrentLevel()->IsAnyPlateMoving();
}

bool MayLose() {
    return GameManager::GameInProgress() && ScrewMovementManager::ScrewsInMove() == 0 && !BoxController::BoxInMove();
}

} // namespace

void BoxController::OnCreate() {
    SetInstance(this);
    GameEvent::UpdateBoxesOnLevelLoad->Subscribe(this, &BoxController::UpdateBoxesOnLevelLoad);
    GameEvent::ScrewPress->Subscribe(this, &BoxController::OnScrewPress);
    GameEvent::ScrewMovementCompleted->Subscribe(this, &BoxController::OnMovementCompleted);
    GameEvent::Boost->Subscribe(this, &BoxController::OnBoost);
    GameEvent::LevelReset->Subscribe(this, &BoxController::ResetSlots);
    GameEvent::KeepPlaying->Subscribe(this, &BoxController::OnKeepPlaying);
    _parts.anim->CueReached.Subscribe(this, &BoxController::OnCue);
}

void BoxController::OnFrame() {
    if (Application::IsDevelopmentBuild() && GameManager::GameInProgress() && Input::WentDown(Key::S))
        ChangeBox();
}

void BoxController::UpdateBoxesOnLevelLoad() {
    _endRoutine.Stop();
    _blockadeCheck.Stop();
    _resumption.Stop();
    _currentBoxNumber = 0;
    _targetBox = 0;
    _doubleToolbox = false;
    _awaitsLateArrival = false;
    *_boxInMove = false;
    for (int i = 0; i < ToolboxLength; ++i)
        _parts.boxes[i]->Init(BoxConfig(i));
    _parts.anim->Stop();
}

void BoxController::OnMovementCompleted() {
    CheckLateArrivals();
    if (GameManager::GameInProgress() && !CloseFullBoxes())
        CheckLose();
}

bool BoxController::CloseFullBoxes() {
    const bool isFirstFull = TargetBox().BoxIsFull();
    if (!_doubleToolbox) {
        if (isFirstFull)
            ChangeBox();
        return isFirstFull;
    }

    if (isFirstFull)
        _parts.anim->SetLid(0, true);
    const bool isSecondFull = TargetBox(1).BoxIsFull();
    if (isSecondFull)
        _parts.anim->SetLid(1, true);
    if (isFirstFull && isSecondFull)
        ChangeDoubleBox();
    return isFirstFull && isSecondFull;
}

// The game goes on once every handler of the event has run. Only then can the boxes catch up with the screws that
// landed while it stood still, as they may after a bomb: else a full box would wait for another screw, and the last
// one for ever. No loss is looked for here: the player has paid for a move.
void BoxController::OnKeepPlaying(std::string_view) {
    _resumption = CoResume().Start();
}

Task<> BoxController::CoResume() {
    co_await NextFrame();
    if (GameManager::GameInProgress())
        CloseFullBoxes();
}

void BoxController::OnBoost(BoostType boost) {
    if (boost != BoostType::DoubleToolbox || _doubleToolbox)
        return;
    _doubleToolbox = true;
    _parts.anim->Double();
    GameManager::SendBoosterResponse(BoosterId::BoosterDoubleToolbox, true);
    GameManager::SendGameLockBooster(BoosterId::BoosterDoubleToolbox, true);
}

void BoxController::ChangeBox() {
    if (!BoxInMove())
        _parts.anim->SetLid(0, true);
    StartChange(1);
}

void BoxController::StartChange(int boxCount) {
    if (std::exchange(*_boxInMove, true))
        return;
    _parts.anim->Play(boxCount);
    _currentBoxNumber += boxCount;
    _targetBox = boxCount;
    GameEvent::BoxesChanged->Raise();
}

void BoxController::OnCue(ToolboxAnimator::Cue cue) {
    using enum ToolboxAnimator::Cue;
    switch (cue) {
    case BoxCloseVibration:
        return GameEvent::SignalForVibration->Raise(VibratonSignalType::BoxIsClosed);
    case ChangePreEnd:
        return _parts.anim->SetLid(0, false);
    case ChangeEnd:
        return EndChange(1);
    case ChangeDoublePreEnd:
        return EndDoubleToolbox();
    case ChangeDoubleEnd:
        return EndChange(2);
    case MakeDoubleEnd:
        return ExtraSlotsCheckForDoubleToolbox();
    }
}

void BoxController::EndDoubleToolbox() {
    _doubleToolbox = false;
    GameManager::SendGameLockBooster(BoosterId::BoosterDoubleToolbox, false);
    _parts.anim->SetLid(0, false);
    _parts.anim->SetLid(1, false);
}

void BoxController::EndChange(int boxCount) {
    MoveHoles(boxCount);
    _targetBox = 0;
    *_boxInMove = false;
    _endRoutine = CoSettle().Start();
}

// Every box that stays is handed on, never built anew: a booster used during the change may have put screws into it.
void BoxController::MoveHoles(int boxCount) {
    for (int i = 0; i < ToolboxLength; ++i) {
        if (i + boxCount < ToolboxLength)
            _parts.boxes[i]->TakeConfigOfTargetBox(*_parts.boxes[i + boxCount]);
        else
            _parts.boxes[i]->Init(BoxConfig(_currentBoxNumber + i));
    }
}

Task<> BoxController::CoSettle() {
    co_await NextFrame();
    ExtraSlotsCheck();
    CheckWin();

    // A box that was filled on its way in closes at once.
    OnMovementCompleted();
}

void BoxController::ExtraSlotsCheck() {
    _awaitsLateArrival = _parts.extraSlots->HasReservedSlot();
    for (const Ref<ScrewExtraHole>& slot : _parts.extraSlots->AllSlots())
        CheckExtraHoleWithBox(TargetBox(), *slot);
}

void BoxController::ExtraSlotsCheckForDoubleToolbox() {
    _awaitsLateArrival = _parts.extraSlots->HasReservedSlot();
    const ExtraSlots::Slots all = _parts.extraSlots->AllSlots();
    for (const ExtraSlots::Slots group : {all.first(1), _parts.extraSlots->SlotList(), all.last(1)}) {
        for (const int offset : {0, 1}) {
            for (const Ref<ScrewExtraHole>& slot : group)
                CheckExtraHoleWithBox(TargetBox(offset), *slot);
        }
    }
}

// Otherwise a screw that lands just after its box has opened would wait for ever, and the box would never fill.
void BoxController::CheckLateArrivals() {
    if (!_awaitsLateArrival || BoxInMove())
        return;
    if (_doubleToolbox)
        ExtraSlotsCheckForDoubleToolbox();
    else
        ExtraSlotsCheck();
}

void BoxController::CheckWin() {
    if (_parts.boxes[0]->ScrewColor() != ColorType::None) {
        CheckLose();
    } else if (GameManager::GameInProgress()) {
        GameManager::SetGameInProgress(false);
        GameEvent::Win->Raise();
    }
}

void BoxController::CheckLose() {
    _blockadeCheck.Stop();
    if (!MayLose())
        return;

    if (_parts.extraSlots->GetEmptySlotCount() == 0)
        ReportLoss(LoseReasonId::OutOfSlots);
    else
        _blockadeCheck = CoCheckBlockade().Start();
}

// A plate that falls or swings past hides screws only for a moment: the last free one, or the last locked one.
Task<> BoxController::CoCheckBlockade() {
    const Seconds deadline = Time::Now() + LongestWaitForPlates;
    while (IsAnyPlateMoving() && Time::Now() < deadline)
        co_await NextFrame();

    if (const std::optional<LoseVerdict> verdict = MayLose() ? FindVerdict() : std::nullopt)
        Report(*verdict);
}

std::optional<BoxController::LoseVerdict> BoxController::FindVerdict() const {
    const std::optional<std::string_view> reason =
        _parts.extraSlots->GetEmptySlotCount() == 0 ? LoseReasonId::OutOfSlots : FindBlockade();
    if (!reason)
        return std::nullopt;
    return MakeVerdict(*reason);
}

BoxController::LoseVerdict BoxController::MakeVerdict(std::string_view reason) const {
    const bool isOfUse = IsAnotherChanceOfUse(reason);
    return {.reason = reason,
            .isAnotherChanceOfUse = isOfUse,
            .helpfulBoosters = isOfUse ? std::vector<BoostType>() : FindHelpfulBoosters()};
}

void BoxController::ReportLoss(std::string_view reason) {
    const Ref<BoxController> toolbox = Instance();
    Report(toolbox ? toolbox->MakeVerdict(reason) : LoseVerdict{.reason = reason});
}

void BoxController::Report(const LoseVerdict& verdict) {
    GameManager::SetGameInProgress(false);
    GameEvent::Lose->Raise(verdict.reason, verdict.isAnotherChanceOfUse, verdict.helpfulBoosters);
}

} // namespace pindra::gameplay
