#pragma once

#include "engine/scene/Component.h"
#include "monetisation/reminders/NotificationsConfig.h"
#include "sdk/notifications/NotificationPresenter.h"

namespace pindra::monetisation {

// A source of reminders. It registers them with the presenter; scheduling them is left to `NotificationsService`.
class NotificationsController : public Component {
public:
    // The configuration lasts until `DeInitialize`, which may also come without this.
    virtual void Initialize(sdk::INotificationPresenter& /*presenter*/, const NotificationsConfig& /*config*/) {}
    virtual void DeInitialize() {}

    // In the present language.
    static sdk::NotificationData CreateNotificationData(const std::string& identifier,
                                                        const NotificationEntryConfig& entry, sdk::SpawnTime spawnTime,
                                                        const sdk::Channel& channel) {
        return {identifier, {entry.Title.Text(), entry.Text.Text()}, spawnTime, channel};
    }
};

} // namespace pindra::monetisation
