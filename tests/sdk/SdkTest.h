#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/ui/Inspection.h"
#include "scenes/sdk/SdkScene.h"
#include "sdk/settings/Settings.h"
#include "sdk/wrapper/VosselWrapper.h"
#include "support/EngineTest.h"

#include <sstream>

namespace pindra::tests {

using testing::Contains;
using testing::Not;

// The SDK with its stand-ins and the shipped settings, but without the game.
class SdkTest : public EngineTest {
protected:
    // In a new run. `services` is the content of services.json; `settings` is merged into the shipped ones.
    void Launch(std::string_view services = "{}", std::string_view settings = "{}") {
        Json merged = ParseJsonFile(Assets::ProjectFolder() / sdk::Settings::SettingsPath);
        merged.merge_patch(Json::parse(settings));
        OverrideAsset(sdk::Settings::SettingsPath, merged.dump());
        WriteDataFile("services.json", services);
        Restart();
        scenes::StartSdk();
    }

    // As a player who has accepted before. The first ads have had time to load.
    void LaunchToEnd(std::string_view services = "{}", std::string_view settings = "{}") {
        options.initialPreferences = {{"VosselGDPR", 1}, {"VosselTcfGDPR", 1}};
        Launch(services, settings);
        ASSERT_TRUE(RunUntil(sdk::VosselWrapper::IsInitialized, 5s));
        RunFor(0.5s);
    }

    static bool Shows(std::string_view button) { return Inspection::PointOnButton(button).has_value(); }

    static bool ShowsText(std::string_view part) {
        return std::ranges::any_of(Inspection::VisibleTexts(),
                                   [part](const std::string& text) { return text.find(part) != text.npos; });
    }

    void WaitFor(std::string_view button) {
        if (!RunUntil([button] { return Shows(button); }, 5s))
            throw std::runtime_error(fmt::format("{} did not show", button));
    }

    void Click(std::string_view button) {
        WaitFor(button);
        Tap(*Inspection::PointOnButton(button));
    }

    // The properties of each event of that name that the publisher's own analytics have received.
    std::vector<Json> Reported(std::string_view event) const {
        std::vector<Json> found;
        std::istringstream lines(ReadDataFile("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const Json entry = Json::parse(line);
            if (entry["vendor"] == "Telvio" && entry["event"] == event)
                found.push_back(entry["properties"]);
        }
        return found;
    }
};

} // namespace pindra::tests
