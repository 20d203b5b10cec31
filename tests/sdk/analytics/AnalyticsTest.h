#pragma once

#include "engine/assets/Json.h"
#include "sdk/Vossel.h"
#include "sdk/settings/Settings.h"
#include "sdk/startup/LoadHooks.h"
#include "services/analytics/AnalyticsJournal.h"
#include "support/EngineTest.h"

#include <sstream>

namespace pindra::tests {

// The SDK with the shipped analytics settings and no other module. Tests read what the vendors received.
class AnalyticsTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    static sdk::Settings& Settings() { return sdk::Settings::Instance(); }

    // Up to the first frame.
    static void LoadSdk() {
        sdk::CoreSettings& core = Settings().core;
        core.isPrivacyPolicyEnabled = core.isAdvertisingEnabled = core.useInAppWebPresenter = false;
        sdk::LoadHooks::BeforeFirstScene();

        // Analytics then listen for ads, and the only ads are those that a test reports.
        sdk::Vossel::GetServiceLocator().Bind<sdk::AdvertisingSettings>().FromInstance(Settings().advertising);
        CreateObject("Vossel").AddComponent<sdk::Vossel>();
        sdk::LoadHooks::AfterFirstScene();
    }

    // Long enough for conversion data and remote values to arrive.
    void FinishStartUp() {
        RunFor(1s);
        ASSERT_TRUE(sdk::Vossel::IsInitialized());
    }

    // Leaves out of later readings what the start-up itself sent.
    void StartSdk() {
        LoadSdk();
        FinishStartUp();
        TakeRecords();
    }

    // Each of these gives what was received since the last reading.
    std::vector<Json> TakeRecords() {
        const std::string journal = ReadDataFile(services::AnalyticsJournal::FileName);
        std::istringstream unread(journal.substr(std::exchange(_bytesRead, journal.size())));
        std::vector<Json> records;
        for (std::string line; std::getline(unread, line);)
            records.push_back(Json::parse(line));
        return records;
    }

    // "Telvio app_fg {"time_in_bg":2}"
    Lines TakeEvents() {
        Lines events;
        for (const Json& record : TakeRecords())
            events.push_back(NameOf(record) + ' ' + record["properties"].dump());
        return events;
    }

    // "Telvio app_fg"
    Lines TakeEventNames() {
        Lines names;
        std::ranges::transform(TakeRecords(), std::back_inserter(names), NameOf);
        return names;
    }

    // Each event as it goes to the two vendors that hear the whole story.
    static Lines ToAppMetricaAndTelvio(const Lines& events) {
        Lines lines;
        for (const std::string& event : events)
            lines.insert(lines.end(), {"AppMetrica " + event, "Telvio " + event});
        return lines;
    }

    static std::string NameOf(const Json& record) {
        return record["vendor"].get<std::string>() + ' ' + record["event"].get<std::string>();
    }

private:
    std::size_t _bytesRead = 0;
};

} // namespace pindra::tests
