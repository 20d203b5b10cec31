#pragma once

#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::monetisation {

// Asks before a level is left or restarted at the cost of streak points. Whoever opened it closes it.
class UILoseWinStreakProgressPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        bool IsRequestRestart = false;
        std::function<void()> ActionOnClickedClose;
        std::function<void()> ActionOnClickedConfirm;
    };

    struct Parts {
        Ref<UIButtonDelayedClick> buttonClose;
        Ref<UIButtonDelayedClick> buttonLeave;
        Ref<UIButtonDelayedClick> buttonRestart;
    };

    explicit UILoseWinStreakProgressPopup(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;

    Parts _parts;
    UIContext _context;
};

} // namespace pindra::monetisation
