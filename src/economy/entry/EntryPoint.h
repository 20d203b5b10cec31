#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::economy {

// The steps that take the game from its first scene to `EconomicsApp::StartApp`. None has a time limit.
class EntryPoint : public Component {
public:
    struct Options {
        // The game is split into a scene that holds this component and one that holds the rest.
        bool isMultipleScenes = false;
        std::string entrySceneName;
        std::string mainSceneName;
    };

    explicit EntryPoint(Options options) : _options(std::move(options)) {}

protected:
    void OnCreate() override;

    Task<> CoEnterMainScene();

    // Ends by destroying this component's object.
    Task<> CoHandOverToApp();

private:
    Options _options;
};

// The game's own entry: it also fixes the frame settings and brings up remote configuration.
class PindraEntryPoint final : public EntryPoint {
public:
    using EntryPoint::EntryPoint;

    static void SetupSettings();

private:
    void OnCreate() override;
    Task<> CoStartApp();

    bool _isRemoteConfigReceivedBeforeSDKReady = false;
    Subscription _earlyValues;
};

// For a scene without remote configuration.
class SampleEntryPoint final : public EntryPoint {
public:
    using EntryPoint::EntryPoint;

    // Runs the start-up, as the component does by itself when it is created.
    void StartApp() { CoStartApp().Forget(); }

private:
    void OnCreate() override;
    Task<> CoStartApp();
};

} // namespace pindra::economy
