#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

namespace pindra::monetisation {

// While it is enabled and has a placement, it asks once a second whether a rewarded video could be shown there.
class UIWidgetAdsAvailability : public Component {
public:
    static constexpr Seconds CheckDelay = 1s;

    void SetupAdsPlacement(std::string placement) { _adsPlacement = std::move(placement); }
    void ClearAdsPlacement() { _adsPlacement.clear(); }

private:
    virtual void DoSetAvailability(bool status) = 0;

    void OnEnable() override { StartRoutine(AsyncUpdate()); }
    Task<> AsyncUpdate();

    std::string _adsPlacement;
};

// Keeps a watch-an-ad button in step.
class UIWidgetAdsAvailabilityDefault final : public UIWidgetAdsAvailability {
public:
    // All but the button are optional.
    struct Parts {
        Ref<Button> targetButton;
        Ref<SceneObject> iconAds;
        Ref<SceneObject> spinner;
        Ref<SceneObject> iconActive;
        Ref<SceneObject> iconInactive;
        Ref<Label> textCount;
        Color colorTextActive = Color::White();
        Color colorTextInactive = Color::White();
    };

    explicit UIWidgetAdsAvailabilityDefault(const Parts& parts) : _parts(parts) {}

private:
    void DoSetAvailability(bool status) override;

    Parts _parts;
};

// Turns its target clockwise.
class UIWidgetSpinner final : public Component {
public:
    explicit UIWidgetSpinner(Ref<SceneObject> target, float degreesPerSecond = 100)
        : _target(target), _degreesPerSecond(degreesPerSecond) {}

private:
    void OnFrame() override;

    Ref<SceneObject> _target;
    float _degreesPerSecond;
};

} // namespace pindra::monetisation
