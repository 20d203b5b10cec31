/*
 * Keeps the first hotkey listener as the instance and runs the actions bound to the keys pressed
 * in a frame.
 */
#include "gameplay/devtools/TestHotkeys.h"

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextInput.h"

namespace pindra::gameplay {
namespace {

bool IsTyping() {
    return std::ranges::any_of(Scenes::All().GetComponentsInChildren<TextInput>(), &TextInput::IsEditing);
}

} // namespace

void TestHotkeys::OnCreate() {
    if (Instance())
        Object().Destroy();
    else
        SetInstance(this);
}

void TestHotkeys::OnFrame() {
    // A second listener could otherwise run its binds while its destruction is pending.
    if (Object().IsDestroyPending())
        return;
    for (const Bind& bind : _binds) {
        // The search through the text inputs comes last, so only a bound key costs it.
        if (Input::WentDown(bind.key) && bind.action && !IsTyping())
            bind.action();
    }
}

void TestHotkeysHelper::ClearPrefs() {
    Application::QuitAfresh();
}

} // namespace pindra::gameplay
