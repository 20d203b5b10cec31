#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::framework {

// Shows its content with a fade and hides it at once.
class UIPanel : public IPanel {
public:
    struct Parts {
        Ref<SceneObject> content; // Usually the panel's own object, so that the view is enabled while it shows.
        Ref<CanvasGroup> fadedGroup;
        Seconds fadeTime = 0.5s;
    };

    const std::string& Id() const override { return _id; }
    bool IsShown() const { return _parts.content && _parts.content->IsActiveInHierarchy(); }

    Task<> Show() override;
    Task<> Hide() override;

protected:
    UIPanel(std::string_view id, const Parts& parts) : _id(id), _parts(parts) {}

private:
    std::string _id;
    Parts _parts;
    Tween _fade;
};

class UIScreen final : public UIPanel {
public:
    UIScreen(std::string_view screenName, const Parts& parts) : UIPanel(screenName, parts) {}
};

class UIPopup final : public UIPanel {
public:
    UIPopup(std::string_view popupName, const Parts& parts) : UIPanel(popupName, parts) {}
};

} // namespace pindra::framework
