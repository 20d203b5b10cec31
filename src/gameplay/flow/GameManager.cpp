#include "gameplay/flow/GameManager.h"

#include "framework/messages/MessageManager.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flight/ScrewMovementManager.h"
#include "gameplay/holding/ExtraSlots.h"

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
void GameManager::OnLose(std::string_view reason) {
    DispatchMessage(MessageGameLevelLose{std::string(reason)});
}

void GameManager::OnReset() {
    ResetBonusSlots();
    ScrewMovementManager::DestoyAllMovingScrews();
    SendGameLockBooster(BoosterId::BoosterExtraHole, false);
    SendGameLockBooster(BoosterId::BoosterDoubleToolbox, false);
    GameEvent::LevelLoad->Raise(_levelToLoad, true);
    SetHammerMode(HammerState::Off);
}

void GameManager::SwitchLevel(int step) {
    ScrewMovementManager::DestoyAllMovingScrews();
    _levelToLoad = std::max(0, _levelToLoad + step);
    GameEvent::LevelLoad->Raise(_levelToLoad, false);
    SetHammerMode(HammerState::Off);
}

void GameManager::OnBoost(BoostType boost) {
    if (boost == BoostType::Hammer)
        SetHammerMode(HammerState::Armed);
}

} // namespace pindra::gameplay
