#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"
#include "gameplay/core/PuzzleTypes.h"
#include "gameplay/flow/BoosterMessages.h"
#include "gameplay/flow/LevelMessages.h"

#include <array>
#include <string_view>

namespace pindra::gameplay {

class Hole;
class IScrewHole;
class TargetFollower;

// The one adapter between the puzzle and the rest of the game: requests on the message bus become `GameEvent`s, and
// the puzzle's results become messages.
class GameManager final : public Component, public HasInstance<GameManager> {
public:
    // While it is false screws still fly, but no box closes and no win or loss is reported.
    static bool GameInProgress() { return *_gameInProgress; }
    static void SetGameInProgress(bool isInProgress) { *_gameInProgress = isInProgress; }

    static HammerState HammerMode() { return *_hammerMode; }

    // Raises `BoostHammerStateUpdate` even when nothing changed.
    static void SetHammerMode(HammerState mode);

    // Nothing is sent while there is no manager.
    static void SendBoosterResponse(std::string_view boosterId, bool isUsed);
    static void SendGameLockBooster(std::string_view boosterId, bool isLocked);

    // The index last asked for, from 0.
    int LevelToLoad() const { return _levelToLoad; }

private:
    void OnCreate() override;

    void OnRequestGameLevelLoad(const MessageRequestGameLevelLoad& message);
    void OnRequestGameLevelUnLoad(const MessageRequestGameLevelUnLoad& message);
    void OnRequestGameLevelRestart(const MessageRequestGameLevelRestart& message);
    void OnGameKeepPlaying(const MessageGameKeepPlaying& message);
    void OnUseBoosterRequest(const MessageUseBoosterRequest& message);

    void OnWin();
    void OnLose(std::string_view reason, bool isAnotherChanceOfUse, std::span<const BoostType> helpfulBoosters);
    void OnReset();
    void OnPrevLevel() { SwitchLevel(-1); }
    void OnNextLevel() { SwitchLevel(+1); }
    void OnBoost(BoostType boost);
    void OnLevelLoad(int levelIndex, bool isRestart);
    void OnScrewMove(IScrewHole& from, IScrewHole& to, bool, bool countAsStep) { NoteMove(from, to, countAsStep); }
    void OnScrewMoveWithRope(IScrewHole& from, IScrewHole& to, TargetFollower*, bool countAsStep) {
        NoteMove(from, to, countAsStep);
    }
    void NoteMove(const IScrewHole& from, const IScrewHole& to, bool countAsStep);
    void OnScrewRefused(const Hole& screw);
    void AnnounceBooster(BoostType boost);

    void SwitchLevel(int step);

    static inline RunLocal<bool> _gameInProgress;
    static inline RunLocal<HammerState> _hammerMode;
    int _levelToLoad = 0;
    // Since the level was last loaded or restarted.
    bool _isFirstActionSent = false;
    std::array<bool, 3> _isBoosterAnnounced{}; // By `BoostType`.
};

} // namespace pindra::gameplay
