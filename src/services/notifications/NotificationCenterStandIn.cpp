#include "engine/assets/Json.h"
#include "engine/async/Wait.h"
#include "engine/storage/DataFolder.h"
#include "services/StandInBehaviour.h"
#include "services/notifications/INotificationCenter.h"

#include <algorithm>
#include <limits>

namespace pindra::services {

namespace {

constexpr std::string_view FileName = "notifications.json";

struct Reminder {
    std::string channel;
    std::string title;
    std::string text;
    std::string time;
    bool repeats = false;
};
BOOST_DESCRIBE_STRUCT(Reminder, (), (channel, title, text, time, repeats))

// Made from the reminder itself, so that it still holds in the next run.
int IdOf(const Reminder& reminder) {
    return 1 + static_cast<int>(std::hash<std::string>()(WriteJsonText(reminder)) % std::numeric_limits<int>::max());
}

std::vector<Reminder> ReadScheduled() {
    try {
        return ReadJsonText<std::vector<Reminder>>(DataFolder::Read(FileName).value_or("[]"), FileName);
    } catch (const DataError&) {
        return {}; // The game schedules them anew whenever it is left.
    }
}

// Shows nothing: it keeps the schedule in a file.
class NotificationCenterStandIn final : public INotificationCenter {
public:
    void RequestPermission() override {
        const NotificationsBehaviour behaviour = StandInBehaviour::Current().notifications;
        if (behaviour == NotificationsBehaviour::Fails)
            throw std::runtime_error("The notification permission could not be requested.");

        _permission = PermissionStatus::RequestPending;
        CallAfter(NextFrame(), *this, [this, behaviour] {
            _permission =
                behaviour == NotificationsBehaviour::Allowed ? PermissionStatus::Allowed : PermissionStatus::Denied;
        });
    }

    PermissionStatus Permission() const override { return _permission; }
    void RegisterChannel(const NotificationChannel&) override {}

    int Send(const Notification& notification, const std::string& channelId) override {
        _scheduled.push_back({channelId, notification.title, notification.text, notification.fireTime.ToString('T'),
                              notification.repeatInterval.has_value()});
        Save();
        return IdOf(_scheduled.back());
    }

    void Cancel(int id) override {
        if (const auto reminder = std::ranges::find(_scheduled, id, IdOf); reminder != _scheduled.end()) {
            _scheduled.erase(reminder);
            Save();
        }
    }

    void CancelAll() override {
        _scheduled.clear();
        Save();
    }

private:
    void Save() const { DataFolder::Write(FileName, WriteJsonText(_scheduled, 2) + '\n'); }

    PermissionStatus _permission = PermissionStatus::NotRequested;
    std::vector<Reminder> _scheduled = ReadScheduled();
};

} // namespace

std::unique_ptr<INotificationCenter> INotificationCenter::CreateStandIn() {
    return std::make_unique<NotificationCenterStandIn>();
}

} // namespace pindra::services
