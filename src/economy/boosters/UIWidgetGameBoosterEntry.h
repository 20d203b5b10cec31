#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIButtonDelayedClick.h"

namespace pindra::economy {

// One button of the booster bar. A press uses the booster or, when none is left, offers to buy it.
class UIWidgetGameBoosterEntry final : public Component {
public:
    struct Parts {
        Ref<UIButtonDelayedClick> buttonBooster;

        // Until the level that unlocks it.
        Ref<SceneObject> contentLocked;
        Ref<Label> textAvailableFromLevelNumber;

        Ref<SceneObject> contentAvailable;
        Ref<Image> icon;
        Ref<Label> textCount;
        Ref<SceneObject> contentHasCount;
        Ref<SceneObject> contentNoCount;

        // While the puzzle has no use for it.
        Ref<SceneObject> underlayInGameLock;
        Ref<Image> iconInGameLock;
    };

    explicit UIWidgetGameBoosterEntry(const Parts& parts) : _parts(parts) {}

    const std::string& BoosterId() const { return _cachedBoosterId; }

    void UpdateView(std::string boosterId, bool isAvailable, int count, Sprite iconSmall);
    void SetCount(int count);
    void SetAvailableFromLevelNumber(int levelNumber) { _parts.textAvailableFromLevelNumber->SetNumber(levelNumber); }

    // Ignored while the booster is not available.
    void LockInGame(bool isLockedInGame);

private:
    void OnEnable() override;
    void OnClicked() const;

    Parts _parts;
    std::string _cachedBoosterId;
    int _cachedCount = 0;
    bool _cachedIsAvailable = false;
};

} // namespace pindra::economy
