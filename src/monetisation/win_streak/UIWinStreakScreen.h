#pragma once

#include "economy/rewards/RewardConfig.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"
#include "monetisation/win_streak/UITempWinStreakProgression.h"
#include "monetisation/win_streak/WinStreakActivation.h"

namespace pindra::monetisation {

// Where the player joins the event and sees the track. The rewards in its context are due, and the flow pays them over
// it, a card to each milestone.
class UIWinStreakScreen final : public Component, public IDataConsumer {
public:
    struct UIContext {
        WinStreakActivation::ActivationState CurrentActivationState = WinStreakActivation::ActivationState::None;
        bool IsUserJoined = false;
        int CurrentScore = 0;
        int LastSeenScore = 0;
        int BestScore = 0;
        std::vector<economy::RewardConfig> Rewards;
        int HeldOccasionsCount = 0;
        bool IsHandleWinStreakEventsAndCalls = false; // False for a preview.
    };

    struct Parts {
        Ref<UIButtonDelayedClick> buttonOpenMainScreen;
        Ref<SceneObject> contentNotJoined;
        Ref<UIButtonDelayedClick> buttonJoin;
        Ref<SceneObject> contentIsJoined;
        Ref<SceneObject> contentActiveState;
        Ref<SceneObject> contentPause; // While no event runs.
        Ref<Image> activationUnderlay;
        Ref<Label> textActivationState;
        Ref<UIButtonDelayedClick> tempButtonUnJoin;
        Ref<UITempWinStreakProgression> winStreakProgression;
    };

    explicit UIWinStreakScreen(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;
    void UpdateViewProgression(int currentScore, int heldOccasionsCount, int bestScore);

private:
    void OnEnable() override;
    void OnDisable() override { _whileFollowing.Reset(); }

    void ShowContext();
    void FollowService();
    int TrackOccasion() const;
    void UpdateIsJoinedContent(bool isJoined);
    void UpdateActivationState(WinStreakActivation::ActivationState state);

    Parts _parts;
    UIContext _context;
    LifetimeScope _whileFollowing;
};

} // namespace pindra::monetisation
