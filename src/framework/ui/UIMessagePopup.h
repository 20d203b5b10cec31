#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::framework {

// A toast: a line of text that shows for a second and fades.
class UIMessagePopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        std::string MessageText;
        std::function<void()> OnCompletedShow; // Closes the popup. Not called when another message took over.
    };

    struct Parts {
        Ref<CanvasGroup> canvasGroup;
        Ref<Label> textMessage;
    };

    explicit UIMessagePopup(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    Parts _parts;
    Tween _cachedSequence;
};

} // namespace pindra::framework
