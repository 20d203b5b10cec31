#pragma once

#include "engine/core/Event.h"

// The running program as the game sees it.
namespace pindra::engine::Application {

// Whether the debug tools can be reached. It starts as `Build::IsDevelopment()`.
bool IsDevelopmentBuild();
void SetDevelopmentBuild(bool isDevelopment);

// Losing focus stands for a phone sending the game to the background, so it pauses the game too. Frames go on.
bool IsFocused();

// Raised by `Engine::SetFocused`, before the components hear of it.
Event<bool>& FocusChanged();

// Asks the host to end the run after this frame.
void Quit();
bool IsQuitRequested();

// The same, and the next run starts as a new install would: the preferences, with all that the game saves on its way
// out, are deleted as the run ends.
void QuitAfresh();
bool IsEndingAfresh();

// Raised by the engine as such a run ends, before the scenes are torn down, for what keeps data outside the
// preferences.
Event<>& EndingAfresh();

// Wishes that the host follows as far as it can. 60 frames a second, with vertical sync and multi-touch, at first.
struct FrameSettings {
    int targetFrameRate = 60;
    int verticalSyncCount = 1;
    bool isMultiTouchEnabled = true;
};

FrameSettings& Settings();

// For the frame loop.
void NoteFocus(bool isFocused);

} // namespace pindra::engine::Application
