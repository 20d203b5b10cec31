#pragma once

#include "engine/assets/Json.h"
#include "framework/locator/ServiceLocator.h"
#include "support/EngineTest.h"

namespace pindra::tests {

// The application root with its services, under a UI of empty popups, without the SDK, the puzzle or any view.
class EconomyTest : public EngineTest {
protected:
    ~EconomyTest() override { Quit(); }

    // Begins a run, `away` after the last one ended, and loads the services.
    void Boot(Seconds away = 0s);

    // Changes config/economy.json for the next boot: `SetConfig("/LivesConfig/MaxLivesCount", 3)`.
    void SetConfig(const std::string& pointer, const Json& value);

    // The plain analytics events since the last call, each as its name, a blank and its properties in JSON.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    // Called just before each plain event is recorded.
    std::function<void()> beforeEachEvent;

private:
    std::vector<std::string> _events;
};

} // namespace pindra::tests
