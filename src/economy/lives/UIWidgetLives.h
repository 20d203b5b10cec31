#pragma once

#include "engine/ui/Label.h"
#include "framework/text/UIUtility.h"
#include "framework/time/DurationParts.h"

namespace pindra::economy {

// The count of lives, with the time until the next one or until infinite lives end.
class UIWidgetLives final : public Component {
public:
    struct Parts {
        Ref<Label> textLives;
        Ref<SceneObject> contentMax;
        Ref<SceneObject> infinityIcon;
        Ref<Label> textTimer;
        UILocalizationConfig localizationConfig;
    };

    explicit UIWidgetLives(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnEnable() override;
    void UpdateView();
    void UpdateTimer(TimeSpan timeSpan);

    Parts _parts;
    DurationParts _shownTime;
};

} // namespace pindra::economy
