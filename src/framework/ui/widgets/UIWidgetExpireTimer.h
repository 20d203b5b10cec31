#pragma once

#include "engine/ui/Label.h"
#include "framework/text/UIUtility.h"
#include "framework/time/DurationParts.h"
#include "framework/time/IExpireTimeProvider.h"

namespace pindra::framework {

// A countdown label that shows while its provider has a time to give.
class UIWidgetExpireTimer : public Component {
public:
    struct Parts {
        Ref<SceneObject> content; // Beneath the widget, which would otherwise switch itself off.
        Ref<Label> textExpireIn;
        bool isTimerFormatWithText = true; // "1d 2h", rather than "2:03:04" without the days.
        UILocalizationConfig localizationConfig;
    };

    explicit UIWidgetExpireTimer(Parts parts) : _parts(std::move(parts)) {}

private:
    // Asked each time the widget is enabled. It may be absent.
    virtual Ref<IExpireTimeProvider> GetExpireTimeProvider() = 0;

    void OnEnable() override;
    Task<> CoRefresh(Ref<IExpireTimeProvider> provider);
    void Write(TimeSpan remaining);

    Parts _parts;
    std::optional<DurationParts> _written;
};

} // namespace pindra::framework
