#pragma once

#include "monetisation/reminders/NotificationsController.h"

namespace pindra::monetisation {

// One reminder a day, from the day after the player left: the list a few times over, each time in a new order, and
// then one entry that repeats.
class DailyNotifications final : public NotificationsController {
public:
    void Initialize(sdk::INotificationPresenter& presenter, const NotificationsConfig& config) override;
};

} // namespace pindra::monetisation
