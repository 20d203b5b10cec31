#pragma once

#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/widgets/UIWidgetExpireTimer.h"

namespace pindra::monetisation {

// The main screen's way to the streak, with the score and the number of rewards that wait there.
class UIWidgetWinStreakButton final : public Component {
public:
    struct Parts {
        Ref<SceneObject> contentButton;
        Ref<UIButtonDelayedClick> buttonOpenWinStreak;
        Ref<SceneObject> contentScore;
        Ref<Label> textCurrentScore;
        Ref<Label> textProgressBetweenMilestones;
        Ref<SceneObject> contentRewardsCount;
        Ref<Label> textRewardsCount;
    };

    explicit UIWidgetWinStreakButton(const Parts& parts) : _parts(parts) {}

private:
    void OnEnable() override;
    void UpdateContent();

    Parts _parts;
};

// The time that the event, or the pause after it, has left.
class UIWidgetWinStreakExpireTimer final : public UIWidgetExpireTimer {
public:
    using UIWidgetExpireTimer::UIWidgetExpireTimer;

private:
    Ref<IExpireTimeProvider> GetExpireTimeProvider() override;
};

} // namespace pindra::monetisation
