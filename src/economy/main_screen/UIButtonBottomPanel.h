#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

namespace pindra::economy {

// One tab of the bottom bar. While it is selected it takes no taps.
class UIButtonBottomPanel final : public Component {
public:
    static constexpr Seconds Duration = 0.15s;

    struct Look {
        Color colorUnderlay;
        Color colorOverlay;
        std::vector<Ref<SceneObject>> additionalObjects; // They show in this look only.
        float iconScale = 1;
        float iconAnchorPosY = 0;
        float textAnchorPosY = 0;
    };

    struct Parts {
        Ref<Button> button;
        Ref<LayoutElement> layoutElement;
        Ref<Image> underlay; // What a tap hits.
        Ref<Image> overlay;
        Ref<Label> text;
        Ref<RectTransform> iconRectangle; // Without it nothing moves.
        Ref<Image> icon;                  // Optional.
        Sprite iconUnLock;
        Sprite iconLock;
        Look select;
        Look unSelect;
    };

    explicit UIButtonBottomPanel(Parts parts) : _parts(std::move(parts)) {}

    // With the tab's index, after its action has run.
    Event<int> ActionClickedOnIndex;

    void Setup(int index, std::function<void()> actionOnClick);

    void Select(bool isInstant) { SetSelected(true, isInstant); }
    void UnSelect(bool isInstant) { SetSelected(false, isInstant); }

    void LockButton() { SetLocked(true); }
    void UnLockButton() { SetLocked(false); }

private:
    void OnCreate() override;
    void OnClicked();
    void SetSelected(bool isSelected, bool isInstant);
    void SetLocked(bool isLocked);
    Tween MoveTo(const Look& look, float textAlpha, Ease ease);

    Parts _parts;
    int _index = 0;
    std::function<void()> _actionOnClick;
    Tween _move;
};

} // namespace pindra::economy
