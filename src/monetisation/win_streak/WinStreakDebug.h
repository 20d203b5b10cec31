#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::monetisation {

// Shows the event's state and scores, ends its timers and sets the score.
class WinStreakDebug final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
    void OnEnable() override;
    void ShowActivation() const;

    Ref<Label> _textActivationState;
    Ref<Label> _textActiveStateEndTime;
    Ref<Button> _buttonEndActiveState;
    Ref<Label> _textInactiveStateEndTime;
    Ref<Button> _buttonEndInactiveState;
    Ref<Label> _textCurrentScore;
    Ref<Label> _textBestScore;
};

} // namespace pindra::monetisation
