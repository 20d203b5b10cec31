#pragma once

// What the puzzle and the game around it tell each other over the message bus. A level's life: a load request and its
// completion; play; a win or a loss; after a loss, keep playing, a restart or an unload. Level numbers count from 1.

#include <any>
#include <string>
#include <vector>

namespace pindra::gameplay {

struct MessageRequestGameLevelLoad {
    int levelNumber = 0;
};

struct MessageRequestGameLevelRestart {};

struct MessageRequestGameLevelUnLoad {};

struct MessageGameKeepPlaying {
    int levelNumber = 0;
    std::string loseReasonId;
};

struct MessageGameLevelLoadCompleted {
    std::any uiContextGameScreen; // The puzzle leaves it empty.
};

struct MessageGameLevelRestartCompleted {
    std::any uiContextGameScreen;
};

struct MessageGameLevelWin {};

struct MessageGameLevelLose {
    std::string loseReasonId;
    // False when keep playing would not let the player move, so that it is not sold. The toolbox decides it.
    bool isKeepPlayingOfUse = true;
    // The boosters that would let him move after keep playing, if it does not do so by itself. Whether he holds them,
    // or can buy them, the economy knows.
    std::vector<std::string> helpfulBoosterIds;
};

// Brackets every popup over a running level. The puzzle itself does not listen.
struct MessageGameLevelPause {
    bool isPaused = false;
};

struct MessageGamePerformedFirstActionOnLevel {};

} // namespace pindra::gameplay
