/*
 * Boot lets the time away pass, restarts the engine, and builds a UI of empty popups and then the
 * application root, whose services it sets up last. The root gets a sender that writes each plain
 * analytics event into the fixture's list, from which the tests take them.
 */
#include "game_support/EconomyTest.h"

#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "engine/assets/Assets.h"
#include "framework/ui/UI.h"
#include "scenes/app/AppRoot.h"

namespace pindra::tests {
namespace {

class RecordingSender final : public monetisation::AnalyticsSenderMock {
public:
    // Both references point into the fixture, so a callback that a test assigns after Boot is
    // still the one that gets called.
    RecordingSender(std::vector<std::string>& events, const std::function<void()>& beforeEach)
        : _events(events), _beforeEach(beforeEach) {}

    void SendEvent(std::string_view eventName, const sdk::EventProperties& properties,
                   monetisation::AnalyticsRecipients) override {
        // Calling an empty std::function would throw, and a test need not set one.
        if (_beforeEach)
            _beforeEach();
        _events.push_back(fmt::format("{} {}", eventName, sdk::ToJson(properties)));
    }

private:
    std::vector<std::string>& _events;
    const std::function<void()>& _beforeEach;
};

// Those that services open.
void BuildEmptyPopups(SceneObject& root) {
    using namespace economy::PopupName;
    UI::Parts parts;
    for (const std::string_view id :
         std::to_array<std::string_view>({LoadingPopup, MessagePopup, OutOfLivesPopup, StorePopup})) {
        SceneObject& popup = root.CreateChild(std::string(id));
        parts.popups.emplace_back(popup.AddComponent<UIPopup>(id, UIPanel::Parts{.content = popup}));
        popup.SetActive(false);
    }
    root.AddComponent<UI>(parts);
}

} // namespace

void EconomyTest::Boot(Seconds away) {
    PassTimeAway(away);
    Restart();

    auto parts = scenes::AppRootParts::Load();
    parts.analyticsSender = std::make_shared<RecordingSender>(_events, beforeEachEvent);
    Scenes::Active().Instantiate("UI", BuildEmptyPopups);
    Scenes::Active().Instantiate("App", [&](SceneObject& root) { scenes::BuildAppRoot(root, parts); });
    ResolveService<economy::EconomicsApp>().Setup();
}

// Call it before Boot, which loads the configuration. A pointer to a key that does not exist adds
// the key.
void EconomyTest::SetConfig(const std::string& pointer, const Json& value) {
    constexpr char Name[] = "config/economy.json";
    Json config = ParseJsonFile((options.assetsFolder.empty() ? Assets::ProjectFolder() : options.assetsFolder) / Name);
    config[Json::json_pointer(pointer)] = value;
    OverrideAsset(Name, JsonText(config));
}

} // namespace pindra::tests
