#pragma once

#include "economy/config/EconomicsConfig.h"
#include "framework/app/App.h"
#include "monetisation/analytics/AnalyticsWrapperService.h"

namespace pindra::economy {

// The one controller of the game outside the puzzle. It owns the economy's configuration, drives the application root
// and runs every transition between a level and the rest of the game.
class EconomicsApp final : public Component, public IService {
public:
    struct Parts {
        Ref<App> app;
        EconomicsConfig economicsConfig;
    };

    explicit EconomicsApp(Parts parts) : _parts(std::move(parts)) {}

    EconomicsConfig& Config() { return _parts.economicsConfig; }

    // Loads every app service. The entry point calls it once, when the SDK is ready.
    void Setup();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Parts _parts;
    Ref<monetisation::AnalyticsWrapperService> _analytics;
};

} // namespace pindra::economy
