#pragma once

#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

// Asks before the player leaves or restarts a level at the cost of a life.
class UILoseLivePopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        bool IsRequestRestart = false;
        std::function<void()> ActionOnClickedClose; // In place of the usual close.
        std::string SourcePopupName;                // Where the player came from. Empty for a restart.
    };

    struct Parts {
        Ref<UIButtonDelayedClick> buttonClose;
        Ref<UIButtonDelayedClick> buttonLeave;
        Ref<UIButtonDelayedClick> buttonRestart;
    };

    explicit UILoseLivePopup(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;
    void OnClickedClose() const;

    Parts _parts;
    UIContext _context;
};

} // namespace pindra::economy
