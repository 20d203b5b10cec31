#include "gameplay/flow/GameManager.h"

#include "engine/core/Saturate.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flight/ScrewMovementManager.h"
#include "gameplay/holding/ExtraSlots.h"
#include "gameplay/toolbox/BoxController.h"

#include <algorithm>

namespace pindra::gameplay {

namespace {

void ResetBonusSlots() {
    if (const Ref<ExtraSlots> slots = ExtraSlots::Instance())
        slots->ResetBonusSlots();
}

template <class Message>
void Listen(GameManager& manager, void (GameManager::*handler)(const Message&)) {
    RegisterHandler<Message>(manager, std::bind_front(handler, &manager));
}

} // namespace

void GameManager::SetHammerMode(HammerState mode) {
    *_hammerMode = mode;
    GameEvent::BoostHammerStateUpdate->Raise(mode);
}

void GameManager::SendBoosterResponse(std::string_view boosterId, bool isUsed) {
    if (Instance())
        DispatchMessage(MessageUseBoosterResponse{std::string(boosterId), isUsed});
}

void GameManager::SendGameLockBooster(std::string_view boosterId, bool isLocked) {
    if (Instance())
        DispatchMessage(MessageGameLockBooster{std::string(boosterId), isLocked});
}

void GameManager::OnCreate() {
    SetInstance(this);

    Listen(*this, &GameManager::OnRequestGameLevelLoad);
    Listen(*this, &GameManager::OnRequestGameLevelUnLoad);
    Listen(*this, &GameManager::OnRequestGameLevelRestart);
    Listen(*this, &GameManager::OnGameKeepPlaying);
    Listen(*this, &GameManager::OnUseBoosterRequest);

    GameEvent::Win->Subscribe(this, &GameManager::OnWin);
    GameEvent::Lose->Subscribe(this, &GameManager::OnLose);
    GameEvent::Reset->Subscribe(this, &GameManager::OnReset);
    GameEvent::PrevLevel->Subscribe(this, &GameManager::OnPrevLevel);
    GameEvent::NextLevel->Subscribe(this, &GameManager::OnNextLevel);
    GameEvent::Boost->Subscribe(this, &GameManager::OnBoost);

    GameEvent::LevelLoad->Subscribe(this, &GameManager::OnLevelLoad);
    GameEvent::ScrewMove->Subscribe(this, &GameManager::OnScrewMove);
    GameEvent::ScrewMoveWithRope->Subscribe(this, &GameManager::OnScrewMoveWithRope);
    GameEvent::ScrewRefused->Subscribe(this, &GameManager::OnScrewRefused);
}

void GameManager::OnRequestGameLevelLoad(const MessageRequestGameLevelLoad& message) {
    _levelToLoad = message.levelNumber - 1;
    GameEvent::LevelLoad->Raise(_levelToLoad, false);
}

void GameManager::OnRequestGameLevelUnLoad(const MessageRequestGameLevelUnLoad&) {
    ResetBonusSlots();
    GameEvent::LevelUnload->Raise();

    // A hammer left in hand would strike in the next level.
    SetHammerMode(HammerState::Off);
}

void GameManager::OnRequestGameLevelRestart(const MessageRequestGameLevelRestart&) {
    OnReset();
}

void GameManager::OnGameKeepPlaying(const MessageGameKeepPlaying& message) {
    GameEvent::KeepPlaying->Raise(message.loseReasonId);
    SetGameInProgress(true);
}

void GameManager::OnUseBoosterRequest(const MessageUseBoosterRequest& message) {
    if (message.boosterId == BoosterId::BoosterExtraHole)
        GameEvent::Boost->Raise(BoostType::ExtraHole);
    else if (message.boosterId == BoosterId::BoosterHammer)
        GameEvent::Boost->Raise(BoostType::Hammer);
    else if (message.boosterId == BoosterId::BoosterDoubleToolbox)
        GameEvent::Boost->Raise(BoostType::DoubleToolbox);
}

void GameManager::OnWin() {
    ResetBonusSlots();
    DispatchMessage(MessageGameLevelWin{});
}

// The bonus slots stay, so that another keep playing adds to them.
void GameManager::OnLose(std::string_view reason, bool isAnotherChanceOfUse,
                         std::span<const BoostType> helpfulBoosters) {
    MessageGameLevelLose message{std::string(reason), isAnotherChanceOfUse};
    for (const BoostType boost : helpfulBoosters)
        message.helpfulBoosterIds.emplace_back(BoosterIdOf(boost));
    DispatchMessage(std::move(message));
}

void GameManager::OnReset() {
    ResetBonusSlots();
    ScrewMovementManager::DestoyAllMovingScrews();
    SendGameLockBooster(BoosterId::BoosterExtraHole, false);
    SendGameLockBooster(BoosterId::BoosterDoubleToolbox, false);
    GameEvent::LevelLoad->Raise(_levelToLoad, true);
    SetHammerMode(HammerState::Off);
}

void GameManager::OnLevelLoad(int, bool) {
    _isFirstActionSent = false;
    _isBoosterAnnounced.fill(false);
}

// Only the player's moves count, that is a screw tapped out of its hole: not its rope partner, and not a screw going
// from the holding slots into a box.
void GameManager::NoteMove(const IScrewHole& from, const IScrewHole& to, bool countAsStep) {
    if (!countAsStep)
        return;
    if (!std::exchange(_isFirstActionSent, true))
        DispatchMessage(MessageGamePerformedFirstActionOnLevel{});

    // A screw that has to wait in the row, and that row not yet full: an extra hole would have given it more room, and
    // a second open box would have taken it when it belongs in the next one.
    const Ref<ExtraSlots> row = ExtraSlots::Instance();
    const auto isTo = [&](const Ref<ScrewExtraHole>& slot) { return slot.Get() == &to; };
    if (!row || !std::ranges::any_of(row->AllSlots(), isTo) || !row->GetEmptySlotWithException(&to))
        return;
    AnnounceBooster(BoostType::ExtraHole);
    if (const Ref<BoxController> toolbox = BoxController::Instance();
        toolbox && from.ScrewColor() == toolbox->TargetBox(1).ScrewColor())
        AnnounceBooster(BoostType::DoubleToolbox);
}

// The tap has found what holds the screw: a plate over it, its ice or its partner. With a slot free for it, the
// player wants a screw that the board will not give, which is what the hammer is for.
void GameManager::OnScrewRefused(const Hole&) {
    const Ref<ExtraSlots> row = ExtraSlots::Instance();
    if (row && row->GetEmptySlotCount() > 0)
        AnnounceBooster(BoostType::Hammer);
}

// A booster whose unlock waits for the puzzle is announced when it would first have helped, once a level and only
// while the level is played.
void GameManager::AnnounceBooster(BoostType boost) {
    if (GameInProgress() && !std::exchange(_isBoosterAnnounced.at(static_cast<std::size_t>(boost)), true))
        DispatchMessage(MessageBoosterIsAvailableOnLevel{std::string(BoosterIdOf(boost))});
}

void GameManager::SwitchLevel(int step) {
    ScrewMovementManager::DestoyAllMovingScrews();
    _levelToLoad = std::max(0, SaturatingAdd(_levelToLoad, step));
    GameEvent::LevelLoad->Raise(_levelToLoad, false);
    SetHammerMode(HammerState::Off);
}

void GameManager::OnBoost(BoostType boost) {
    if (boost == BoostType::Hammer)
        SetHammerMode(HammerState::Armed);
}

} // namespace pindra::gameplay
