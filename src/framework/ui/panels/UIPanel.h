#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::framework {

// Shows its content with a fade and hides it at once.
//
// One that comes up unasked, as every popup does, often comes up under a finger that was on its way elsewhere: to the
// board, or to a button beneath. It takes no tap until it has come in, so that such a finger is not taken for an
// answer: not while it fades in, nor where a `PopIn` grows something into place. A screen that follows a tap of the
// player's own takes taps at once, so that the player may hurry past what it would show of itself.
class UIPanel : public IPanel {
public:
    struct Parts {
        Ref<SceneObject> content; // Usually the panel's own object, so that the view is enabled while it shows.
        Ref<CanvasGroup> fadedGroup;
        Seconds fadeTime = 0.5s;
    };

    const std::string& Id() const override { return _id; }
    bool IsShown() const { return _parts.content && _parts.content->IsActiveInHierarchy(); }
    bool IsShownUnasked() const { return _isShownUnasked; }

    // Shown, and done fading in.
    bool HasComeIn() const { return IsShown() && !_fade.IsActive(); }

    // For a page that is switched in while the panel shows, next to buttons that stay: they now answer it, so the
    // panel takes no tap for `duration`, the page's coming in, as it took none while it came in itself. Showing the
    // panel again ends it, and so does hiding it.
    void TakeNoTapFor(Seconds duration);

    Task<> Show() override;
    Task<> Hide() override;

protected:
    UIPanel(std::string_view id, const Parts& parts, bool isShownUnasked)
        : _id(id), _parts(parts), _isShownUnasked(isShownUnasked) {}

private:
    std::string _id;
    Parts _parts;
    bool _isShownUnasked;
    Tween _fade;
    TaskHandle _pageComingIn;
};

class UIScreen final : public UIPanel {
public:
    UIScreen(std::string_view screenName, const Parts& parts, bool isShownUnasked = false)
        : UIPanel(screenName, parts, isShownUnasked) {}
};

class UIPopup final : public UIPanel {
public:
    UIPopup(std::string_view popupName, const Parts& parts) : UIPanel(popupName, parts, true) {}
};

} // namespace pindra::framework
